#pragma once

#include "games/common/ui/BetTableScreen.h"
#include "games/common/ui/BCCardTable.h"
#include "games/common/ui/DealCursor.h"
#include "games/common/ui/GameCardView.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BaiCaoPlayer;
class BCCardView;
namespace platform {
class Label;
}

// The part the Ba cây and Xì dách tables share on top of the card-table base:
// the owner deals and the other players bet. Bet labels by the seats, seats
// showing money with the currency and hiding the owner's bet, the start checks
// (everybody else ready, the owner's money covering the stake), readiness, money
// changes, the deal of the hands round the four seats, clearing the cards, and
// the end of a game.
class BetTableView : public GameCardView, public BetTableScreen, public BCCardTable {
public:
    using GameCardView::setMoneyOnBoard;
    using CardViews = std::vector<std::shared_ptr<BCCardView>>;

    // --- view lifecycle ---
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resetView() override;

    // --- seats, readiness, start ---
    void setSeatInfoWithSeat(int32_t displaySeat, const std::shared_ptr<Player>& player) override;
    void unsetSeatInfoWithSeat(int32_t displaySeat) override;
    void setReadyWithPlayerId(int32_t userId, bool isReady) override;
    void playerLeaveWithId(int32_t userId) override;
    void resetReady() override;
    void doReady() override;
    void doStartGame() override;
    void setModeWithHas(bool has) override { setIsStartGame(has); }

    // --- buttons ---
    // The start button's own kind of these tables: the game's action on the
    // user's turn (turnStartKey()).
    static constexpr int32_t kTurnStart = 3;
    // What the button beside the start button offers: the table's settings, the
    // stake, or the game's second action on the user's turn (turnSecondKey()).
    enum class SecondButton { Settings, Stake, TurnSecond };
    // 1 no game and the user owns the table, 2 no game and he does not, 3 the
    // user's turn in a game, 4 the game has ended; anything else hides both.
    void createBottomMenu(int32_t menuKind) override;
    void clickStartGame() override;
    void clickAutomaticSelectedCards() override;
    void resetCard(int32_t clearCards) override;

    // --- bets and money ---
    void setMoneyOnBoard(int32_t amount, int32_t who) override;
    void updateMoneyForPlayer(int32_t userId, int32_t amount) override;

    // --- the deal ---
    // Deals the next card and schedules the one after; empty seats and seats
    // without a card at the position being dealt cost no time.
    void chiaBaiWithCards();
    bool isDealing() const { return hasPendingPerformRequest("chiabai"); }

    // --- what tests and the gallery read ---
    std::shared_ptr<platform::Label> lblCuoc(int32_t displaySeat) const;
    std::shared_ptr<platform::Button> btnAutoSelected() const;
    std::shared_ptr<BaiCaoPlayer> recordAtSeat(int32_t displaySeat) const;
    // The card views of the player at a display seat, in hand order.
    CardViews cardsAtSeat(int32_t displaySeat) const;
    // Every card view on the table.
    CardViews cardsOnTable();

    static constexpr uint8_t kCardDown = 255;
    static constexpr double kDealStepSeconds = 0.15;
    static constexpr double kDealMoveSeconds = 0.1;

protected:
    BetTableView(std::string interfaceName, int32_t firstDealPass, int32_t lastDealPass);

    // The game's words for the start button's and the second button's actions
    // while it is the user's turn, and what they do.
    virtual const char* turnStartKey() const = 0;
    virtual const char* turnSecondKey() const = 0;
    virtual void doTurnStart() = 0;
    virtual void doTurnSecond() = 0;
    std::optional<std::string> startTitleForKind(int32_t kind) const override;
    bool sendsLeaveAfterGame() const override { return true; }

    // Where the card at `pass` of display seat `seat` lands.
    virtual platform::Point dealPlace(int32_t seat, int32_t pass) const = 0;
    // The size of a display seat's cards, against the full card's.
    static double cardScaleAtSeat(int32_t displaySeat);
    // The height the hands are laid out in: the window less the strip of the
    // user's seat.
    static int32_t tableHeight();
    static constexpr int32_t kSeatStripPhone = 32;
    static constexpr int32_t kSeatStripTablet = 40;
    // The chat bubbles a dealt card goes under.
    virtual void bringBubblesOverDealtCard(int32_t seat) = 0;

    // A game starts: the user's cards made from their ids (covered at Ba cây,
    // face up at Xì dách), `othersCards` backs for every other seated player, the
    // deal, the marks, the clock and the table in its game layout.
    void beginGame(int8_t interval, const std::vector<int8_t>& myCards, size_t othersCards, bool isBaiCao);
    // Starts a new deal from the first seat and pass, dropping any deal under way.
    void startDeal();
    void cancelDeal();
    void removeCardViews();
    // Places every bubble that shows a line again, for the table's state now.
    void placeShownBubbles();
    // Takes the four bet labels off the table; the next appearance makes new ones.
    void removeBetLabels();
    // A running game met on joining: the user only watches until it ends.
    void watchRunningGame();
    // The bytes that reveal the user's card `cardId`, or with -1 his next card
    // not yet asked for (nothing once all are); each card asked for marked.
    std::optional<std::vector<uint8_t>> revealBytes(int8_t cardId);
    // Turns face up the cards of a display seat that the bytes name (255: still
    // down); a shown card never turns back.
    void turnCardsFaceUp(const std::vector<uint8_t>& cards, int32_t count, int32_t displaySeat);
    // The table's clock: the bar at the table centre and the once-a-second tick.
    void startClock(int32_t seconds);
    // Shows or hides the second button; `kind` retitles it, none keeps it.
    void setSecondButton(bool shown, std::optional<SecondButton> kind);
    void showTopUpAndLottery(bool shown);
    // The shared steps of a game's end, after the table's own bottom menu.
    void finishGame();
    // The table centre where cards start: (W/2, H/2 - 15).
    platform::Point dealOrigin() const;
    // Inserts a card at the table centre just below the system bubble.
    void placeAtDealOrigin(const std::shared_ptr<BCCardView>& card);
    // A card of this table, which it tells of taps on it.
    std::shared_ptr<BCCardView> tableCard(int8_t cardId, int32_t playerId, bool isBaiCao);
    // The player of `userId`'s display seat, or -1.
    std::shared_ptr<BaiCaoPlayer> recordWithId(int32_t userId) const;
    int32_t myId() const;

private:
    void titleSecondButton(platform::Button& button, SecondButton kind);
    void showBet(int32_t displaySeat, bool shown);

    std::array<std::shared_ptr<platform::Label>, 4> m_lblCuoc;
    DealCursor m_deal;
    SecondButton m_secondButton = SecondButton::Settings;
};
