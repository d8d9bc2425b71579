#pragma once

#include "app/model/Chat.h"
#include "app/ui/VuroViewController.h"
#include "games/common/ui/BoardTableIntents.h"
#include "games/common/ui/ChatBubbles.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/MoneyLabel.h"
#include "games/common/ui/StartButton.h"
#include "games/common/ui/TablePopups.h"
#include "games/common/ui/TableSeatTaps.h"
#include "games/common/ui/TableSeats.h"
#include "games/common/ui/TwoPlayerBubbleLook.h"
#include "games/common/ui/TwoPlayerColumn.h"
#include "games/common/ui/TwoPlayerDrawResign.h"
#include "games/common/ui/TwoPlayerGifts.h"
#include "games/common/ui/TwoPlayerRound.h"
#include "games/common/ui/TwoPlayerSeats.h"
#include "games/common/ui/TwoPlayerStakeButton.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "lobby/ITableMoneyScreen.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Button;
class Control;
class Image;
class ImageView;
class Label;
class View;
} // namespace platform

// The table screen of the two-player games (Cờ tướng, Cờ vua, Caro, the
// falling-block game): seat 0 the user at the bottom, seat 2 the opponent at
// the top; the owner and the stake; the start button with its kinds 0-5, its
// blink and, during a game, the turn clock; quotas and the turn timer picture;
// the right-hand column; three chat bubbles; gifts; draw offers, resignation,
// the end of a game and leaving. Each game derives from it and puts its own
// board in the hooks under "the game's own steps".
class TwoPlayerTableScreen : public VuroViewController, public TwoPlayerTableOperations, public ITableMoneyScreen {
public:
    explicit TwoPlayerTableScreen(std::string interfaceName);
    ~TwoPlayerTableScreen() override;

    // Start-button kinds.
    enum StartKind { kStart = 0, kReady = 1, kCancel = 2, kContinue = 3, kStake = 4, kPleaseWait = 5 };
    // Right-column kinds: the owner and the guest between games, the first and
    // the second mover during one.
    enum ColumnKind { kOwnerIdle = 0, kFirstMover = 1, kGuestIdle = 2, kSecondMover = 3 };
    // Bubbles: the user's, the opponent's, the system's in the middle.
    static constexpr int32_t kBubbles = 3;
    static constexpr double kBubbleSeconds = 3.0;
    static constexpr double kBlinkSeconds = StartButton::kBlinkSeconds;
    static constexpr double kClockSeconds = TwoPlayerRound::kTickSeconds;
    static constexpr size_t kGiftsPerPlayer = TwoPlayerGifts::kPerPlayer;

    // --- table state (the scalars are read by the reading thread as well) ---
    int8_t roomID() const override { return m_roomID.load(); }
    int8_t boardID() const override { return m_boardID.load(); }
    int32_t dmoney() const override { return m_dmoney.load(); }
    int32_t ownerID() const override { return m_ownerID.load(); }
    void setOwnerID(int32_t ownerID) override { m_ownerID.store(ownerID); }
    int32_t interval() const override { return m_round.interval(); }
    void setInterval(int32_t seconds) override { m_round.setInterval(seconds); }
    bool isGameEnd() const override { return m_isGameEnd.load(); }
    void setIsGameEnd(bool end) override { m_isGameEnd.store(end); }
    bool isInBoard() const override { return m_round.isRunning(); }
    int32_t turn() const override { return m_round.turn(); }
    bool isDrawing() const { return m_drawResign.isDrawing(); }
    void setIsDrawing(bool drawing) override;
    bool isLosing() const { return m_drawResign.isLosing(); }
    void setIsLosing(bool losing) override { m_drawResign.setLosing(losing); }
    int64_t dieTime() const { return m_round.secondsLeft(); }
    int32_t indexOfMe() const { return m_seats.indexOfMe(); }

    const PlayerList& players() const override { return m_seats.players(); }
    void setPlayers(PlayerList players) override { m_seats.setPlayers(std::move(players)); }
    std::shared_ptr<Player> CurrentControlPlayer() const override { return m_currentControlPlayer; }
    void setCurrentControlPlayer(std::shared_ptr<Player> player) override { m_currentControlPlayer = std::move(player); }
    const std::vector<std::string>& chatPlayers() const { return m_bubbles.pending(); }
    // The table chat, oldest first, as the chat popup shows it; emptied when the
    // table goes out of sight.
    const std::vector<Chat>& historyChat() const { return chatHistory(); }
    const std::string& startImageName() const { return m_start.pictureName(); }
    // What the start button offers now.
    StartButton::Kind startKind() const { return m_start.kind(); }

    // --- view lifecycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // What the user's requests of the lobby go through; the game sets it as it
    // makes the table.
    void setTableIntents(BoardTableIntents intents) { m_tableIntents = std::move(intents); }

