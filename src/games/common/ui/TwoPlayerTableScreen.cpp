/*
 * Runs the shared side of a table for two: it seats the players, handles stake and readiness,
 * opens and closes a game, and shows chat, gifts and popups, while hooks leave the board itself to
 * each game. Helper objects for seats, start button, round, bubbles and gifts hold much of the
 * state and reach back through callbacks bound in the constructor. A tap on start or ready sends a
 * request and parks the button on "please wait"; the table changes when the outcome arrives. The
 * usual order is setPlayersWithRoomId, setReadyWithId, startWithMoveFirst, moveWithWho for each
 * move, then closeBoardWithInfo, with isInBoard telling a running game from the time between
 * games.
 */
#include "games/common/ui/TwoPlayerTableScreen.h"

#include "app/PlayerDetailPopup.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/ReadyRequest.h"
#include "games/common/ui/TableChatLog.h"
#include "games/common/ui/TableGiftPopup.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TableLeave.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Point.h"
#include "platform/ui/TextCase.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

// The id an empty seat's entry carries. It also stands for "no next mover" in moveWithWho and for
// "no user" in myId, so a lookup with it can find an empty seat's entry.
constexpr int32_t kEmptySeat = -1;

std::string upperCased(std::string_view s) { return platform::TextCase::uppercase(s); }

} // namespace

