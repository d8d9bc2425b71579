#pragma once

#include "app/model/Chat.h"
#include "app/ui/VuroViewController.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/poker/network/PokerScreen.h"
#include "games/poker/ui/PokerBetPanel.h"
#include "games/poker/ui/PokerBoardCards.h"
#include "games/poker/ui/PokerHand.h"
#include "games/poker/ui/PokerIntents.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "games/poker/ui/PokerSeats.h"
#include "games/poker/ui/PokerShowdown.h"
#include "games/poker/ui/PokerTableTalk.h"
#include "platform/ui/Size.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TextFieldDelegate.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CardViewPhom;
namespace platform {
class Button;
class Control;
class ImageView;
class Label;
class Slider;
class TableView;
} // namespace platform

// The Texas hold'em table: nine seat slots on the server, six drawn, watchers
// behind them; the markers, the turn ring, the action buttons and the bet
// slider; the deal, the community cards and the pot; the centre notice, the
// chat list and gifts; the showdown with its outlines. The screen takes the
// server's events and the user's taps in; its parts (seats, betting controls,
// cards and pot, showdown, notices and popups) draw. Every operation runs on
// the main thread.
class PokerView : public VuroViewController,
                  public CardTableScreen,
                  public PokerScreen,
                  public platform::TableViewDataSource,
                  public platform::TextFieldDelegate {
public:
    PokerView();
    ~PokerView() override;

    using Entry = PokerSeats::Entry;

    // What the user's requests go through; the game sets it as it makes the table.
    const PokerIntents& intents() const { return m_intents; }
    void setIntents(PokerIntents intents) { m_intents = std::move(intents); }

    // The parts that draw the table.
    PokerSeatViews& seatViews() { return m_seatViews; }
    PokerBetPanel& betPanel() { return m_betPanel; }
    PokerBoardCards& boardCards() { return m_boardCards; }
    PokerShowdown& showdown() { return m_showdown; }
    PokerHand& hand() { return m_hand; }
    PokerTableTalk& talk() { return m_talk; }

    // --- the table-screen interface ---
    int8_t roomId() const override { return m_roomId.load(); }
    void setRoomId(int8_t roomId) override { m_roomId.store(roomId); }
    int8_t boardId() const override { return m_boardId.load(); }
    void setBoardId(int8_t boardId) override { m_boardId.store(boardId); }
    int32_t money() const override { return m_money.load(); }
    void setMoney(int32_t stake) override { m_money.store(stake); }
    int32_t ownerID() const override { return m_ownerID; }
    void setOwnerID(int32_t owner) override { m_ownerID = owner; }
    int32_t interval() const override { return m_interval; }
    void setInterval(int32_t seconds) override { m_interval = seconds; }
    bool isGameEnd() const override { return m_isGameEnd; }
    void setIsGameEnd(bool end) override { m_isGameEnd = end; }
    // Kept empty: the seats live in the seat lists.
    const PlayerList& players() const override { return m_players; }
    void setPlayers(PlayerList) override { }
    // The player of the occupied seat tapped last, looked up again by id each
    // time, so that a record an event replaced meanwhile is never acted on.
    std::shared_ptr<Player> CurrentControlPlayer() const override;
    void setCurrentControlPlayer(std::shared_ptr<Player> player) override;
    ShellTraits shellTraits() const override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void resetView() override;
    void setupPlayersWithRoom(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) override;
    void resetSeat() override;
    void setAtSeat(int32_t index, std::shared_ptr<Player> player) override;
    void playerLeaveWithId(int32_t userId) override;
    void setOwnerWithNewOwner(int32_t ownerId) override { m_ownerID = ownerId; }
    void setReadyWithPlayerId(int32_t, bool) override { }
    void resetReady() override { }
    void setKindOfStart(int32_t) override { }
    void setDisableReady(bool) override { }
    void updateMoneyForPlayer(int32_t, int32_t) override { }
    void updateMoneyWithUserId(int32_t, int64_t) override { }
    void showFlyTextWirhFromId(int32_t, int32_t) override { }
    void clickStartGame() override { }
    void stopGame() override { onStopGame(); }
    void unsetSeatInfoWithSeat(int32_t displaySeat) override;
    std::string getPlayerNameFromID(int32_t userId) const override;
    void setInvatingOnChair() override;
    void unSetInvatingOnChair() override;
    void doReady() override;
    void doStartGame() override { }
    void clickLeaveBoard() override;
    void showCuoc() override;
    void doStandUp() override;
    void sendBetRaise(int32_t amount) override;

    bool onChatFromWithId(int32_t userId, const std::string& name, const std::string& text) override;
    void onChatFromMeWithText(const std::string& text) override;
    void showChatWithSeat(int32_t slot, const std::string& text) override;
    void onBuzzWithContent(const std::string& text) override;
    void showGiftView() override;
    void onRequestDetail(const PlayerCard& card) override;
    void onShowListGift(std::vector<CategoryShopInfo> categories) override;
    void onShowItemsWithGift(ItemsOfCategory items) override;
    void onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId) override;

    // --- the events of the game ---
    void start(const Start& start) override;
    void onBetWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) override;
    void onRaiseWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) override;
    void onCallWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) override;
    void onAllInWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) override;
    void onCheckWithCurUser(int32_t cur, int32_t next, const Ids& actions) override;
    void onFoldWithCurUser(int32_t cur, int32_t stack, int32_t next, const Ids& actions) override;
    void onFlopWithCurUser(int32_t cur, const Cards& flop, int32_t lengthPot, const Ids& pots) override;
    void onTurnWithCurUser(int32_t cur, int8_t card, int32_t lengthPot, const Ids& pots) override;
    void onRiverWithCurUser(int32_t cur, int8_t card, int32_t lengthPot, const Ids& pots) override;
    void onStackWithUserID(int32_t userId, int32_t stack) override;
    void onPlayingWithID(int32_t userId, int32_t cardLength, const Cards& communityCards, const Ids& users,
        const Ids& stacks, const Ids& odds) override;
    void onShowdownWithExp(int32_t exp, const std::string& decs, int32_t winnerID, int32_t winMoney, int32_t stack,
        const Cards& cards) override;
    void onJoinBoardtWithUserID(const Ids& users, const Ids& stacks) override;
    void onSelfResultWithPokerHand(const std::string& pokerHand, const Cards& cards) override;
    void onLastPot(const Ids& pots) override;
    void onObserver(int32_t userId) override;
    void onFullBoard() override;
    void onSit(int32_t userId, int8_t seat) override;
    void onStandUp(int32_t userId, int32_t nextId, int8_t seat, const Ids& actions) override;
    void onOverMoney(int32_t userId) override;
    void onResult(const Ids& users, const Ids& stacks) override;
    void onStopGame() override;
    void onLeaveBoard(int32_t userId) override;
    void moveErrorWithInfo(const std::string& info) override;
    void removeAllPlayerCard() override;

    // --- the user's taps ---
    void showPlayerDetail(platform::Control& seatButton);
    void doSit(int32_t displaySeat);
    void doObserver(int8_t choice) override;
    void doCheck();
    void doFold();
    void doCall();
    void doAllIn();
    void doBet();
    void doRaise();
    void sliderChange(platform::Control& slider);
    void sliderChangeFinished1(platform::Control& slider);
    void clickInviting();
    void clickChatBoardOfMe();
    void clickShowChatBoard(platform::Control& sender);
    void clickMailBox();
    void clickGiftDetail(platform::Control& giftButton);
    // The owner's amount popup, whose amount goes to sendBetRaise().
    void showSetupCuoc(platform::Control& sender);
    // Asks for the card of the player whose id is the button's title; an empty
    // title asks nothing.
    void clickViewPlayerInfo(platform::Control& sender);
    // Asks the server to kick the player whose id is the button's tag.
    void kickPlayer(platform::Control& sender);
    void textFieldDidEndEditing(platform::TextField& field) override;

    // --- state the tests and the dialog handler read ---
    const PokerSeats& seats() const { return m_seats; }
    bool isZoom() const override { return m_isZoom; }
    bool isStartGame() const { return m_isStartGame; }
    bool isWatching() const { return m_isWatching; }
    int32_t nowPlaying() const { return m_hand.nowPlaying(); }
    int32_t pokerMoney() const { return m_hand.pokerMoney(); }
    int32_t pokerInterval() const { return m_hand.pokerInterval(); }
    const Ids& actionList() const { return m_hand.actionList(); }
    const std::vector<std::shared_ptr<CardViewPhom>>& showCards() const { return m_boardCards.showCards(); }
    const std::vector<int32_t>& winnerIDList() const { return m_showdown.winnerIDList(); }
    const std::string& selfPokerHand() const { return m_showdown.selfPokerHand(); }
    const std::vector<std::string>& chatPlayers() const { return m_talk.chatPlayers(); }
    const std::vector<Chat>& history() const { return m_talk.history(); }
    int32_t myId() const;
    // The middle of the board, where community cards and markers go.
    platform::Point boardCentre() const;
    // Where a notice of that size stands.
    platform::Point noticeCentre(platform::Size notice) const;
    // Whether a notice standing there keeps inside the window.
    bool noticeFits(const platform::Rect& notice) const;
    // The stand-in for the platform's timer stop the leave dialog sends.
    void hideTimer() override { }

    struct SeatWidgets {
        std::shared_ptr<platform::Button> btnSeat;
        std::shared_ptr<platform::ImageView> ava;
        std::shared_ptr<platform::Label> lblName;
        std::shared_ptr<platform::Label> lblPlayerStack;
        std::shared_ptr<platform::View> viePlayerMoney;
        std::shared_ptr<platform::Label> lblPlayerMoney;
        std::shared_ptr<platform::ImageView> imgAnte;
        std::shared_ptr<platform::ImageView> imgTimer;
    };
    // Display seat 0 to 5; null widgets for any other seat.
    SeatWidgets seatWidgets(int32_t displaySeat) const;
    const std::shared_ptr<platform::ImageView>& imgBoard() const { return m_imgBoard; }
    const std::shared_ptr<platform::ImageView>& chat4() const { return m_chat4; }
    const std::shared_ptr<platform::View>& vieBot() const { return m_vieBot; }
    const std::shared_ptr<platform::Label>& lblBot() const { return m_lblBot; }
    const std::shared_ptr<platform::View>& viewSlider() const { return m_viewSlider; }
    const std::shared_ptr<platform::Slider>& sldBet() const { return m_sldBet; }
    const std::shared_ptr<platform::Label>& lblSliderMoney() const { return m_lblSliderMoney; }
    const std::shared_ptr<platform::View>& viewChat() const { return m_viewChat; }
    const std::shared_ptr<platform::TableView>& tblChat() const { return m_tblChat; }
    const std::shared_ptr<platform::Button>& btnChatBoard() const { return m_btnChatBoard; }
    const std::shared_ptr<platform::ImageView>& imgDealer() const { return m_imgDealer; }
    const std::shared_ptr<platform::ImageView>& imgSmallBind() const { return m_imgSmallBind; }
    const std::shared_ptr<platform::ImageView>& imgBigBind() const { return m_imgBigBind; }
    // The button of action code 1 to 6.
    std::shared_ptr<platform::Button> actionButton(int32_t code) const;
    const std::shared_ptr<platform::ViewController>& optionView() const { return m_talk.optionView(); }
    const std::shared_ptr<platform::ViewController>& mnuCuoc() const { return m_talk.mnuCuoc(); }
    const std::shared_ptr<platform::ViewController>& mnuAuto() const { return m_talk.mnuAuto(); }
    const std::shared_ptr<platform::ViewController>& playerDetail() const { return m_talk.playerDetail(); }
    const std::shared_ptr<platform::ViewController>& mnuInviting() const { return m_talk.mnuInviting(); }
    const std::shared_ptr<platform::ViewController>& chatDialog() const { return m_talk.chatDialog(); }
    const std::shared_ptr<platform::ViewController>& viewGift() const { return m_talk.viewGift(); }
    std::vector<std::shared_ptr<platform::Button>> giftButtonsOf(int32_t userId) const
    {
        return m_talk.giftButtonsOf(userId);
    }

    // Where a seat's first hole card lies, by display seat.
    static platform::Point cardPositionOfSeat(int32_t displaySeat);
    static constexpr double kDealStepSeconds = 0.3;
    static constexpr double kRevealSeconds = 2.0;
    static constexpr double kNoticeSeconds = 4.0;
    static constexpr size_t kGiftsShown = 3;

    // The chat list.
    int tableViewNumberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView& table,
        platform::IndexPath path) override;

    static const platform::InterfaceTable& pokerInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return pokerInterfaceTable(); }

