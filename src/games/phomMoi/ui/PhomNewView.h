#pragma once

#include "games/common/ui/CardTurn.h"
#include "games/common/ui/GameCardView.h"
#include "games/phomMoi/ui/PhomBottomMenu.h"
#include "games/phomMoi/ui/PhomCardDrag.h"
#include "games/phomMoi/network/PhomNewScreen.h"
#include "games/phomMoi/rules/PhomHand.h"
#include "games/phomMoi/ui/PhomHandView.h"
#include "games/phomMoi/ui/PhomIntents.h"
#include "games/phomMoi/ui/PhomSeatsView.h"
#include "games/phomMoi/ui/PhomTableGeometry.h"
#include "games/phomMoi/ui/PhomTableRows.h"
#include "games/phomMoi/ui/PhomTurnEvents.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CardViewPhom;
class TienLenPlayer;

// The Phỏm table (game 13): the user's hand kept grouped into sets, the deal, and
// per seat the discard row, the eaten cards and the laid-down sets; drawing,
// eating (with the button or by touching the newest discard), discarding (with
// the button or by dragging a card up), regrouping by dragging within the hand,
// laying down, sending cards onto laid-down sets, and the end of a game with its
// remaining cards, scores and result pictures. The server decides every outcome;
// the screen checks what it can see in the user's own hand before it asks.
class PhomNewView : public GameCardView, public PhomNewScreen {
    // The turn flow and the touches work on the table's game state.
    friend class PhomTurnEvents;
    friend class PhomCardDrag;

public:
    PhomNewView();
    ~PhomNewView() override;
    using GameCardView::showPlayerInfoWithName;

    // What the user's actions ask of the game; set by whoever makes the table.
    void setIntents(PhomIntents intents) { m_intents = std::move(intents); }

    using CardViews = std::vector<std::shared_ptr<CardViewPhom>>;
    static constexpr int32_t kSeats = 4;
    static constexpr size_t kDiscardSlots = 4;
    static constexpr size_t kEatenSlots = 3;
    static constexpr size_t kRemainingSlots = 11;
    static constexpr size_t kHandSlots = PhomHandView::kHandSlots;

    // --- view lifecycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resetView() override;

    // --- what the server reports ---
    void setModeWithHas(bool has) override { setIsStartGame(has); }
    void setMoneyOnBoard(int32_t stake) override;
    void start(int32_t interval, const std::vector<uint8_t>& myCards, int32_t whoMoveFirst, int32_t firstHa) override;
    void onFire(int32_t discarder, int32_t next, int8_t cardFire, int8_t numCard) override;
    void onSkipPlayer(int32_t curPlayer, int32_t firHa) override;
    void onFinish(int32_t score, const std::vector<int32_t>& cardR, int32_t userId) override;
    void moveErrorWithInfo(const std::string& info) override;
    void onPlaying(int32_t interval, int32_t curPlayer, int32_t firPlayer, const PhomPlayingState& state) override;
    void onGetCard(int8_t card) override;
    void onEatCard(bool isEat, int32_t numEat, int32_t firHa, int8_t nCard) override;
    void onHaPhom(const LaidDown& cards, bool isU) override;
    void onUWithUserID(int32_t userId, int8_t uKind, const LaidDown& cards, int32_t length) override;
    void onAddCard(int32_t userAdd, int8_t cardId, const std::vector<int32_t>& cardAdd) override;
    void onDenBai(int32_t winId, int32_t orderMoney) override;
    void onOnceWin(int32_t money) override;
    void playerLeaveWithId(int32_t userId) override;
    void resetReady() override;
    void showFlyTextWirhFromId(int32_t userId, int32_t amount) override;
    void updateMoneyForPlayer(int32_t userId, int32_t amount) override;
    void setReadyWithPlayerId(int32_t userId, bool isReady) override;
    bool onChatFromWithId(int32_t userId, const std::string& name, const std::string& text) override;