std::string TwoPlayerTableScreen::tableText(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// The callbacks hold `this` and several end in virtual methods, some of them pure, so none may run
// before the derived screen is built. m_btnStart and m_btnCuoc are declared ahead of the helpers
// that receive them, and are still null at this point.
TwoPlayerTableScreen::TwoPlayerTableScreen(std::string interfaceName)
    : VuroViewController(std::move(interfaceName))
    , m_seats({ [this](int32_t seat) { return seatWidgets(seat); }, [this] { return ownerID(); },
                  [this](int32_t seat) { unsetSeatInfoWithSeat(seat); } },
          { [this](std::string_view name) { return tablePicture(name); }, false, false, true })
    , m_start(m_btnStart,
          { [this](std::string_view name) { return tablePicture(name); }, false,
              [this](std::string_view name) { return pictureNamed(name); } })
    , m_bubbles(kBubbles,
          { [this](int32_t bubble) { return chatBubble(bubble); },
              [this](int32_t bubble, const std::string& text) { return placeBubble(bubble, text); }, false })
    , m_round({ [this]() -> const PlayerList& { return players(); }, [this](int32_t seat) { return imgTimer(seat); },
          [this](int32_t seat) { return lblQuotaTime(seat); },
          [this](int32_t quota) { return quotaMillisecondsOf(quota); },
          [this](const std::string& time) { showTurnTime(time); } })
    , m_drawResign({ [this] { return turn() == myId(); }, [this] { sendDrawOffer(); },
          [this](int8_t roomId, int8_t boardId, bool accept) { sendDrawAnswer(roomId, boardId, accept); },
          [this](int8_t roomId, int8_t boardId) { sendResignation(roomId, boardId); },
          [this](const std::string& title) { setDrawButtonTitle(title); } })
    , m_stake(m_btnCuoc, [this](StakeState state) { return stakeButtonLook(state); })
    , m_gifts({ [this]() -> platform::View& { return tableView(); }, [this]() -> const PlayerList& { return players(); },
          [this](int32_t userId) -> std::shared_ptr<Player> { return getPlayerWithID(userId); },
          [this](bool mine, double slot) { return giftSlot(mine, slot); }, [this](bool fromMe) { return giftStart(fromMe); } })
    , m_seatTaps({ [this](int32_t seat) { return seat != 0 && m_opponentSeatInvites; },
          [this](int32_t seat) -> std::shared_ptr<Player> {
              // The user's own card comes from the account's record, not from the table's entry;
              // any other seat gives the opponent's entry.
              if (seat == 0)
                  return UIController::myInfo();
              return opponentEntry();
          },
          [this](std::shared_ptr<Player> player) { setCurrentControlPlayer(std::move(player)); },
          [this](const std::string& className) { presentPopup(className); } })
{
}

TwoPlayerTableScreen::~TwoPlayerTableScreen() = default;

// Ties outlet and action names to members, on top of the base screen's table. The draw and resign
// buttons are not listed, because createRightButtonsWithKindOf makes them in code.
const platform::InterfaceTable& TwoPlayerTableScreen::twoPlayerInterfaceTable()
{
    using S = TwoPlayerTableScreen;
    // Built once, on the first call, and shared by every table screen after that.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TwoPlayerTableScreen", &VuroViewController::vuroInterfaceTable())
              .outlet("chat0", &S::m_chat0).outlet("chat2", &S::m_chat2).outlet("chat4", &S::m_chat4)
              .outlet("lblName0", &S::m_lblName0).outlet("lblName2", &S::m_lblName2)
              .outlet("lblMoney0", &S::m_lblMoney0).outlet("lblMoney2", &S::m_lblMoney2)
              .outlet("ava0", &S::m_ava0).outlet("ava2", &S::m_ava2)
              .outlet("ok0", &S::m_ok0).outlet("ok2", &S::m_ok2)
              .outlet("btnSeat0", &S::m_btnSeat0).outlet("btnSeat2", &S::m_btnSeat2)
              .outlet("imgTimer0", &S::m_imgTimer0).outlet("imgTimer2", &S::m_imgTimer2)
              .outlet("lblQuotaTime0", &S::m_lblQuotaTime0).outlet("lblQuotaTime2", &S::m_lblQuotaTime2)
              .outlet("lblExit", &S::m_lblExit).outlet("lblChat", &S::m_lblChat)
              .outlet("btnStart", &S::m_btnStart).outlet("btnCuoc", &S::m_btnCuoc)
              .outlet("btnBet", &S::m_btnBet).outlet("btnLotto", &S::m_btnLotto)
              .outlet("iconMoney", &S::m_iconMoney).outlet("viewRight", &S::m_viewRight)
              .action("clickStartGame:", &S::clickStartGame)
              .action("doLeaveBoard:", &S::doLeaveBoard)
              .action("clickChatBoardOfMe:", &S::clickChatBoardOfMe)
              .action("clickViewPlayer:", &S::clickViewPlayer)
              .action("clickSetMoney", &S::clickSetMoney);
    return table;
}

std::shared_ptr<platform::ImageView> TwoPlayerTableScreen::chatBubble(int32_t bubble) const
{
    // Bubble numbers are not seat numbers: bubble 1, the opponent's, is m_chat2, and bubble 2, the
    // middle one, is m_chat4.
    switch (bubble) {
    case 0: return m_chat0;
    case 1: return m_chat2;
    case 2: return m_chat4;
    default: return nullptr;
    }
}

std::shared_ptr<platform::ViewController> TwoPlayerTableScreen::popup(const std::string& className) const
{
    return m_popups.get(className);
}

int32_t TwoPlayerTableScreen::myId() const
{
    // Without a user record the id is -1. As ownerID starts at 0, isMeOwner is then false on a
    // fresh table.
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kEmptySeat;
}

// --- view lifecycle ---

void TwoPlayerTableScreen::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // The chat popup made here also holds the chat lines, so chatHistory uses its own list until
    // this has run.
    createPopups();
    if (m_btnLotto)
        m_btnLotto->setTitle(tableText("VURO_Lotto"));
    // Bubbles stay out of sight until placeBubble has text for one.
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = chatBubble(bubble))
            chat->setHidden(true);
    }
}

void TwoPlayerTableScreen::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    if (m_lblExit)
        m_lblExit->setText(tableText("VURO_exitBoard"));
    if (m_lblChat)
        m_lblChat->setText(tableText("VURO_chat"));
    placeStakeOnAppear();
    // Matches neither blink picture, so the next blink step shows the first.
    m_start.setPictureName("buton_chuc_nang.png");
}

void TwoPlayerTableScreen::viewWillDisappear(bool animated)
{
    // Leaving the screen drops what belongs to this visit: the chat lines, the blink and the gifts
    // of everyone seated. The blink starts again through setKindOfStart or setOwnerWithNewOwner.
    chatHistory().clear();
    m_start.stopBlink();
    for (const auto& player : players()) {
        if (player)
            m_gifts.erase(*player);
    }
    VuroViewController::viewWillDisappear(animated);
}

void TwoPlayerTableScreen::createPopups()
{
    // The table popups belong to another part of the client; a class that is not
    // built yet logs its name once and its button does nothing.
    m_popups.make({ "PlayerDetailView", "boardChat", "menuPlayer", "menuGift", "menuCuoc", "menuPassword", "menuMoiBan" });
}

// --- seats ---

