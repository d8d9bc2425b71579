#pragma once

#include "app/ui/VuroViewController.h"
#include "games/common/ui/CardBubbleLayout.h"
#include "games/common/ui/CardSeatMarks.h"
#include "games/common/ui/CardTableGifts.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/common/ui/CardTableReadiness.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/CardTurn.h"
#include "games/common/ui/ChatBubbles.h"
#include "games/common/ui/MoneyLabel.h"
#include "games/common/ui/MoneyFlyText.h"
#include "games/common/ui/SeatRotation.h"
#include "games/common/ui/StartButton.h"
#include "games/common/ui/TablePlayerInfoPopup.h"
#include "games/common/ui/TablePopups.h"
#include "games/common/ui/TableSeatTaps.h"
#include "games/common/ui/TableSeats.h"
#include "lobby/ITableMoneyScreen.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
class ProgressView;
class Timer;
} // namespace platform

// The base screen of the Tiến lên, Tiến lên MB, Phỏm, Ba cây and Xì dách tables,
// each from its game's layout: the open table's room, stake, owner and seats;
// the owner and ready marks; the start button with its kinds and blink; the
// ready request with its money check; the turn bar and clock; the chat bubbles;
// the floating money texts; the gifts beside the seats; skipping and leaving.
// Each game adds its cards, its own start-button kinds and its seat drawing.
class GameCardView : public VuroViewController, public CardTableScreen, public ITableMoneyScreen {
public:
    explicit GameCardView(std::string interfaceName = "TienLenView");
    ~GameCardView() override;

    // --- table state ---
    int8_t roomId() const override { return m_roomId.load(); }
    void setRoomId(int8_t roomId) override { m_roomId.store(roomId); }
    int8_t boardId() const override { return m_boardId.load(); }
    void setBoardId(int8_t boardId) override { m_boardId.store(boardId); }
    int32_t money() const override { return m_money.load(); }
    void setMoney(int32_t stake) override { m_money.store(stake); }
    int32_t ownerID() const override { return m_ownerID.load(); }
    void setOwnerID(int32_t ownerID) override { m_ownerID.store(ownerID); }
    int32_t interval() const override { return m_interval.load(); }
    void setInterval(int32_t seconds) override { m_interval.store(seconds); }
    int32_t currentPlayer() const { return m_turn.current(); }
    void setCurrentPlayer(int32_t userId) { m_turn.setCurrent(userId); }
    bool isStartGame() const { return m_isStartGame.load(); }
    void setIsStartGame(bool start) { m_isStartGame.store(start); }
    bool isGameEnd() const override { return m_isGameEnd.load(); }
    void setIsGameEnd(bool end) override { m_isGameEnd.store(end); }
    bool disableReady() const { return m_disableReady.load(); }
    void setDisableReady(bool disable) override { m_disableReady.store(disable); }

    const PlayerList& players() const override { return m_players; }
    void setPlayers(PlayerList players) override { m_players = std::move(players); }
    std::shared_ptr<Player> CurrentControlPlayer() const override { return m_currentControlPlayer; }
    void setCurrentControlPlayer(std::shared_ptr<Player> player) override { m_currentControlPlayer = std::move(player); }
    std::optional<platform::Rect> seatFrameOfPlayer(int32_t userId) const override;
    static constexpr int32_t kBubbles = CardBubbleLayout::kBubbles;
    const std::vector<std::string>& chatPlayers() const { return m_bubbles.pending(); }
    const SeatRotation::Seats& seats() const { return m_seats; }
    int32_t indexOfMe() const { return m_indexOfMe; }
    int64_t dieTime() const { return m_turn.clock().dieTime(); }
    int32_t screenHeight() const { return m_screenHeight; }

    // What the user's requests go through; the game sets it as it makes the table.
    const CardTableIntents& tableIntents() const { return m_tableIntents; }
    void setTableIntents(CardTableIntents intents) { m_tableIntents = std::move(intents); }

    // The shell treats it as the table of the current card game: no top bar.
    ShellTraits shellTraits() const override;