    // --- seats, owner, stake, ready, start, leave ---
    void setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) override;
    void setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player) { m_seats.show(seat, player); }
    void unsetSeatInfoWithSeat(int32_t seat) override;
    void setOwnerWithNewOwner(int32_t ownerId) override;
    void setMoney(int32_t stake) override;
    void resetReady() override;
    void redrawSeats() override { m_seats.redraw(); }
    void setReadyWithId(int32_t userId, bool isReady) override;
    void setAtSeat(int32_t index, std::shared_ptr<ChessPlayer> player) override;
    void playerLeaveWithId(int32_t userId) override;
    void setKindOfStart(int32_t kind) override;
    void changeBackgroundOfStart() { m_start.blinkStep(); }
    virtual void clickStartGame(platform::Control& sender);
    void doStartGame() override;
    void doReady() override;
    virtual void resetView(bool keepControls);
    void doLeaveBoard(platform::Control& sender);
    void switchToMe() override { m_chatHistory.clear(); }
    std::shared_ptr<ChessPlayer> getPlayerWithID(int32_t userId) const override { return m_seats.withId(userId); }
    std::string findNameWithId(int32_t userId) const override;
    std::string getPlayerNameFromID(int32_t userId) const override { return findNameWithId(userId); }

    // --- the game ---
    void startWithMoveFirst(int32_t firstMoverId, int32_t interval) override;
    void moveWithWho(int32_t moverId, int32_t from, int32_t to, int32_t nextMoverId) override;
    void closeBoardWithInfo(const std::string& text) override;
    void remainTimer() { m_round.tick(); }
    void setQuotaForPlayers() { m_round.showQuotas(); }
    void setTimerWithSeat(int32_t seat) { m_round.ringAt(seat); }
    void clickDraw() { m_drawResign.clickDraw(); }
    void clickLose() { m_drawResign.clickLose(); }
    void setDrawButtonTitle(const std::string& title) override;
    void setResignButtonTitle(const std::string& title) override;
    void answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool accept) override;
    void requestLoseWithRoomId(int8_t roomId, int8_t boardId) override;

    // --- right column, stake button, popups ---
    // A game with its own column replaces it whole (see setColumnButtons).
    virtual void createRightButtonsWithKindOf(int32_t kind);
    // The stake button moves to its place for a game that runs or not.
    virtual void animationForButtonCuoc() { m_stake.moveFor(isInBoard()); }
    virtual void clickSetMoney();
    void clickSetPass();
    void clickInvite();
    virtual void clickChatBoardOfMe(platform::Control& sender);
    void clickViewPlayer(platform::Control& sender);
    void setInvatingOnChair() override;
    void unSetInvatingOnChair() override;

    // --- chat and buzz ---
    void onChatFromMeWithText(const std::string& text) override;
    bool onChatFromWithId(int32_t userId, const std::string& name, const std::string& text) override;
    // The chess table's form: ids below 1 go to the middle bubble, every other id
    // that is not the user's to the opponent's.
    bool onChatWithFromId(int32_t userId, const std::string& name, const std::string& text);
    void showChatWithSeat(int32_t bubble, const std::string& text) override;
    void showChatAtSeat(int32_t bubble) { m_bubbles.showNext(bubble); }
    void hideChat(int32_t bubble) { m_bubbles.hide(bubble); }
    void onBuzzWithContent(const std::string& text) override;

    // --- player card, gifts, money ---
    void onRequestDetail(const PlayerCard& card) override;
    void showGiftView() override;
    void onShowListGift(std::vector<CategoryShopInfo> categories) override;
    void onShowItemsWithGift(ItemsOfCategory items) override;
    void onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId) override;
    std::vector<std::shared_ptr<platform::Button>> giftButtonsOf(int32_t userId) const { return m_gifts.stackOf(userId); }
    void updateMoneyWithUserId(int32_t userId, int64_t money) override;

    // Outlets the games and tests reach.
    const std::shared_ptr<platform::Button>& btnStart() const { return m_btnStart; }
    const std::shared_ptr<platform::Button>& btnCuoc() const { return m_btnCuoc; }
    const std::shared_ptr<platform::Button>& btnDraw() const { return m_btnDraw; }
    const std::shared_ptr<platform::Button>& btnLose() const { return m_btnLose; }
    // The titles on the draw and resign buttons.
    std::string drawButtonTitle() const;
    std::string resignButtonTitle() const;
    const std::shared_ptr<platform::Button>& btnLotto() const { return m_btnLotto; }
    const std::shared_ptr<platform::View>& viewRight() const { return m_viewRight; }
    const std::shared_ptr<platform::Label>& lblExit() const { return m_lblExit; }
    const std::shared_ptr<platform::ImageView>& iconMoney() const { return m_iconMoney; }
    std::shared_ptr<platform::Button> btnSeat(int32_t seat) const { return seat == 0 ? m_btnSeat0 : m_btnSeat2; }
    std::shared_ptr<platform::ImageView> okMark(int32_t seat) const { return seat == 0 ? m_ok0 : m_ok2; }
    std::shared_ptr<platform::Label> lblName(int32_t seat) const { return seat == 0 ? m_lblName0 : m_lblName2; }
    std::shared_ptr<platform::Label> lblMoney(int32_t seat) const { return seat == 0 ? m_lblMoney0 : m_lblMoney2; }
    std::shared_ptr<platform::Label> lblQuotaTime(int32_t seat) const { return seat == 0 ? m_lblQuotaTime0 : m_lblQuotaTime2; }
    std::shared_ptr<platform::ImageView> imgTimer(int32_t seat) const { return seat == 0 ? m_imgTimer0 : m_imgTimer2; }
    std::shared_ptr<platform::ImageView> chatBubble(int32_t bubble) const;
    // The table popups, made by class name; null while a class is not built.
    virtual std::shared_ptr<platform::ViewController> popup(const std::string& className) const;
    int32_t columnKind() const { return m_columnKind; }

    static const platform::InterfaceTable& twoPlayerInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return twoPlayerInterfaceTable(); }