void TwoPlayerTableScreen::setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players)
{
    // Seats a fresh list of players and brings the whole table to its state between games. The old
    // players' gifts must go first, while players() still returns the old list; after setPlayers
    // those entries can no longer be reached from here.
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    for (const auto& player : this->players()) {
        if (player)
            m_gifts.erase(*player);
    }
    m_roomID.store(roomId);
    m_boardID.store(boardId);
    m_dmoney.store(money);
    m_seats.setPlayers(std::move(players));
    // A join (a second reply too) seats the players between games: no turn,
    // no clock, whatever ran before it.
    m_round.end();
    TwoPlayerDrawResign::closeQuestions();
    // The owner goes in before the stake, because setMoney asks isMeOwner whether to turn the
    // start button to "ready".
    setOwnerWithNewOwner(ownerId);
    setMoney(money);
    m_round.showQuotaLabels(false);
    // False means the user is not in the list. That is only logged, and the table is still reset
    // below.
    const bool listed = m_seats.seatEveryone();
    // The new entries are cleared too, so someone who was in the old list as well starts without
    // gifts.
    for (const auto& player : this->players()) {
        if (player)
            m_gifts.erase(*player);
    }
    if (!listed)
        platform::Log::format("joined table %d/%d does not list user %d", roomId, boardId, myId());
    // Needs the new owner in place: it picks the start button's kind and the right column by
    // isMeOwner.
    resetView(false);
    if (isInBoard())
        setInvatingOnChair();
    else
        unSetInvatingOnChair();
}

TableSeats::Seat TwoPlayerTableScreen::seatWidgets(int32_t seat) const
{
    // There are two sets of widgets, for seats 0 and 2, so any number other than 0 gets the
    // opponent's.
    return { seat == 0 ? m_ava0 : m_ava2, okMark(seat), lblName(seat), lblMoney(seat), btnSeat(seat) };
}

void TwoPlayerTableScreen::unsetSeatInfoWithSeat(int32_t seat) { m_seats.clear(seat); }

void TwoPlayerTableScreen::setOwnerWithNewOwner(int32_t ownerId)
{
    // Stores the owner and marks his entry ready, as he starts the game instead of pressing
    // "ready". An id that is not in the list changes no entry.
    setOwnerID(ownerId);
    for (const auto& player : players()) {
        if (player && player->IDDB() == ownerId) {
            player->setIsReady(true);
            break;
        }
    }
    restartBlink();
}

void TwoPlayerTableScreen::setMoney(int32_t stake)
{
    // A new stake takes back everyone's readiness, so each player has to agree to the new amount.
    // A guest's button returns to "ready"; the owner's button is left as it is.
    Util::callRung();
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    m_dmoney.store(stake);
    m_stake.showStake(stake);
    for (const auto& player : players()) {
        if (player)
            player->setIsReady(false);
    }
    if (!isMeOwner())
        setKindOfStart(kReady);
}

void TwoPlayerTableScreen::resetReady()
{
    // Unlike setMoney, this draws the seats again after clearing the flags, so the ready marks
    // follow at once.
    for (const auto& player : players()) {
        if (player)
            player->setIsReady(false);
    }
    redrawSeats();
}

void TwoPlayerTableScreen::setReadyWithId(int32_t userId, bool isReady)
{
    Util::callRung();
    PlaySound::playSoundWithSource(isReady ? Resources::getInstance().com_ready : Resources::getInstance().com_no_ready);
    // An empty seat's entry (id -1) is found like any other and takes the flag.
    auto player = getPlayerWithID(userId);
    // Someone not at the table has no entry to hold the flag: the opponent's
    // seat would be redrawn with no one in it.
    if (!player) {
        platform::Log::format("ready of user %d, who is not seated, ignored", userId);
        return;
    }
    player->setIsReady(isReady);
    // The user's readiness is kept twice, in the table's entry and in the account's record, which
    // doLeaveBoard reads, so both change together. The button then leaves "please wait": ready
    // offers "cancel", not ready offers "ready". Any other seated player is drawn at seat 2.
    if (userId == myId()) {
        if (auto me = UIController::myInfo())
            me->setIsReady(isReady);
        setSeatInfoWithSeat(0, player);
        setKindOfStart(isReady ? kCancel : kReady);
    } else {
        setSeatInfoWithSeat(2, player);
    }
}

void TwoPlayerTableScreen::setAtSeat(int32_t index, std::shared_ptr<ChessPlayer> player) { m_seats.join(index, player); }