    // --- view lifecycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // --- seats, owner, ready, start ---
    void resetView() override;
    void setupPlayersWithRoom(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) override;
    void resetSeat() override;
    virtual void setSeatInfoWithSeat(int32_t displaySeat, const std::shared_ptr<Player>& player);
    void unsetSeatInfoWithSeat(int32_t displaySeat) override;
    void setAtSeat(int32_t serverSeat, std::shared_ptr<Player> player) override;
    void playerLeaveWithId(int32_t userId) override;
    void setReadyWithPlayerId(int32_t userId, bool isReady) override;
    void resetReady() override;
    void setInvatingOnChair() override;
    void unSetInvatingOnChair() override;
    void setHiddenButtonSeat(bool hidden);
    // The first display seat whose record has this id, else -1. An empty
    // chair's record has the id -1: -1 finds the first empty chair.
    int32_t getSeatFromID(int32_t userId) const;
    // The display seat of a seated player, else -1: unlike getSeatFromID, the
    // empty chair's id -1 names no player, so it finds no seat.
    int32_t seatOfPlayer(int32_t userId) const;
    std::string getPlayerNameFromID(int32_t userId) const override;
    void showOKImageWithMode(int32_t mode);
    virtual void showPlayerDetail(platform::Control& seatButton);
    virtual void clickViewPlayerInfo(platform::Control& infoButton);

    void setOwnerWithNewOwner(int32_t ownerId) override;
    // Titles the start button for a kind every table shares and restarts its
    // blink; whether the button shows is the caller's step.
    void setKindOfStart(int32_t kind) override;
    // The stake the owner set: stored, since the ready and start checks compare with it.
    virtual void setMoneyOnBoard(int32_t stake);
    void doReady() override;
    void doStartGame() override { }
    void clickStartGame() override;
    void changeBackgroundOfStart() { m_start.blinkStep(); }
    // What the start button offers now, and whether that is the game's own kind
    // `ownKind` (its number for setKindOfStart).
    StartButton::Kind startKind() const { return m_start.kind(); }
    int32_t startOwnKind() const { return m_start.ownKind(); }
    bool startOffers(int32_t ownKind) const { return m_start.offersOwn(ownKind); }
    virtual void clickAutomaticSelectedCards() { }
    // The start button, shown, for the user's role: 1 the owner's start, 2 ready.
    virtual void createBottomMenu(int32_t menuKind);
    virtual void resetCard(int32_t) { }
    void stopGame() override;

    // --- turn bar and clock ---
    // A turn begins: the clock and bar run for `interval()` seconds.
    void startTurnWithPlayer(int32_t userId) { m_turn.begin(userId); }
    // A turn after a skip: the clock's first tick runs before this returns.
    void startTurnAtOnceWithPlayer(int32_t userId) { m_turn.begin(userId, CardTurn::FirstTick::Now); }
    // A turn begins on the clock alone: the bar goes on as it stands.
    void startTurnClockWithPlayer(int32_t userId, CardTurn::FirstTick firstTick)
    {
        m_turn.beginClock(userId, firstTick);
    }
    // The clock of a whole game rather than a player's turn: the bar in the middle.
    void startTimerWithoutSeat() { m_turn.beginWithoutSeat(); }
    void setTimerWithSeat(int32_t displaySeat) { m_turn.runBarAt(displaySeat); }
    // The running turn bar moves to the seat of the player on turn (after the
    // seats were laid out again).
    void centreTurnBarOnCurrentPlayer() { m_turn.centreBar(); }
    void startTimer(int32_t go)
    {
        if (go == 1)
            m_turn.clock().restart();
    }
    void showPlayerTime() { m_turn.clock().tick(); }
    float limitProgress() const { return m_turn.clock().bar().progress(); }
    // The skip request sent when the user's time runs out, on a table whose
    // skipsWhenTimeRunsOut() says so; that table sends it through its own service.
    virtual void skipWithRoomId(int8_t roomId, int8_t boardId);
    void skipWhenTimeRanOut();