protected:
    // The start button's picture as the next blink step takes it (named as Cờ
    // tướng names its pictures): that step shows the other one.
    void setStartImageName(std::string name) { m_start.setPictureName(std::move(name)); }
    // How the turn ring's pictures sit in its view (stretched to fill it by default).
    void setRingContentMode(platform::ContentMode mode) { m_round.setRingContentMode(mode); }

    // --- the game's own steps ---
    // The picture a game shows where Cờ tướng shows `name` (seat marks, start
    // button, bubbles, the column's icons); the same by default.
    virtual std::string pictureNamed(std::string_view name) const { return std::string(name); }
    // Seconds of a turn from the start event's interval (Cờ tướng sends milliseconds).
    virtual int32_t turnSecondsOf(int32_t interval) const { return interval; }
    // Shows the seconds left of the turn, "mm:ss", in the start button.
    virtual void showTurnTime(const std::string& time);
    // Takes every piece, stone or mark off the board.
    virtual void clearBoard() { }
    // Turns and sets up the board for a new game.
    virtual void prepareBoardForGame(int32_t firstMoverId) { (void)firstMoverId; }
    // Shows a move the server reported.
    virtual void playMoveOnBoard(int32_t from, int32_t to) { (void)from, (void)to; }
    // The same, for a board that needs to know who moved and who moves next.
    virtual void playReportedMove(int32_t moverId, int32_t from, int32_t to, int32_t nextMoverId)
    {
        (void)moverId, (void)nextMoverId;
        playMoveOnBoard(from, to);
    }
    // Milliseconds of a seat's time quota as the game's events carry it.
    virtual int64_t quotaMillisecondsOf(int32_t quota) const { return quota; }
    // Whether the lottery button shows while a game runs (and hides after it)
    // rather than the other way round.
    virtual bool showsLottoDuringGame() const { return false; }
    // Where the stake button stands, and its font, as the table appears,
    // between games and while one runs.
    using StakeState = TwoPlayerStakeButton::State;
    virtual TwoPlayerStakeButton::Look stakeButtonLook(StakeState state) const
    {
        return TwoPlayerStakeButton::tableLook(state);
    }
    // The stake button takes its place as the table appears.
    virtual void placeStakeOnAppear() { m_stake.placeOnAppear(); }
    // Whether leaving the table gives the board grid beneath it its room again.
    virtual bool setsGridRoomOnLeave() const { return true; }
    // The name of the player to move next changed (none: -1 or not seated).
    virtual void nextMoverChanged(const std::shared_ptr<ChessPlayer>& player) { (void)player; }
    virtual void sendStartRequest();
    // The view that holds the table's widgets, bubbles, gifts and popups: the
    // screen's view, or the upright stage of the falling-block table.
    virtual platform::View& tableView() { return view(); }
    // Makes the table popups once, when the view loads.
    virtual void createPopups();
    // Shows the popup of `className` over the table.
    virtual void presentPopup(const std::string& className);
    // Where a chat bubble of text `width` points wide sits: its frame, its
    // picture, and the centre of its label.
    using BubblePlace = TwoPlayerBubbleLook::Place;
    virtual BubblePlace bubblePlace(int32_t bubble, double width) const;
    // The centre of a player's `slot`-th gift (from 1), and where a new gift
    // starts from.
    virtual platform::Point giftSlot(bool mine, double slot) const;
    virtual platform::Point giftStart(bool fromMe) const;
    virtual void sendDrawOffer() = 0;
    virtual void sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept) = 0;
    virtual void sendResignation(int8_t roomId, int8_t boardId) = 0;

    int32_t myId() const;
    bool isMeOwner() const { return myId() == ownerID(); }
    std::shared_ptr<ChessPlayer> myEntry() const { return m_seats.mine(); }
    // The entry of the other player: the last one that is not the user's.
    std::shared_ptr<ChessPlayer> opponentEntry() const { return m_seats.opponent(); }
    void setTurn(int32_t userId) { m_round.setTurn(userId); }
    // For a game's own right-hand column: the kind it shows, and its draw and
    // resign buttons (null where the kind has none).
    void setColumnButtons(int32_t kind, std::shared_ptr<platform::Button> draw, std::shared_ptr<platform::Button> lose)
    {
        m_columnKind = kind;
        m_btnDraw = std::move(draw);
        m_btnLose = std::move(lose);
    }
    // For a game that starts without a first mover (the falling-block table).
    void setIsInBoard(bool inBoard) { m_round.setRunning(inBoard); }
    void setColumnKind(int32_t kind) { m_columnKind = kind; }
    // The table's text of `key`, and a stake or money in "1,000 zel" form.
    static std::string tableText(std::string_view key);
    static std::string zelText(int64_t amount) { return MoneyLabel::text(amount); }
    // The frame in the right column of row `row`'s button, `x` from its left.
    virtual platform::Rect columnButtonFrame(int32_t row, int32_t x) const;
    // The caption of the right column's row `row`, in the colour of the
    // exit caption.
    std::shared_ptr<platform::Label> addColumnCaption(int32_t row, const char* captionKey);
    // A column caption: one line at `pointSize` and `oneLineHeight` high, else
    // two at `wrappedSize` in the label's whole height.
    static void fitColumnCaption(platform::Label& label, double pointSize, double wrappedSize, double oneLineHeight)
    {
        TwoPlayerColumn::fitCaption(label, pointSize, wrappedSize, oneLineHeight);
    }