void TwoPlayerTableScreen::playerLeaveWithId(int32_t userId)
{
    // The steps run in order: end a running game, empty the seat, then clear the board. Closing
    // needs the leaver still seated, since it goes through the entries and draws both seats. The
    // test against -1 matters because an empty seat's entry would be found by that id.
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    // No game goes on with one player: one the opponent leaves (a kick during
    // the game among others) ends as when he quits, before his seat and the
    // board are cleared.
    if (isInBoard() && userId != myId() && userId != kEmptySeat && getPlayerWithID(userId))
        closeBoardWithInfo(tableText("VURO_opponentQuit"));
    // The callback takes the leaver's gifts off the table as his entry is given up.
    m_seats.leave(userId, [this](Player& player) { m_gifts.erase(player); });
    // The player who stays gets the column with password and invite, whoever owned the table
    // before.
    createRightButtonsWithKindOf(kOwnerIdle);
    // Clears the board but leaves the start button alone, so the "continue" that
    // closeBoardWithInfo set stays.
    resetView(true);
    if (isInBoard())
        setInvatingOnChair();
    else
        unSetInvatingOnChair();
}

std::string TwoPlayerTableScreen::findNameWithId(int32_t userId) const
{
    auto player = getPlayerWithID(userId);
    return player ? player->name() : std::string {};
}

// --- the start button ---

void TwoPlayerTableScreen::setKindOfStart(int32_t kind)
{
    // Maps a StartKind to the button's title and look, then sets its font and whether it takes
    // taps. A number outside the known kinds falls to "please wait". Without the button only the
    // blink is restarted.
    if (m_btnStart) {
        std::string title;
        StartButton::Kind shown = StartButton::Kind::PleaseWait;
        switch (kind) {
        case kStart: title = upperCased(tableText("VURO_start")), shown = StartButton::Kind::Start; break;
        case kReady: title = upperCased(tableText("VURO_ready")), shown = StartButton::Kind::Ready; break;
        case kCancel: title = upperCased(tableText("VURO_cancel")), shown = StartButton::Kind::Unready; break;
        case kContinue: title = upperCased(tableText("VURO_continuee")), shown = StartButton::Kind::Continue; break;
        // This title is made from the current stake, so dmoney must be stored before the kind is
        // set.
        case kStake: title = TwoPlayerStakeButton::startTitle(dmoney()), shown = StartButton::Kind::Stake; break;
        default: title = tableText("VURO_pleaseWait"); break;
        }
        m_start.show(shown, title, kind);
        m_btnStart->titleLabel().setFont(
            kind == kStake ? platform::Font::boldSystemFont(11) : platform::Font::systemFont(15));
        // Stake and "please wait" take no taps. That keeps a second request from going out while
        // doStartGame or doReady waits for its answer.
        m_btnStart->setUserInteractionEnabled(shown != StartButton::Kind::Stake && shown != StartButton::Kind::PleaseWait);
    }
    restartBlink();
}

void TwoPlayerTableScreen::clickStartGame(platform::Control&)
{
    // The three steps a tap can lead to: the owner's start, the guest's ready, and after a game a
    // full reset that brings back "start" or "ready".
    if (m_btnStart)
        m_start.tap(isMeOwner(), { [this] { doStartGame(); }, [this] { doReady(); }, [this] { resetView(false); } });
}

void TwoPlayerTableScreen::doStartGame()
{
    // Starts only with a full table where everyone else is ready; otherwise the tap does nothing
    // and says nothing. The user's own flag is skipped, so the owner never has to be ready.
    const int32_t me = myId();
    for (const auto& player : players()) {
        if (!player || player->IDDB() == kEmptySeat)
            return;
        if (player->IDDB() != me && !player->isReady())
            return;
    }
    auto myInfo = UIController::myInfo();
    // Money equal to the stake is enough: with a stake of 500, 500 passes and 499 brings up the
    // dialog.
    if (!myInfo || dmoney() > myInfo->money()) {
        UIController::startOKDlg(tableText("VURO_youCantStartLessMoney"));
        return;
    }
    sendStartRequest();
    // Holds the button until the game's start, or another change of kind, replaces it.
    setKindOfStart(kPleaseWait);
    // The bet button slides aside for the game and resetView brings it back to (240, 160). The
    // completion step holds its own pointer to the button, so it does not need the screen.
    if (m_btnBet) {
        platform::AnimationOptions options;
        platform::View::animateWithDuration(0.5, options, [this] { m_btnBet->setCenter({ 60, 135 }); },
            [bet = m_btnBet](bool) { bet->setEnabled(false); });
    }
}