    // --- chat ---
    bool onChatFromWithId(int32_t userId, const std::string& name, const std::string& text) override;
    void onChatFromMeWithText(const std::string& text) override;
    void showChatWithSeat(int32_t bubble, const std::string& text) override;
    void showChatAtSeat(int32_t bubble) { m_bubbles.showNext(bubble); }
    void hideChat(int32_t bubble) { m_bubbles.hide(bubble); }
    void onBuzzWithContent(const std::string& text) override;
    static constexpr double kSeatBubbleSeconds = 3.0;
    static constexpr double kSystemBubbleSeconds = 4.0;

    // --- money ---
    void showFlyTextWirhFromId(int32_t userId, int32_t amount) override;
    void updateMoneyWithUserId(int32_t userId, int64_t money) override;
    void updateMoneyForPlayer(int32_t userId, int32_t amount) override;

    // --- gifts and player card ---
    void onShowListGift(std::vector<CategoryShopInfo> categories) override;
    void onShowItemsWithGift(ItemsOfCategory items) override;
    void onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId) override;
    void showGiftView() override;
    void onRequestDetail(const PlayerCard& card) override;
    static constexpr size_t kGiftsPerPlayer = CardTableGifts::kPerPlayer;
    std::vector<std::shared_ptr<platform::Button>> giftButtonsOf(int32_t userId) const { return m_gifts.stackOf(userId); }

    // --- popups ---
    void clickInviting();
    void clickChatBoardOfMe();
    void clickConfig();
    void clickMailBox();
    void showCuoc() override;
    void showSetupCuoc(platform::Control& sender);
    void showSetupSoNguoi() override;
    void showSetupPassword() override;
    // Kicks the user whose id the sender carries in its tag.
    void kickPlayer(platform::Control& sender);
    const std::shared_ptr<platform::ViewController>& mnuSetup() const { return m_popups.get("menuSetup"); }
    const std::shared_ptr<platform::ViewController>& mnuCuoc() const { return m_popups.get("menuCuoc"); }
    const std::shared_ptr<platform::ViewController>& mnuSoNguoi() const { return m_popups.get("menuSoNguoi"); }
    const std::shared_ptr<platform::ViewController>& mnuPassword() const { return m_popups.get("menuPassword"); }
    const std::shared_ptr<platform::ViewController>& mnuAuto() const { return m_popups.get("menuAuto"); }
    const std::shared_ptr<platform::ViewController>& mnuInviting() const { return m_popups.get("menuMoiBan"); }
    const std::shared_ptr<platform::ViewController>& chatDialog() const { return m_popups.get("boardChat"); }
    const std::shared_ptr<platform::ViewController>& optionView() const { return m_popups.get("menuPlayer"); }
    const std::shared_ptr<platform::ViewController>& viewGift() const { return m_popups.get("menuGift"); }
    const std::shared_ptr<platform::ViewController>& playerDetail() const { return m_popups.get("PlayerDetailView"); }
    // The small player card; the table makes none of its own.
    const std::shared_ptr<TablePlayerInfoPopup>& playerInfoDialog() const { return m_playerInfoDialog; }
    void setPlayerInfoDialog(std::shared_ptr<TablePlayerInfoPopup> dialog) { m_playerInfoDialog = std::move(dialog); }

    // --- skipping, leaving, the table picture ---
    void doSkip() { CardTurn::askSkip(); }
    // The skip the user confirmed: sent only while the turn is still the user's.
    void skipConfirmedWithRoomId(int8_t roomId, int8_t boardId);
    void clickLeaveBoard() override;
    void animationBoard();

    // Outlets the games and tests reach.
    const std::shared_ptr<platform::Button>& btnStart() const { return m_btnStart; }
    const std::shared_ptr<platform::Button>& btnCuoc() const { return m_btnCuoc; }
    const std::shared_ptr<platform::ProgressView>& progressTimer() const { return m_turn.clock().bar().bar(); }
    std::shared_ptr<platform::Button> btnSeat(int32_t displaySeat) const;
    std::shared_ptr<platform::ImageView> okMark(int32_t displaySeat) const;
    // The finishing-place picture of places 1 to 4 (null for another place or
    // a layout without it).
    std::shared_ptr<platform::ImageView> imgPosition(int32_t place) const;
    std::shared_ptr<platform::ImageView> ava(int32_t displaySeat) const;
    std::shared_ptr<platform::Label> lblName(int32_t displaySeat) const;
    std::shared_ptr<platform::Label> lblMoney(int32_t displaySeat) const;
    std::shared_ptr<platform::ImageView> chatBubble(int32_t bubble) const;
    std::shared_ptr<platform::ImageView> imgBoard() const { return m_imgBoard; }
    const std::string& startImageName() const { return m_start.pictureName(); }
    // The picture the next blink step turns away from.
    void setStartImageName(std::string name) { m_start.setPictureName(std::move(name)); }
    // The toggle of a card of this table's hand: four-seat tables check the
    // cards picked; others do nothing.
    std::function<void()> cardToggle();

    static const platform::InterfaceTable& gameCardInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return gameCardInterfaceTable(); }