    // --- seats ---
    void setAtSeat(int32_t serverSeat, std::shared_ptr<Player> player) override;
    void setSeatInfoWithSeat(int32_t displaySeat, const std::shared_ptr<Player>& player) override;
    void unsetSeatInfoWithSeat(int32_t displaySeat) override;
    void showPlayerDetail(platform::Control& seatButton) override;

    // --- the user's actions ---
    void doNhan();
    void doEat();
    void doFire();
    void doHaPhom();
    void doAddCard();
    void doContinue();
    void doStartGame() override;
    void doReady() override;
    void doSkipToDownPhom(platform::Control& sender);
    void clickStartGame() override;
    void clickPhomConfig();
    void clickLeaveBoard() override;

    // --- game control ---
    void stopGame() override;
    void resetCard(int32_t mode) override;
    void createBottomMenu(int32_t menuKind) override;
    void setKindOfStart(int32_t kind) override;
    void zoomIn();
    void zoomOut();
    void showPointWithSeat(int32_t seat, const std::string& text);
    void removePoint();

    // --- touches on the table ---
    void touchesBegan(const platform::Touches& touches, const platform::Event& event) override;
    void touchesMoved(const platform::Touches& touches, const platform::Event& event) override;
    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;
    void touchesCancelled(const platform::Touches& touches, const platform::Event& event) override;

    // --- state the tests, the gallery and the benchmarks read ---
    const games::PhomHand& hand() const { return m_hand; }
    // The views of the user's hand in display order.
    CardViews myHand() const;
    const CardViews& firedCards(int32_t seat) const { return m_rows.fired(seat); }
    const CardViews& phomCards(int32_t seat) const { return m_rows.laidDown(seat); }
    const std::array<int8_t, kDiscardSlots>& cardShow(int32_t seat) const { return m_cardShow.at(static_cast<size_t>(seat)); }
    const std::array<int8_t, kEatenSlots>& showCardEat(int32_t seat) const { return m_showCardEat.at(static_cast<size_t>(seat)); }
    const LaidDown& showHaPhom(int32_t seat) const { return m_showHaPhom.at(static_cast<size_t>(seat)); }
    const std::array<int8_t, kRemainingSlots>& cardRac(size_t index) const { return m_cardRac.at(index); }
    int32_t numCardEat(int32_t seat) const { return m_numCardEat.at(static_cast<size_t>(seat)); }
    int32_t firstPlayer() const { return m_firstPlayer; }
    // The owner of the next sets laid down (see m_movingPlayer).
    int32_t movingPlayer() const { return m_movingPlayer; }
    int32_t firstHa() const { return m_firstHa; }
    bool isEatCard() const { return m_isEatCard; }
    bool isDoFire() const { return m_isDoFire; }
    bool isZoom() const override { return m_seats.isZoom(); }
    int32_t denBai() const { return m_denBai; }
    const std::shared_ptr<platform::Button>& btnSkip() const { return m_btnSkip; }
    std::shared_ptr<platform::Button> btnConfigButton() const;
    std::shared_ptr<platform::Button> btnPoint(int32_t seat) const;
    // The stake box: the coin and the stake button.
    const std::shared_ptr<platform::View>& viewCuoc() const { return m_viewCuoc; }
    const PhomTableGeometry::Metrics& metrics() const { return m_metrics; }
    // What a drop within the hand does, from one position to another: the move,
    // the regrouping, the report and the repaint.
    void regroupAfterMove(int32_t from, int32_t to);

    static constexpr double kDealStepSeconds = PhomHandView::kDealStepSeconds;
    static constexpr int32_t kDefaultTurnSeconds = 30;
    static constexpr double kMoneySoundGuardSeconds = 1.5;

    static const platform::InterfaceTable& phomInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return phomInterfaceTable(); }