void TwoPlayerTableScreen::sendStartRequest() { performIntent("start", m_tableIntents.onStart); }

void TwoPlayerTableScreen::doReady()
{
    // No result means there is nothing to ask for now. Otherwise the value behind it is the ready
    // state to request, and it may be false to take readiness back.
    const auto ready = ReadyRequest::next(isInBoard(), myEntry().get(), dmoney(), "VURO_youCantReadyLessMoney");
    if (!ready)
        return;
    performIntent("ready", m_tableIntents.onReady, *ready);
    // The ready flag is not touched here; it changes when setReadyWithId brings the answer.
    setKindOfStart(kPleaseWait);
}

void TwoPlayerTableScreen::resetView(bool keepControls)
{
    // Chat still waiting to be shown is dropped, then the game empties its board. With
    // keepControls false the start button and right column also return to the owner's or guest's
    // idle kind and both turn rings are hidden; with true these stay as they are.
    m_bubbles.clearPending();
    clearBoard();
    if (!keepControls) {
        setKindOfStart(isMeOwner() ? kStart : kReady);
        createRightButtonsWithKindOf(isMeOwner() ? kOwnerIdle : kGuestIdle);
        for (int32_t seat : { 0, 2 }) {
            if (auto timer = imgTimer(seat))
                timer->setHidden(true);
        }
    }
    if (m_btnBet) {
        platform::View::animateWithDuration(0.5, [this] { m_btnBet->setCenter({ 240, 160 }); },
            [bet = m_btnBet](bool) { bet->setEnabled(false); });
    }
}