private:
    void restartBlink() { m_start.restartBlink(); }
    double placeBubble(int32_t bubble, const std::string& text);
    TableSeats::Seat seatWidgets(int32_t seat) const;
    void addChatLine(int32_t bubble, int32_t userId, const std::string& text);
    std::shared_ptr<const platform::Image> tablePicture(std::string_view name) const;
    void addColumnRow(int32_t row, const char* picture, const char* captionKey, int32_t buttonX,
        void (TwoPlayerTableScreen::*action)(), std::shared_ptr<platform::Button>* keep);

    BoardTableIntents m_tableIntents;
    std::atomic<int8_t> m_roomID { 0 };
    std::atomic<int8_t> m_boardID { 0 };
    std::atomic<int32_t> m_dmoney { 0 };
    std::atomic<int32_t> m_ownerID { 0 };
    std::atomic<bool> m_isGameEnd { false };

    std::shared_ptr<Player> m_currentControlPlayer;
    std::vector<Chat> m_chatHistory;
    std::vector<Chat>& chatHistory() const;
    mutable std::vector<Chat> m_historyChat;
    int32_t m_columnKind = kOwnerIdle;
    TablePopups m_popups;
    // Whether the opponent's seat button offers an invitation now.
    bool m_opponentSeatInvites = false;

    // Outlets.
    std::shared_ptr<platform::ImageView> m_chat0, m_chat2, m_chat4;
    std::shared_ptr<platform::Label> m_lblName0, m_lblName2, m_lblMoney0, m_lblMoney2;
    std::shared_ptr<platform::ImageView> m_ava0, m_ava2, m_ok0, m_ok2, m_imgTimer0, m_imgTimer2;
    std::shared_ptr<platform::Button> m_btnSeat0, m_btnSeat2;
    std::shared_ptr<platform::Label> m_lblQuotaTime0, m_lblQuotaTime2, m_lblExit, m_lblChat;
    std::shared_ptr<platform::Button> m_btnStart, m_btnCuoc, m_btnBet, m_btnLotto;
    std::shared_ptr<platform::ImageView> m_iconMoney;
    std::shared_ptr<platform::View> m_viewRight;
    std::shared_ptr<platform::Button> m_btnDraw, m_btnLose;

    TwoPlayerSeats m_seats;
    StartButton m_start;
    ChatBubbles m_bubbles;
    TwoPlayerRound m_round;
    TwoPlayerDrawResign m_drawResign;
    TwoPlayerStakeButton m_stake;
    TwoPlayerGifts m_gifts;
    TableSeatTaps m_seatTaps;
};