protected:
    // The title of start-button kind `kind`; nothing leaves the title as it is.
    // The kinds 3 and 4 are each game's.
    virtual std::optional<std::string> startTitleForKind(int32_t kind) const;
    // What a tap on start-button kind `kind` does: start, ready, unready and
    // continue are the table's; the others are the game's own.
    virtual StartButton::Kind startRoleOfKind(int32_t kind) const;
    // The Tiến lên tables draw the only other player at the top seat.
    virtual bool movesLoneOpponentToTop() const { return false; }
    // The table shows the stake button and the stake picture (the owner's stake,
    // set between games).
    virtual bool showsStake() const { return false; }
    // The table sends the user's skip itself when the user's turn runs out.
    virtual bool skipsWhenTimeRunsOut() const { return false; }
    // Leaving between games, before the user is ready, still tells the server
    // (the others leave without a word).
    virtual bool sendsLeaveAfterGame() const { return false; }
    std::shared_ptr<Player> playerAtSeat(int32_t displaySeat) const;
    std::shared_ptr<Player> playerWithId(int32_t userId) const;
    // A joiner's record in place of the one at `serverSeat`; false, with a log
    // line, when the table has no such seat.
    bool replaceRecordAtSeat(int32_t serverSeat, std::shared_ptr<Player> player);
    bool isMeOwner() const;
    // The last step of a ready reset: between games, after `kResetReadyPauseSeconds` the
    // main button offers `kind` and shows. The pause holds the main thread, so
    // the menu a departure sets next for the new owner comes after it.
    void offerStartKindBetweenGames(int32_t kind);
    static constexpr double kResetReadyPauseSeconds = 0.1;
    // The seats at a game's start: each occupied display seat drawn again, the
    // lone opponent moved to the top; the seats are not cleared first, and the
    // invitation titles and the gifts stay as they are.
    void seatPlayersAtStart();
    // A seat's money as the seats show it: grouped by thousands, with the currency.
    static std::string seatMoneyText(int64_t money) { return MoneyLabel::text(money); }
    // A tick of the turn clock begins; false stops the clock without a tick.
    virtual bool beginClockTick() { return true; }
    // The turn on the clock is over (also each tick while no turn is timed):
    // the bar is hidden.
    virtual void turnTimeRanOut();
    // The centre of the k-th gift (from 1, oldest first) beside a display seat.
    virtual platform::Point giftSlot(int32_t displaySeat, int k) const;
    // Where the turn bar runs when it names no seat: the middle of the table.
    virtual platform::Point barCentreWithoutSeat() const;
    // The turn bar's frame at a display seat, where the table ties it to the
    // seat; none: the bar stands at the table's spot beside the seat.
    virtual std::optional<platform::Rect> turnBarFrame(int32_t) const { return std::nullopt; }
    // The table picture's frame on the phone for the game state now (the one
    // animationBoard moves it to).
    virtual platform::Rect phoneTable() const;
    // Whether the user's own bubble centres its text as the others do.
    virtual bool centresOwnBubbleText() const { return false; }
    // Just before a bubble is drawn: where the table wants a seat's bubble for
    // the state it is in now. The base leaves each where its interface file puts it.
    virtual void placeBubble(int32_t) { }
    // Places a bubble again for the state now, if it shows a line.
    void placeShownBubble(int32_t bubble);
    // Where the interface file puts a bubble.
    platform::Point bubbleHome(int32_t bubble) const;
    // The widgets of a display seat.
    TableSeats::Seat seatWidgets(int32_t seat) const;
    void showWindowTitleWhenNoNotice();
    // A player's result takes the bubble at once, in place of what it shows and
    // holds (skips said earlier), so that it is read alone; lines after it join
    // it as usual.
    void showResultWithSeat(int32_t bubble, const std::string& line);
    // Keeps the flying money texts over cards that land while they fly.
    void raiseFlyTexts() { m_flyTexts.raise(view()); }
    // Leaves the table's screen; the board grid beneath, if that is what shows
    // now, gets this table's room.
    void popTableToBoardGrid();
    // Fills the small player card, when the table has one, with the values as given.
    void showPlayerInfoWithName(const std::string& name, int64_t money, int32_t level, int32_t wins, int32_t losses,
        int32_t giveUps);