void TwoPlayerTableScreen::doLeaveBoard(platform::Control&)
{
    // Leaves at once when no game runs and the user is either the owner or not ready. A guest who
    // has said "ready", and anyone during a game, is asked first. With no user record the user
    // counts as not ready.
    auto me = UIController::myInfo();
    const bool ready = me && me->isReady();
    if (!isInBoard() && (!ready || isMeOwner())) {
        performIntent("leave", m_tableIntents.onLeave);
        TableLeave::showWindowTitle(false);
        // A game can choose a plain step back instead of handing the grid its room again.
        if (setsGridRoomOnLeave())
            TableLeave::backToGrid(navigationController());
        else if (auto* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    TableLeave::askToLeave();
}

// --- the game ---

void TwoPlayerTableScreen::startWithMoveFirst(int32_t firstMoverId, int32_t eventInterval)
{
    Util::callRung();
    // Sets the first turn and the seconds per turn, and tells whether the user moves first, which
    // decides the column below. turnSecondsOf lets a game that sends milliseconds convert them.
    const bool userFirst = m_round.begin(firstMoverId, turnSecondsOf(eventInterval));
    // An offer or resignation left over from the last game must not carry into this one.
    setIsDrawing(false);
    setIsLosing(false);
    createRightButtonsWithKindOf(userFirst ? kFirstMover : kSecondMover);
    if (m_iconMoney)
        m_iconMoney->setHidden(true);
    // The board is set up before the round is run, so the clock does not start on an unprepared
    // board.
    prepareBoardForGame(firstMoverId);
    // The ready marks mean nothing once the game is on; redrawSeats at its end draws the seats
    // afresh.
    for (int32_t seat : { 0, 2 }) {
        if (auto mark = okMark(seat))
            mark->setHidden(true);
    }
    m_round.run();
    // Comes after the round has started because the stake button's place depends on isInBoard.
    animationForButtonCuoc();
    if (m_btnLotto)
        m_btnLotto->setHidden(!showsLottoDuringGame());
}

void TwoPlayerTableScreen::moveWithWho(int32_t moverId, int32_t from, int32_t to, int32_t nextMoverId)
{
    // A move that comes after the game's end (or before the next start) has no
    // game to go into: the board may already be cleared.
    if (!isInBoard()) {
        platform::Log::format("move of user %d from %d to %d while no game runs; ignored", moverId, from, to);
        return;
    }
    // The turn passes before the move is drawn, so a board hook that asks turn() gets the next
    // mover, not the one who just moved.
    m_round.pass(nextMoverId);
    playReportedMove(moverId, from, to, nextMoverId);
    // -1 becomes null here instead of being looked up, since getPlayerWithID(-1) would return an
    // empty seat's entry as if it were a player.
    nextMoverChanged(nextMoverId == kEmptySeat ? nullptr : getPlayerWithID(nextMoverId));
}

void TwoPlayerTableScreen::closeBoardWithInfo(const std::string& text)
{
    // Ending the round comes first because later steps ask isInBoard: the stake button moves to
    // its place between games, and the closing words are set clear of it.
    m_round.end();
    setIsDrawing(false);
    setIsLosing(false);
    setKindOfStart(kContinue);
    if (m_iconMoney)
        m_iconMoney->setHidden(false);
    // Everyone has to get ready again for the next game. The flags are cleared in the entries and
    // in the account's record before the seats are drawn from them.
    for (const auto& player : players()) {
        if (player)
            player->setIsReady(false);
    }
    if (auto me = UIController::myInfo())
        me->setIsReady(false);
    redrawSeats();
    createRightButtonsWithKindOf(isMeOwner() ? kOwnerIdle : kGuestIdle);
    // The closing words go straight to the middle bubble and are not kept in the chat history.
    showChatWithSeat(2, text);
    animationForButtonCuoc();
    // The reverse of the start: with showsLottoDuringGame false, the lottery button was hidden for
    // the game and shows again now.
    if (m_btnLotto)
        m_btnLotto->setHidden(showsLottoDuringGame());
}

void TwoPlayerTableScreen::showTurnTime(const std::string& time) { m_start.showClock(time); }

void TwoPlayerTableScreen::setIsDrawing(bool drawing) { m_drawResign.setDrawing(drawing); }

std::string TwoPlayerTableScreen::drawButtonTitle() const
{
    // Empty when there is no draw button or it has no title.
    return m_btnDraw ? m_btnDraw->currentTitle().value_or(std::string {}) : std::string {};
}

std::string TwoPlayerTableScreen::resignButtonTitle() const
{
    return m_btnLose ? m_btnLose->currentTitle().value_or(std::string {}) : std::string {};
}

void TwoPlayerTableScreen::setDrawButtonTitle(const std::string& title)
{
    if (m_btnDraw)
        m_btnDraw->setTitle(title);
}

void TwoPlayerTableScreen::setResignButtonTitle(const std::string& title)
{
    if (m_btnLose)
        m_btnLose->setTitle(title);
}

void TwoPlayerTableScreen::answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool accept)
{
    m_drawResign.answerDraw(roomId, boardId, accept);
}

void TwoPlayerTableScreen::requestLoseWithRoomId(int8_t roomId, int8_t boardId) { m_drawResign.resign(roomId, boardId); }


// --- right column and stake button ---

void TwoPlayerTableScreen::createRightButtonsWithKindOf(int32_t kind)
{
    // The kind is remembered even without a column view, so columnKind stays right.
    m_columnKind = kind;
    if (!m_viewRight)
        return;
    // The column is rebuilt from nothing each time. Row 0, the top-up, is in every kind; a guest
    // between games gets that row alone, the owner adds password and invite, and a running game
    // adds resign and draw.
    m_viewRight->removeAllSubviews();
    addColumnRow(0, "button-dat-cuoc.png", "VURO_napZel", 0, &TwoPlayerTableScreen::napZel, nullptr);
    if (kind == kOwnerIdle) {
        addColumnRow(1, "button-pass.png", "VURO_dat_pass", 0, &TwoPlayerTableScreen::clickSetPass, nullptr);
        addColumnRow(2, "button-moi-choi.png", "VURO_invite", 0, &TwoPlayerTableScreen::clickInvite, nullptr);
    } else if (kind == kFirstMover || kind == kSecondMover) {
        addColumnRow(1, "button-xin-thua.png", "VURO_pleaseLose", 0, &TwoPlayerTableScreen::clickLose, &m_btnLose);
        // The first mover's button starts 25 points from the column's left, the second mover's at
        // 0. Its pointer is kept so the title can change as offers come and go.
        addColumnRow(2, "button-xin-hoa.png", "VURO_pleaseDraw", kind == kFirstMover ? 25 : 0,
            &TwoPlayerTableScreen::clickDraw, &m_btnDraw);
    }
}

std::shared_ptr<platform::Label> TwoPlayerTableScreen::addColumnCaption(int32_t row, const char* captionKey)
{
    // Follows the exit caption's colour, or white when that label is missing.
    return TwoPlayerColumn::addCaption(
        *m_viewRight, row, tableText(captionKey), m_lblExit ? m_lblExit->textColor() : platform::Color::white());
}

void TwoPlayerTableScreen::addColumnRow(int32_t row, const char* picture, const char* captionKey, int32_t buttonX,
    void (TwoPlayerTableScreen::*action)(), std::shared_ptr<platform::Button>* keep)
{
    TwoPlayerColumn::addPicture(*m_viewRight, row, tablePicture(picture));
    addColumnCaption(row, captionKey);
    // Added after the picture and caption so that it lies over both and takes the taps of the
    // whole row.
    auto button = TwoPlayerColumn::addButton(*m_viewRight, columnButtonFrame(row, buttonX), *this, captionKey,
        [this, action] { (this->*action)(); });
    // Only resign and draw are kept, and they carry a title of their own beside the picture. Its
    // room runs from the column's left edge to the screen's right edge: a column starting at 380
    // on a screen 480 wide leaves 100 points.
    if (keep) {
        const double columnLeft = m_viewRight->convertPointTo({ 0, 0 }, &view()).x;
        TwoPlayerColumn::setTitleBesidePicture(*button, view().bounds().size.width - columnLeft);
        *keep = button;
    }
}

void TwoPlayerTableScreen::presentPopup(const std::string& className)
{
    auto shown = popup(className);
    // Called for the log line it writes about a class that is not built; the answer is not used.
    if (!shown)
        ScreenRegistry::isBuilt(className);
    TablePopups::open(shown, tableView());
}

void TwoPlayerTableScreen::clickSetMoney()
{
    // Only the owner sets the stake, and not while a game runs on it.
    if (isMeOwner() && !isInBoard())
        presentPopup("menuCuoc");
}

void TwoPlayerTableScreen::clickSetPass() { presentPopup("menuPassword"); }
void TwoPlayerTableScreen::clickInvite() { presentPopup("menuMoiBan"); }
void TwoPlayerTableScreen::clickChatBoardOfMe(platform::Control&) { presentPopup("boardChat"); }
void TwoPlayerTableScreen::showGiftView() { presentPopup("menuGift"); }

// The sender's tag is taken as its seat number, so the seat buttons' tags must be 0 and 2.
void TwoPlayerTableScreen::clickViewPlayer(platform::Control& sender) { m_seatTaps.tap(sender.tag()); }

void TwoPlayerTableScreen::setInvatingOnChair()
{
    auto opponent = opponentEntry();
    // No entry at all and an entry with id -1 both count as an empty seat.
    const bool empty = !opponent || opponent->IDDB() == kEmptySeat;
    if (m_btnSeat2) {
        const std::string invite = empty ? tableText("VURO_invite") : std::string {};
        m_btnSeat2->setTitle(invite);
        // A tap on the seat invites only while the button shows the words, so with an empty text
        // it opens the player's card instead.
        m_opponentSeatInvites = !invite.empty();
    }
}

void TwoPlayerTableScreen::unSetInvatingOnChair()
{
    // Takes the title off both seat buttons, so a tap on the opponent's seat no longer invites.
    for (int32_t seat : { 0, 2 }) {
        if (auto button = btnSeat(seat))
            button->setTitle(std::string {});
    }
    if (m_btnSeat2)
        m_opponentSeatInvites = false;
}

// --- chat ---

void TwoPlayerTableScreen::onChatFromMeWithText(const std::string& text)
{
    // Hands over two steps, sending the line and showing it. The user's own line is shown by the
    // same method as received ones and so lands in bubble 0.
    TableChatLog::sendMine(text, [this](const std::string& line) { performIntent("chat", m_tableIntents.onChat, line); },
        [this](int32_t userId, const std::string& name, const std::string& line) { onChatFromWithId(userId, name, line); });
}

bool TwoPlayerTableScreen::onChatFromWithId(int32_t userId, const std::string&, const std::string& text)
{
    // A sender who is not at the table speaks in the middle bubble. The name passed in is ignored,
    // as addChatLine looks it up by id.
    int32_t bubble = 2;
    if (userId == myId())
        bubble = 0;
    else if (getPlayerWithID(userId))
        bubble = 1;
    addChatLine(bubble, userId, text);
    return true;
}

bool TwoPlayerTableScreen::onChatWithFromId(int32_t userId, const std::string&, const std::string& text)
{
    // Differs from onChatFromWithId for someone not seated: id 77 goes to the opponent's bubble
    // here and to the middle one there. Ids below 1 are tested first, so they go to the middle
    // even when myId is -1.
    addChatLine(userId < 1 ? 2 : (userId == myId() ? 0 : 1), userId, text);
    return true;
}

// The lines live in the chat popup, which lists them; without one the table
// keeps them itself.
std::vector<Chat>& TwoPlayerTableScreen::chatHistory() const
{
    // The list belongs to the popup, so the reference returned is good only while the table keeps
    // that popup.
    if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(popup("boardChat")))
        return chat->historyChat();
    return m_historyChat;
}

