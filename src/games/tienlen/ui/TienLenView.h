#pragma once

#include "games/common/ui/GameCardView.h"
#include "games/tienlen/network/TienLenScreen.h"
#include "games/tienlen/ui/TienLenIntents.h"
#include "games/tienlen/ui/TienLenTableGeometry.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <optional>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class CardView;
class Player;
class TienLenPlayer;

namespace platform {
class ImageView;
} // namespace platform

// The table of southern Tiến lên (game 3): the user's hand with its deal,
// selection by tap and slide, moving a card inside the hand, playing by drag or
// button with the checks before a move is sent, the flight of every played
// combination, and the turns, skips, places, instant wins and end of a game as
// the server reports them. The northern table (TienLenMBView) is this screen
// with the differences its hooks below give.
class TienLenView : public GameCardView, public TienLenScreen {
public:
    TienLenView();
    ~TienLenView() override;
    using GameCardView::showPlayerInfoWithName;

    using CardViews = std::vector<std::shared_ptr<CardView>>;
    // The start button's own kinds of the Tiến lên tables: play the selection, or skip.
    enum StartKind : int32_t { kOwnerStart = 0, kPlay = 3, kSkip = 4 };
    // What the button beside the start button offers: the table's settings, or
    // the automatic selection during a game.
    enum class SecondButton { Settings, AutoSelect };

    // --- view lifecycle ---
    void viewDidLoad() override;
    void resetView() override;

    // --- the hand ---
    void paintMyCards(const CardViews& cards, bool isChiaBai, bool isSapBai);
    void chiaBaiWithCards();
    void animateMyCards(const CardViews& cards);
    static void sortWithCards(CardViews& cards);
    bool checkValidSelectedCards() override;
    bool isAvailableFiredCards();
    bool fireMyCards();
    void clickStartGame() override;
    void clickAutomaticSelectedCards() override;

    // --- touches on the hand ---
    void touchesBegan(const platform::Touches& touches, const platform::Event& event) override;
    void touchesMoved(const platform::Touches& touches, const platform::Event& event) override;
    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;

    // --- the middle of the table ---
    void setCurrentCardsWithCardIDs(std::span<const uint8_t> ids, int32_t seat);
    void animateFiredCards(const CardViews& cards, int32_t seat);

    // --- what the server reports ---
    void setModeWithHas(bool has) override { setIsStartGame(has); }
    void setSeatInfoWithSeat(int32_t displaySeat, const std::shared_ptr<Player>& player) override;
    void unsetSeatInfoWithSeat(int32_t displaySeat) override;
    void resetReady() override;
    void startWithWhoMoveFirst(int32_t whoFirst, int32_t interval, std::span<const uint8_t> cards) override;
    void moveWithPlayerId(int32_t whoMove, std::span<const uint8_t> cards, int32_t nextMove) override;
    void skipWithWho(int32_t whoSkip, int32_t nextMove, bool clearCurrentCards) override;
    void moveErrorWithInfo(const std::string& info) override;
    void finishWithWho(int32_t whoFinish, int8_t position, int32_t money, int32_t exp) override;
    void showCardsWithWho(int32_t who, std::span<const uint8_t> cards) override;
    void setMoneyOnBoard(int32_t stake) override { GameCardView::setMoneyOnBoard(stake); }
    void setReadyWithPlayerId(int32_t userId, bool isReady) override;
    void updateMoneyForPlayer(int32_t userId, int32_t amount) override;
    void setImagePositionWithPosition(int32_t position, int32_t seat);
    void stopGame() override;
    void resetCard(int32_t clearCards) override;
    void createBottomMenu(int32_t menuKind) override;
    void doStartGame() override;
    void skipWithRoomId(int8_t roomId, int8_t boardId) override;
    void setForceMove3Bich(bool force) override { m_forceMove3Bich = force; }

    // What the user's plays and skips go through; the game sets it as it makes the table.
    void setIntents(TienLenIntents intents) { m_intents = std::move(intents); }