private:
    void restartBlink() { m_start.restartBlink(); }
    // Invitation titles on the empty chairs while no game runs, none during one.
    void titleEmptyChairs();
    void formatStakeButton(int32_t stake);
    // Adds the popup's view over the table and lets it slide in.
    void openPopup(const std::string& className) { m_popups.present(className, view()); }
    static const TableSeats::Look& seatLook();
    // Where the turn bar of a display seat runs (-1: none).
    platform::Point barCentre(int32_t seat) const;
    double drawBubble(int32_t bubble, const std::string& text);

    std::atomic<int8_t> m_roomId { 0 };
    std::atomic<int8_t> m_boardId { 0 };
    std::atomic<int32_t> m_money { 0 };
    std::atomic<int32_t> m_ownerID { 0 };
    std::atomic<int32_t> m_interval { 0 };
    std::atomic<bool> m_isStartGame { false };
    std::atomic<bool> m_isGameEnd { true };
    std::atomic<bool> m_disableReady { false };

    PlayerList m_players;
    std::shared_ptr<Player> m_currentControlPlayer;
    SeatRotation::Seats m_seats { -1, -1, -1, -1 };
    int32_t m_indexOfMe = -1;
    int32_t m_screenHeight = 0;
    MoneyFlyText m_flyTexts;

    CardTableIntents m_tableIntents;
    TablePopups m_popups;
    std::shared_ptr<TablePlayerInfoPopup> m_playerInfoDialog;

    // Outlets.
    std::shared_ptr<platform::ImageView> m_ava0, m_ava1, m_ava2, m_ava3;
    std::shared_ptr<platform::ImageView> m_ok0, m_ok1, m_ok2, m_ok3;
    std::shared_ptr<platform::ImageView> m_imgPosition1, m_imgPosition2, m_imgPosition3, m_imgPosition4;
    std::shared_ptr<platform::Label> m_lblName0, m_lblName1, m_lblName2, m_lblName3;
    std::shared_ptr<platform::Label> m_lblMoney0, m_lblMoney1, m_lblMoney2, m_lblMoney3;
    std::shared_ptr<platform::Button> m_btnInfo0, m_btnInfo1, m_btnInfo2, m_btnInfo3;
    std::shared_ptr<platform::Button> m_btnSeat0, m_btnSeat1, m_btnSeat2, m_btnSeat3;
    std::shared_ptr<platform::ImageView> m_chat0, m_chat1, m_chat2, m_chat3, m_chat4;
    std::array<platform::Point, kBubbles> m_bubbleHomes {};
    std::shared_ptr<platform::Button> m_btnStart, m_btnCuoc, m_btnExit, m_btnAutoSelected, m_btnNapZel, m_btnLotto;
    std::shared_ptr<platform::Button> m_btnConfig, m_btnInvite, m_btnChat, m_btnMail;
    std::shared_ptr<platform::ImageView> m_imgBoard, m_imgMoney;
    std::shared_ptr<platform::View> m_bottomMenuView;

    CardTurn m_turn;
    StartButton m_start;
    CardBubbleLayout m_bubbleLayout;
    ChatBubbles m_bubbles;
    CardSeatMarks m_seatMarks;
    CardTableGifts m_gifts;
    TableSeatTaps m_seatTaps;
    CardTableReadiness m_readiness;
};