private:
    // The two states of the table.
    void reset();
    void zoomIn();
    void zoomOut();

    // Seats and watching.
    void resetSeatPoker();
    void resetLocalSeat();
    // Each seated player's display seat now, by id.
    std::map<int32_t, int32_t> displaySeats() const;
    // After the seats were drawn again: what lies by each player (cards,
    // markers, the turn ring, gifts) goes where he is drawn now.
    void followPlayers(const std::map<int32_t, int32_t>& seatsBefore);
    void hideAllSeat();
    void clearPokerView();
    void kickPokerPlayer(int32_t userId);

    std::atomic<int8_t> m_roomId { 0 };
    std::atomic<int8_t> m_boardId { 0 };
    std::atomic<int32_t> m_money { 0 };
    int32_t m_ownerID = 0;
    int32_t m_interval = 0;
    bool m_isGameEnd = true;
    bool m_isZoom = false;
    bool m_isStartGame = false;
    bool m_isWatching = false;
    PlayerList m_players;
    int32_t m_currentControlId = -1;
    PokerIntents m_intents;

    PokerSeats m_seats;

    PokerSeatViews m_seatViews { *this };
    PokerBetPanel m_betPanel { *this };
    PokerBoardCards m_boardCards { *this };
    PokerShowdown m_showdown { *this };
    PokerHand m_hand { *this };
    PokerTableTalk m_talk { *this };