void TwoPlayerTableScreen::addChatLine(int32_t bubble, int32_t userId, const std::string& text)
{
    // The line is shown at once or queued by the bubbles, and recorded either way. The name is
    // taken from the seats, so someone not seated is recorded with an empty one.
    showChatWithSeat(bubble, text);
    TableChatLog::record(chatHistory(), userId, findNameWithId(userId), text);
}

std::shared_ptr<const platform::Image> TwoPlayerTableScreen::tablePicture(std::string_view name) const
{
    return platform::Image::namedOrStandIn(pictureNamed(name));
}

void TwoPlayerTableScreen::showChatWithSeat(int32_t bubble, const std::string& text) { m_bubbles.add(bubble, text); }

double TwoPlayerTableScreen::placeBubble(int32_t bubble, const std::string& text)
{
    // Called by the bubbles when a line's turn comes. The text's width decides the bubble's frame,
    // so it is measured before the place is chosen; the result is how long the bubble stays, 3
    // seconds.
    auto chat = chatBubble(bubble);
    TwoPlayerBubbleLook::draw(*chat, bubble, text, bubblePlace(bubble, TwoPlayerBubbleLook::textWidth(text)),
        [this](std::string_view name) { return tablePicture(name); });
    // Gifts share this view and may have been added later, so the bubble is raised above them.
    tableView().bringSubviewToFront(*chat);
    chat->setHidden(false);
    return kBubbleSeconds;
}