protected:
    std::optional<std::string> startTitleForKind(int32_t kind) const override;
    StartButton::Kind startRoleOfKind(int32_t kind) const override;
    bool beginClockTick() override;
    void turnTimeRanOut() override;
    platform::Point giftSlot(int32_t displaySeat, int k) const override;
    bool centresOwnBubbleText() const override { return true; }
    void placeBubble(int32_t bubble) override;

private:
    // --- the per-game state ---
    void reset();
    void setCmdEatAndGet();
    void setCmdFire();
    void setcmdHaPhom();
    void setContinue();
    void resetCmd();
    bool isMyTurn() const;
    int32_t discardCount(int32_t seat) const;
    void startTurn(int32_t userId);
    // The turn a skip hands on: its clock ticks before this returns.
    void startTurnAtOnce(int32_t userId);
    void beginTurn(int32_t userId, CardTurn::FirstTick firstTick);
    void clearPositionPictures();
    std::optional<platform::Rect> turnBarFrame(int32_t seat) const override;
    void showAboveMenuButtons(bool shown);

    // --- the hand and the rows on the table ---
    void intelligentSort();
    void reportHand();
    void paintMyCards();
    void paintXXXCards(const CardViews& cards, int32_t seat);
    void paintDiscardRowOf(int32_t seat);
    void bringSeatOverlaysToFront(int32_t seat);
    // The game is over and the user's remaining cards lie where his hand was.
    bool showsOwnRemainingCards() const;

    // Calls an intent; one the game has not wired is logged and skipped.
    template <class Intent, class... Args>
    void ask(const Intent& intent, Args&&... args) const
    {
        if (intent)
            intent(std::forward<Args>(args)...);
        else
            logUnwiredIntent();
    }
    void logUnwiredIntent() const;

    PhomIntents m_intents;
    PhomTableGeometry::Metrics m_metrics;
    PhomHandView m_handView { *this, m_metrics, [this] { reportHand(); } };
    // The hand's grouping, which the turn flow reads and changes throughout.
    games::PhomHand& m_hand = m_handView.model();
    PhomSeatsView m_seats { *this, m_metrics };
    PhomTurnEvents m_events { *this };
    PhomCardDrag m_drag { *this };
    PhomBottomMenu m_menu { *this };
    PhomTableRows m_rows { *this, m_metrics, [this](int32_t seat) { bringSeatOverlaysToFront(seat); } };

    std::array<std::array<int8_t, kDiscardSlots>, kSeats> m_cardShow {};
    std::array<int8_t, kSeats> m_numberCard {};
    std::array<std::array<int8_t, kEatenSlots>, kSeats> m_showCardEat {};
    std::array<int32_t, kSeats> m_numCardEat {};
    std::array<LaidDown, kSeats> m_showHaPhom {};
    std::array<std::array<int8_t, kRemainingSlots>, kSeats> m_cardRac {};
    std::array<uint8_t, 5> m_cardToEat {};

    // The player named as moving by the last start, move or running game: the
    // owner of the next sets laid down, which that message does not name.
    int32_t m_movingPlayer = -1;
    int32_t m_firstPlayer = -1;
    int32_t m_firstHa = -1;
    int32_t m_cardCurrent = -1;
    int8_t m_eatCardID = -1;
    bool m_isEatCard = false;
    bool m_isGetCard = false;
    bool m_isDoFire = false;
    bool m_isU = false;
    int32_t m_denBai = -1;
    platform::Point m_baiPost {};
    int32_t m_kindOfStart = -1;
    // The money sound played less than kMoneySoundGuardSeconds ago.
    bool m_waitToPlayNextSound = false;

    std::shared_ptr<platform::Button> m_btnSkip;
    std::shared_ptr<platform::Button> m_btnPoint0, m_btnPoint1, m_btnPoint2, m_btnPoint3;
    std::shared_ptr<platform::ImageView> m_imgBaiTi;
    std::shared_ptr<platform::ImageView> m_imgTimer;
    std::shared_ptr<platform::View> m_viewStart;
    std::shared_ptr<platform::View> m_viewCuoc;
};