#define VURO_POKER_SEAT_OUTLETS(n)                                                                                    \
    std::shared_ptr<platform::Button> m_btnSeat##n;                                                                  \
    std::shared_ptr<platform::ImageView> m_ava##n, m_imgAnte##n, m_imgTimer##n;                                      \
    std::shared_ptr<platform::Label> m_lblName##n, m_lblPlayerStack##n, m_lblPlayerMoney##n;         \
    std::shared_ptr<platform::View> m_viePlayerMoney##n;
    VURO_POKER_SEAT_OUTLETS(0)
    VURO_POKER_SEAT_OUTLETS(1)
    VURO_POKER_SEAT_OUTLETS(2)
    VURO_POKER_SEAT_OUTLETS(3)
    VURO_POKER_SEAT_OUTLETS(4)
    VURO_POKER_SEAT_OUTLETS(5)
#undef VURO_POKER_SEAT_OUTLETS
    std::shared_ptr<platform::ImageView> m_imgBoard, m_chat4, m_imgDealer, m_imgSmallBind, m_imgBigBind;
    std::shared_ptr<platform::TableView> m_tblChat;
    std::shared_ptr<platform::View> m_viewChat, m_vieBot, m_viewSlider;
    std::shared_ptr<platform::Label> m_lblBot, m_lblSliderMoney;
    std::shared_ptr<platform::Slider> m_sldBet;
    std::shared_ptr<platform::Button> m_btnFold, m_btnCheck, m_btnCall, m_btnRaise, m_btnBet, m_btnAllIn;
    std::shared_ptr<platform::Button> m_btnExit, m_btnLotto, m_btnChatBoard;
    // On the chat list: the line that opens the chat box, and the list's close button.
};