    // --- state the tests and the benchmarks read ---
    bool forceMove3Bich() const { return m_forceMove3Bich; }
    const std::vector<uint8_t>& currentCardsValue() const { return m_currentCardsValue; }
    int8_t currentCardsType() const { return m_currentCardsType; }
    const CardViews& currentCards() const { return m_currentCards; }
    const CardViews& cardShows() const { return m_cardShows; }
    const std::vector<uint8_t>& selectedCards() const { return m_selectedCards; }
    int8_t selectedCardsType() const { return m_selectedCardsType; }
    platform::Point endPoint() const { return m_endPoint; }
    // The user's hand in display order; empty without a seat or between deals.
    CardViews myHand() const;
    // The hand of the game dealt last, in the order it was dealt out.
    const CardViews& myCardsInGame() const { return m_myCardsInGame; }

    static constexpr double kDealStepSeconds = 0.1;
    static constexpr int32_t kDefaultTurnSeconds = 20;

protected:
    explicit TienLenView(std::string interfaceName);

    // The variant's rules and requests.
    virtual void sortIds(std::span<uint8_t> ids) const;
    virtual int8_t typeOf(std::span<const uint8_t> sortedIds) const;
    virtual bool mayPlay(std::span<const uint8_t> selection, int8_t selectionType, std::span<const uint8_t> table,
        int8_t tableType) const;
    virtual void autoSelect(std::span<const uint8_t> table, TienLenPlayer& player) const;
    // Whether the chat bubbles stay above cards that land after them.
    virtual bool keepsBubblesOverCards() const { return true; }
    // Whether the screen clears the first-match flag when it starts a game.
    virtual bool clearsFirstMatchAtStart() const { return false; }
    // Whether the user's own ready flag also follows the ready reply.
    virtual bool readyReplySetsMyInfo() const { return false; }

    bool movesLoneOpponentToTop() const override { return true; }
    bool showsStake() const override { return true; }
    bool skipsWhenTimeRunsOut() const override { return true; }
    bool sendsLeaveAfterGame() const override { return true; }
    std::optional<std::string> startTitleForKind(int32_t kind) const override;
    platform::Rect phoneTable() const override { return TienLenTableGeometry::kPhoneTable; }

private:
    // A card of this table, which it tells of the user's toggles.
    std::shared_ptr<CardView> handCard(int8_t id);
    std::shared_ptr<TienLenPlayer> myRecord() const;
    // The display seat of a player, 4 (the system bubble) for one seated nowhere.
    int32_t seatOf(int32_t userId) const;
    void bringBubblesToFront(int32_t last);
    void removeCardViews();
    void showMainButton(bool shown);
    void showSecondButton(SecondButton kind);
    void showAboveMenuButtons(bool shown);
    void animateEndedCards(const CardViews& cards, int32_t seat);
    void flyCardsToTable(const CardViews& cards, platform::Point start);
    void flyCard(CardView& card, platform::Point start, platform::Point centre);
    std::shared_ptr<CardView> cardUnder(platform::Point point, bool grownBelow, const CardView* except) const;
    void finishMoveInsideHand();
    // Shows at once every card the deal has not reached yet. A hand that
    // loses or reorders cards under a running deal would move a card the deal
    // has not shown below its cursor, where no step shows it.
    void endDeal();
    void showOwnerSetUp();
    void followFingerWithSelection(platform::Point point);
    // Whether another player is seated and every other one seated is ready.
    bool othersAllReady() const;

    // Touch state.
    bool m_isDownTouch = false;
    bool m_isUpTouch = false;
    std::shared_ptr<CardView> m_movedCard;
    int32_t m_indexFromMove = -1;
    int32_t m_indexToMove = -1;
    platform::Point m_beginPoint {};
    platform::Point m_endPoint {};
    bool m_isSelect = false;
    bool m_isSelecting = false;

    int32_t m_focusedCardIndex = -1;
    std::vector<uint8_t> m_currentCardsValue;
    int8_t m_currentCardsType = -1;
    CardViews m_currentCards;
    CardViews m_cardShows;
    TienLenIntents m_intents;
    std::vector<uint8_t> m_selectedCards;
    int8_t m_selectedCardsType = -1;
    bool m_isFlying = false;
    bool m_forceMove3Bich = false;
    int32_t m_availableScreenWidth = 0;
    int32_t m_offsetLeft = 0;
    int32_t m_offsetRight = 0;
    CardViews m_myCardsInGame;
    int32_t m_posXCard = 0;
    int32_t m_indexCard = 0;
    bool m_waitToPlayNextSound = false;
    SecondButton m_secondButton = SecondButton::Settings;
    std::shared_ptr<platform::ViewController> m_menuSetup;
};