TwoPlayerTableScreen::BubblePlace TwoPlayerTableScreen::bubblePlace(int32_t bubble, double w) const
{
    BubblePlace place = TwoPlayerBubbleLook::placeFor(bubble, w);
    // Between games the stake plank rests in the board's middle, where the
    // notice (the end of a game's words) would hide it.
    if (bubble == 2 && !isInBoard())
        place.frame = TwoPlayerBubbleLook::noticeClearOf(place.frame, stakeButtonLook(StakeState::Idle).frame);
    return place;
}

platform::Rect TwoPlayerTableScreen::columnButtonFrame(int32_t row, int32_t x) const
{
    return { static_cast<double>(x), TwoPlayerColumn::rowTop(row), 80, 50 };
}

platform::Point TwoPlayerTableScreen::giftSlot(bool mine, double slot) const { return TwoPlayerGifts::slotBesideSeat(mine, slot); }

platform::Point TwoPlayerTableScreen::giftStart(bool fromMe) const { return TwoPlayerGifts::startBesideSeat(fromMe); }

void TwoPlayerTableScreen::onBuzzWithContent(const std::string& text)
{
    // A buzz is shown in the middle bubble but, unlike chat, is not added to the history.
    Util::callRung();
    showChatWithSeat(2, text);
}

// --- player card, gifts, money ---

void TwoPlayerTableScreen::onRequestDetail(const PlayerCard& card)
{
    const std::string name(PlayerDetailPopup::kScreenClass);
    presentPopup(name);
    // Filled after it appears, which empties its labels.
    if (auto detail = std::dynamic_pointer_cast<PlayerDetailPopup>(popup(name)))
        detail->updateViewWithData(card);
}

void TwoPlayerTableScreen::onShowListGift(std::vector<CategoryShopInfo> categories)
{
    // Without the gift popup there is nowhere to list the categories, and the answer is dropped.
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(popup("menuGift")))
        gifts->drawCategoryMenuWithCategoryList(std::move(categories));
}

void TwoPlayerTableScreen::onShowItemsWithGift(ItemsOfCategory items)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(popup("menuGift")))
        gifts->onShowItemsWithGift(std::move(items));
}

void TwoPlayerTableScreen::onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    m_gifts.show(itemId, fromUserId, toUserId);
}

// The id is not looked at: the amount goes to the label of seat 0, so this is for the user's own
// money.
void TwoPlayerTableScreen::updateMoneyWithUserId(int32_t, int64_t money) { MoneyLabel::show(m_lblMoney0, money); }
