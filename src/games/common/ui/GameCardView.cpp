/*
 * Runs the screen the card tables share: player records stay in server order in m_players, m_seats
 * maps the display seats onto them, and the outlets are looked up by display seat. Helpers for the
 * turn, start button, bubbles, gifts, seat marks and readiness reach this state through callbacks
 * given in the constructor. On a join, setupPlayersWithRoom stores the records and owner before
 * resetSeat paints them. Whether the game has ended then decides about invitations, ready changes,
 * stakes and leaving. The user's requests go out through m_tableIntents.
 */
#include "games/common/ui/GameCardView.h"

#include "app/GameRegistry.h"
#include "app/ScreenRegistry.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/PlayerDetailPopup.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/ui/CardView.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/ReadyRequest.h"
#include "games/common/ui/TableChatLog.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/TableGiftPopup.h"
#include "games/common/ui/TableIntent.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/CardTableSpots.h"
#include "games/common/ui/TableLeave.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The same -1 marks an emptied chair's record and is what myId() returns without user info. A bare
// comparison of ids can therefore match a chair with nobody in it, which is why several methods
// below test for it first.
constexpr int32_t kEmptySeat = -1;

// The row under the hand for the user's avatar, name, money and buttons.
constexpr int32_t kOwnSeatRowPhone = 32;
constexpr int32_t kOwnSeatRowTablet = 40;

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

int32_t myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kEmptySeat;
}

// The outlet of seat or bubble `index`, none outside the row.
template <class View, size_t N>
std::shared_ptr<View> outletAt(const std::array<std::shared_ptr<View>, N>& row, int32_t index)
{
    // Callers build the row from the current outlets at each call, so an index out of range and an
    // outlet that is not connected both come back as null. With four views, 3 gives the last one,
    // and 4 or -1 gives null.
    return index >= 0 && index < static_cast<int32_t>(N) ? row[static_cast<size_t>(index)] : nullptr;
}

} // namespace

// The callbacks capture this and look up records, owner and outlets when they are called, so a
// helper sees a replaced player list without being told. They must not run before the constructor
// ends, because members declared later are not built yet.
GameCardView::GameCardView(std::string interfaceName)
    : VuroViewController(std::move(interfaceName))
    , m_turn({ [this] { return interval(); }, [this](int32_t userId) { return getSeatFromID(userId); },
          [this] { return barCentreWithoutSeat(); }, [this] { return beginClockTick(); }, [this] { turnTimeRanOut(); },
          [this] { return skipsWhenTimeRunsOut(); }, [this] { skipWhenTimeRanOut(); },
          [this](int32_t seat) { return turnBarFrame(seat); } })
    , m_start(m_btnStart, { [](std::string_view name) { return platform::Image::namedOrStandIn(name); }, true })
    , m_bubbleLayout({ [this]() -> platform::View& { return view(); },
          [this](int32_t bubble) { return chatBubble(bubble); }, [this] { return centresOwnBubbleText(); } })
    , m_bubbles(kBubbles,
          { [this](int32_t bubble) { return chatBubble(bubble); },
              [this](int32_t bubble, const std::string& text) { return drawBubble(bubble, text); }, true })
    , m_seatMarks({ [this](int32_t seat) { return playerAtSeat(seat); },
          [this](int32_t seat) { return SeatRotation::isOccupied(m_players, m_seats, seat); },
          [this](int32_t seat) { return okMark(seat); }, [this](int32_t seat) { return btnSeat(seat); },
          [this] { return ownerID(); } })
    , m_gifts({ [this]() -> platform::View& { return view(); }, [this](int32_t userId) { return playerWithId(userId); },
          [this](int32_t userId) { return getSeatFromID(userId); },
          [this](int32_t userId) { return getPlayerNameFromID(userId); },
          [this](int32_t seat, int k) { return giftSlot(seat, k); } })
    , m_seatTaps({ [this](int32_t seat) { return m_seatMarks.invites(seat); },
          [this](int32_t seat) { return playerAtSeat(seat); },
          [this](std::shared_ptr<Player> player) { m_currentControlPlayer = std::move(player); },
          [this](const std::string& className) { openPopup(className); } })
    , m_readiness({ [this]() -> const PlayerList& { return m_players; },
          [this](int32_t seat) { return playerAtSeat(seat); }, [this](int32_t seat) { return okMark(seat); },
          [this] { return ownerID(); }, [this](int32_t kind) { setKindOfStart(kind); },
          [this] {
              // Menu 1 is the owner's and offers the start; menu 2 is for the other players and
              // offers ready or unready. While a game runs the button is left alone.
              if (isGameEnd())
                  createBottomMenu(isMeOwner() ? 1 : 2);
          },
          [this] { showOKImageWithMode(2); } })
{
}

GameCardView::~GameCardView() = default;

const platform::InterfaceTable& GameCardView::gameCardInterfaceTable()
{
    // Built on the first call, shared by all tables and chained to the base screen's table. The
    // strings are the names by which outlets and actions are bound, so they must stay as the
    // layouts spell them even if a member is renamed.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("GameCardView", &VuroViewController::vuroInterfaceTable())
              .outlet("ava0", &GameCardView::m_ava0).outlet("ava1", &GameCardView::m_ava1)
              .outlet("ava2", &GameCardView::m_ava2).outlet("ava3", &GameCardView::m_ava3)
              .outlet("ok0", &GameCardView::m_ok0).outlet("ok1", &GameCardView::m_ok1)
              .outlet("ok2", &GameCardView::m_ok2).outlet("ok3", &GameCardView::m_ok3)
              .outlet("imgPosition1", &GameCardView::m_imgPosition1)
              .outlet("imgPosition2", &GameCardView::m_imgPosition2)
              .outlet("imgPosition3", &GameCardView::m_imgPosition3)
              .outlet("imgPosition4", &GameCardView::m_imgPosition4)
              .outlet("lblName0", &GameCardView::m_lblName0).outlet("lblName1", &GameCardView::m_lblName1)
              .outlet("lblName2", &GameCardView::m_lblName2).outlet("lblName3", &GameCardView::m_lblName3)
              .outlet("lblMoney0", &GameCardView::m_lblMoney0).outlet("lblMoney1", &GameCardView::m_lblMoney1)
              .outlet("lblMoney2", &GameCardView::m_lblMoney2).outlet("lblMoney3", &GameCardView::m_lblMoney3)
              .outlet("btnInfo0", &GameCardView::m_btnInfo0).outlet("btnInfo1", &GameCardView::m_btnInfo1)
              .outlet("btnInfo2", &GameCardView::m_btnInfo2).outlet("btnInfo3", &GameCardView::m_btnInfo3)
              .outlet("btnSeat0", &GameCardView::m_btnSeat0).outlet("btnSeat1", &GameCardView::m_btnSeat1)
              .outlet("btnSeat2", &GameCardView::m_btnSeat2).outlet("btnSeat3", &GameCardView::m_btnSeat3)
              .outlet("chat0", &GameCardView::m_chat0).outlet("chat1", &GameCardView::m_chat1)
              .outlet("chat2", &GameCardView::m_chat2).outlet("chat3", &GameCardView::m_chat3)
              .outlet("chat4", &GameCardView::m_chat4)
              .outlet("btnStart", &GameCardView::m_btnStart).outlet("btnCuoc", &GameCardView::m_btnCuoc)
              .outlet("btnExit", &GameCardView::m_btnExit).outlet("btnAutoSelected", &GameCardView::m_btnAutoSelected)
              .outlet("btnNapZel", &GameCardView::m_btnNapZel).outlet("btnLotto", &GameCardView::m_btnLotto)
              .outlet("btnConfig", &GameCardView::m_btnConfig).outlet("btnInvite", &GameCardView::m_btnInvite)
              .outlet("btnChat", &GameCardView::m_btnChat).outlet("btnMail", &GameCardView::m_btnMail)
              .outlet("imgBoard", &GameCardView::m_imgBoard).outlet("imgMoney", &GameCardView::m_imgMoney)
              .outlet("bottomMenuView", &GameCardView::m_bottomMenuView)
              .action("clickStartGame", &GameCardView::clickStartGame)
              .action("clickLeaveBoard", &GameCardView::clickLeaveBoard)
              .action("clickAutomaticSelectedCards", &GameCardView::clickAutomaticSelectedCards)
              .action("showPlayerDetail:", &GameCardView::showPlayerDetail)
              .action("clickViewPlayerInfo:", &GameCardView::clickViewPlayerInfo)
              .action("clickInviting", &GameCardView::clickInviting)
              .action("clickChatBoardOfMe", &GameCardView::clickChatBoardOfMe)
              .action("clickConfig", &GameCardView::clickConfig)
              .action("clickMailBox", &GameCardView::clickMailBox)
              .action("showSetupCuoc:", &GameCardView::showSetupCuoc)
              .action("kickPlayer:", &GameCardView::kickPlayer);
    return table;
}

// --- outlets by seat ---

std::shared_ptr<platform::Button> GameCardView::btnSeat(int32_t seat) const
{
    return outletAt<platform::Button, 4>({ m_btnSeat0, m_btnSeat1, m_btnSeat2, m_btnSeat3 }, seat);
}

std::shared_ptr<platform::ImageView> GameCardView::okMark(int32_t seat) const
{
    return outletAt<platform::ImageView, 4>({ m_ok0, m_ok1, m_ok2, m_ok3 }, seat);
}

std::shared_ptr<platform::ImageView> GameCardView::imgPosition(int32_t place) const
{
    // Places count from 1, unlike the display seats: place 1 is index 0, place 4 is index 3, and
    // place 0 becomes -1 and gives null.
    return outletAt<platform::ImageView, 4>({ m_imgPosition1, m_imgPosition2, m_imgPosition3, m_imgPosition4 }, place - 1);
}

std::shared_ptr<platform::ImageView> GameCardView::ava(int32_t seat) const
{
    return outletAt<platform::ImageView, 4>({ m_ava0, m_ava1, m_ava2, m_ava3 }, seat);
}

std::shared_ptr<platform::Label> GameCardView::lblName(int32_t seat) const
{
    return outletAt<platform::Label, 4>({ m_lblName0, m_lblName1, m_lblName2, m_lblName3 }, seat);
}

std::shared_ptr<platform::Label> GameCardView::lblMoney(int32_t seat) const
{
    return outletAt<platform::Label, 4>({ m_lblMoney0, m_lblMoney1, m_lblMoney2, m_lblMoney3 }, seat);
}

std::shared_ptr<platform::ImageView> GameCardView::chatBubble(int32_t bubble) const
{
    // Bubbles 0 to 3 go with the display seats. The last one, index 4, belongs to no seat and
    // takes the lines from onBuzzWithContent.
    return outletAt<platform::ImageView, kBubbles>({ m_chat0, m_chat1, m_chat2, m_chat3, m_chat4 }, bubble);
}

ShellTraits GameCardView::shellTraits() const
{
    // The card tables share this class; the game they show is the current one.
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = UIController::gameType();
    return traits;
}

// --- view lifecycle ---

void GameCardView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    m_turn.clock().bar().create(view());
    // The height above the user's own row. On a phone with a screen height of 320 this is 320 - 32
    // = 288, on a tablet 40 is taken off instead.
    m_screenHeight = UIController::screenHeight() - (Util::isPad() ? kOwnSeatRowTablet : kOwnSeatRowPhone);
    // The popup names written out in the openPopup calls of this class are all in this list, so a
    // new popup has to be named in both places.
    m_popups.make({ "menuSetup", "menuCuoc", "menuSoNguoi", "menuPassword", "menuAuto", "PlayerDetailView", "menuMoiBan",
        "boardChat", "menuPlayer", "menuGift" });
    const std::pair<const std::shared_ptr<platform::Button>*, const char*> titles[] = {
        { &m_btnLotto, "VURO_Lotto" }, { &m_btnExit, "VURO_exitBoard" },
        { &m_btnAutoSelected, "VURO_option" }, { &m_btnNapZel, "VURO_napZel" } };
    // The array holds addresses of the outlet members, so the test below sees whether each one is
    // connected and skips a button the layout does not have.
    for (const auto& [button, key] : titles) {
        if (*button)
            (*button)->setTitle(text(key));
    }
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = chatBubble(bubble)) {
            chat->setHidden(true);
            // Taken while the bubble still stands where the layout put it, since bubbleHome()
            // hands this point out later, when the bubble may have been moved.
            m_bubbleHomes[static_cast<size_t>(bubble)] = chat->frame().origin;
        }
    }
}

void GameCardView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // Asked at each appearance, and used for both the picture and the button so that neither is
    // shown without the other.
    const bool stake = showsStake();
    if (m_imgMoney)
        m_imgMoney->setHidden(!stake);
    if (m_btnCuoc)
        m_btnCuoc->setHidden(!stake);
    m_start.setPictureName(StartButton::kBlinkPicture);
}

void GameCardView::viewWillDisappear(bool animated)
{
    // The history is kept by the popup rather than by the table, so it is emptied through the
    // popup. A dialog of another type, or none, is skipped.
    if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(chatDialog()))
        chat->historyChat().clear();
    m_start.stopBlink();
    // The gifts are cleared with the records still in m_players, because they are kept per player.
    m_gifts.clear(m_players);
    VuroViewController::viewWillDisappear(animated);
}

// --- seats ---

void GameCardView::resetView()
{
    // A notice that is running over the top bar is left to finish.
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (delegate && delegate->lblWindowTitle() && !delegate->lblWindowTitle()->isHidden())
        delegate->stopEvent();
    setIsStartGame(false);
    setIsGameEnd(true);
    CardTurn::closeSkipQuestion();
    // With the records gone and the seats set to -1 below, playerAtSeat finds nobody until the
    // next setupPlayersWithRoom. A late report about a player is then treated as one about
    // somebody who is not seated.
    m_players.clear();
    m_currentControlPlayer.reset();
    m_seats = { -1, -1, -1, -1 };
    m_bubbles.clearPending();
    for (int32_t seat = 0; seat <= 4; ++seat)
        unsetSeatInfoWithSeat(seat);
    m_turn.clock().clear();
    for (int32_t place = 1; place <= 4; ++place) {
        if (auto picture = imgPosition(place))
            picture->setImage(nullptr);
    }
    formatStakeButton(money());
    // The loop walks a copy of the list, because removeFromSuperview changes the view's own list
    // and would upset an iteration over it. Only the card views directly under the table are taken
    // off; everything else stays.
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardView>(subview))
            subview->removeFromSuperview();
    }
}

void GameCardView::setupPlayersWithRoom(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    setRoomId(roomId);
    setBoardId(boardId);
    setMoney(money);
    m_players = std::move(players);
    // This is the user's server seat, an index into m_players, and not a display seat. It must be
    // worked out again whenever the list is replaced.
    m_indexOfMe = SeatRotation::indexOf(m_players, myId());
    // A list without the user is only logged and the table is still set up. The later uses of
    // m_indexOfMe check its range before they index the list.
    if (m_indexOfMe == SeatRotation::kNone)
        platform::Log::format("joined table %d/%d does not list user %d", roomId, boardId, myId());
    // Comes after the new list is stored, because the readiness helper told of the owner reads
    // m_players through its callback and would otherwise see the last table's players.
    setOwnerWithNewOwner(ownerId);
    // The join event lays the seats out next. Before that it reports the stake
    // as the user's bet, at his seat of this table: the seats of the last
    // table (or none) would put it under another chair.
    m_seats = SeatRotation::seatsFor(m_players, myId(), movesLoneOpponentToTop());
    titleEmptyChairs();
}

void GameCardView::resetSeat()
{
    // All seats are cleared before the order changes. A player who moves from display seat 1 to 2
    // would otherwise leave his name and money behind at seat 1.
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat)
        unsetSeatInfoWithSeat(seat);
    m_seats = SeatRotation::seatsFor(m_players, myId(), movesLoneOpponentToTop());
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (SeatRotation::isOccupied(m_players, m_seats, seat))
            setSeatInfoWithSeat(seat, playerAtSeat(seat));
    }
    titleEmptyChairs();
    // Laid last, because a gift belongs to a player and its position comes from the display seat
    // he has in the new order.
    m_gifts.layAgain(m_players);
}

void GameCardView::titleEmptyChairs()
{
    // Chairs carry an invitation only between games; during a game the titles are removed.
    if (isGameEnd())
        setInvatingOnChair();
    else
        unSetInvatingOnChair();
}

void GameCardView::seatPlayersAtStart()
{
    // The plain rotation is kept beside the order really used, to find seats that are vacated when
    // a lone opponent is moved. If the rotation puts him at seat 1 and the table moves him to seat
    // 2, seat 2 is painted and seat 1 is cleared. A seat empty in both orders is not touched,
    // unlike in resetSeat, which clears them all.
    const auto rotated = SeatRotation::seatsFor(m_players, myId(), false);
    m_seats = SeatRotation::seatsFor(m_players, myId(), movesLoneOpponentToTop());
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (SeatRotation::isOccupied(m_players, m_seats, seat))
            setSeatInfoWithSeat(seat, playerAtSeat(seat));
        else if (SeatRotation::isOccupied(m_players, rotated, seat))
            unsetSeatInfoWithSeat(seat);
    }
}

void GameCardView::offerStartKindBetweenGames(int32_t kind)
{
    if (!isGameEnd())
        return;
    // The wait comes before the change, so the button keeps its present kind during the pause, and
    // a hidden button comes back already carrying the new one.
    platform::RunLoop::main().pause(kResetReadyPauseSeconds);
    setKindOfStart(kind);
    if (const auto& button = btnStart())
        button->setHidden(false);
}

TableSeats::Seat GameCardView::seatWidgets(int32_t seat) const
{
    return { ava(seat), okMark(seat), lblName(seat), lblMoney(seat),
        outletAt<platform::Button, 4>({ m_btnInfo0, m_btnInfo1, m_btnInfo2, m_btnInfo3 }, seat) };
}

const TableSeats::Look& GameCardView::seatLook()
{
    // One look serves both showing and clearing a seat, so the two cannot disagree about how a
    // seat is drawn. It holds no table's state and can be shared by all of them.
    static const TableSeats::Look look { [](std::string_view name) { return platform::Image::namedOrStandIn(name); },
        true, true, false };
    return look;
}

void GameCardView::setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player)
{
    // A null player returns here, before the clearing below, and so leaves the seat as it is. Use
    // unsetSeatInfoWithSeat to empty one.
    if (seat < 0 || seat >= SeatRotation::kDisplaySeats || !player)
        return;
    // Cleared first so that nothing of the previous occupant stays in a part the new player does
    // not fill.
    unsetSeatInfoWithSeat(seat);
    TableSeats::show(seatWidgets(seat), *player, ownerID(), seatLook());
}

void GameCardView::unsetSeatInfoWithSeat(int32_t seat)
{
    if (seat < 0 || seat >= SeatRotation::kDisplaySeats)
        return;
    TableSeats::clear(seatWidgets(seat), seatLook());
}

void GameCardView::setAtSeat(int32_t serverSeat, std::shared_ptr<Player> player)
{
    replaceRecordAtSeat(serverSeat, std::move(player));
}

bool GameCardView::replaceRecordAtSeat(int32_t serverSeat, std::shared_ptr<Player> player)
{
    // The seat is an index into m_players and not a display seat. After resetView the list is
    // empty, so every join is refused until a table is set up again. False tells the caller that
    // no record changed; on success the record is replaced but nothing is painted.
    if (serverSeat < 0 || serverSeat >= static_cast<int32_t>(m_players.size()) || !player) {
        platform::Log::format("join at seat %d of a table of %zu seats ignored", serverSeat, m_players.size());
        return false;
    }
    m_players[serverSeat] = std::move(player);
    return true;
}

void GameCardView::playerLeaveWithId(int32_t userId)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    if (auto player = playerWithId(userId)) {
        // The gifts are dropped while the record still carries the leaving player's id, which the
        // next line overwrites.
        m_gifts.forget(*player);
        // The record is emptied in place and not erased from the list. Erasing it would shift the
        // players behind it to other server seats and make both m_seats and m_indexOfMe point at
        // the wrong people.
        player->setIDDB(kEmptySeat);
        player->setName({});
        player->setExp(0);
        player->setIsReady(false);
    } else {
        platform::Log::format("user %d left, but is not seated", userId);
    }
    if (isGameEnd())
        setInvatingOnChair();
    else
        unSetInvatingOnChair();
}

void GameCardView::setReadyWithPlayerId(int32_t userId, bool isReady)
{
    // clickStartGame hides the button after a ready tap. It comes back here only when the
    // readiness helper answers true for the reported player.
    if (m_readiness.readyReported(userId, isReady) && m_btnStart)
        m_btnStart->setHidden(false);
}

void GameCardView::resetReady() { m_readiness.resetAll(); }

void GameCardView::setInvatingOnChair() { m_seatMarks.invite(text("VURO_invite")); }

void GameCardView::unSetInvatingOnChair() { m_seatMarks.clearInvitations(); }

void GameCardView::setHiddenButtonSeat(bool hidden) { m_seatMarks.hideButtonsOfTheSeated(hidden); }

int32_t GameCardView::getSeatFromID(int32_t userId) const
{
    // Searches by display seat and returns the lowest match. An id of -1 matches the first chair
    // whose record was emptied, so callers that may hold such an id should use seatOfPlayer.
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto player = playerAtSeat(seat);
        if (player && player->IDDB() == userId)
            return seat;
    }
    return -1;
}

int32_t GameCardView::seatOfPlayer(int32_t userId) const
{
    // Without this test, a search for -1 would return an empty chair instead of reporting that
    // nobody sits there.
    return userId == kEmptySeat ? -1 : getSeatFromID(userId);
}

std::optional<platform::Rect> GameCardView::seatFrameOfPlayer(int32_t userId) const
{
    const int32_t seat = seatOfPlayer(userId);
    if (seat < 0)
        return std::nullopt;
    // Stays without a value until a visible part is found, so a seat whose parts are all hidden
    // gives the same answer as a player who is not seated.
    std::optional<platform::Rect> frame;
    const std::shared_ptr<platform::View> parts[] = { btnSeat(seat), ava(seat), okMark(seat), lblName(seat), lblMoney(seat) };
    for (const auto& part : parts) {
        // The frames are joined as they are, which needs all the parts to lie in the same parent
        // view. An avatar of 40 by 40 at (0, 0) and a name of 60 by 10 at (0, 40) give 60 by 50 at
        // (0, 0).
        if (part && !part->isHidden())
            frame = frame ? frame->unionWith(part->frame()) : part->frame();
    }
    return frame;
}

std::string GameCardView::getPlayerNameFromID(int32_t userId) const
{
    auto player = playerWithId(userId);
    return player ? player->name() : std::string {};
}

std::shared_ptr<Player> GameCardView::playerAtSeat(int32_t seat) const
{
    return SeatRotation::playerAt(m_players, m_seats, seat);
}

std::shared_ptr<Player> GameCardView::playerWithId(int32_t userId) const
{
    return SeatRotation::playerWithId(m_players, userId);
}

// The first test keeps a missing user from counting as the owner when the owner id is -1 as well.
bool GameCardView::isMeOwner() const { return myId() != kEmptySeat && myId() == ownerID(); }

void GameCardView::showOKImageWithMode(int32_t mode) { m_seatMarks.showMarks(mode); }

void GameCardView::showPlayerDetail(platform::Control& seatButton)
{
    // The button's tag is its display seat. A sender that is not a button is ignored.
    if (dynamic_cast<platform::Button*>(&seatButton))
        m_seatTaps.tap(seatButton.tag());
}

void GameCardView::clickViewPlayerInfo(platform::Control& infoButton)
{
    // The user id is read from the button itself rather than worked out from a seat, and without
    // one nothing is requested.
    const auto userId = TableSeats::idOn(infoButton);
    if (!userId)
        return;
    performIntent("player info", m_tableIntents.onPlayerInfo, *userId);
    // The details shown by showPlayerInfoWithName include no avatar, so it is handed to the
    // dialog's class here, from the record the table already holds.
    for (const auto& player : m_players) {
        if (player && player->IDDB() == *userId)
            PlayerInfo::setAva(static_cast<int16_t>(player->avatar()));
    }
}

void GameCardView::showPlayerInfoWithName(
    const std::string& name, int64_t money, int32_t level, int32_t wins, int32_t losses, int32_t giveUps)
{
    if (m_playerInfoDialog)
        m_playerInfoDialog->loadInfoWithName(name, money, level, wins, losses, giveUps);
}

// --- owner, start and ready ---

void GameCardView::setOwnerWithNewOwner(int32_t ownerId)
{
    // Stored before the readiness helper is told, because that helper asks for ownerID() through
    // its callback and must not get the previous owner.
    setOwnerID(ownerId);
    m_readiness.ownerChanged(ownerId);
    restartBlink();
}

void GameCardView::createBottomMenu(int32_t menuKind)
{
    if (m_btnStart)
        m_btnStart->setHidden(false);
    if (menuKind == 1) {
        setKindOfStart(CardTableReadiness::kStart);
        return;
    }
    auto me = m_indexOfMe >= 0 && m_indexOfMe < static_cast<int32_t>(m_players.size()) ? m_players[m_indexOfMe] : nullptr;
    // A user who is already ready is offered to take it back. One who is not in the list has no
    // record and is treated as not ready.
    setKindOfStart(me && me->isReady() ? CardTableReadiness::kUnready : CardTableReadiness::kReady);
}

std::optional<std::string> GameCardView::startTitleForKind(int32_t kind) const { return CardTableReadiness::titleOf(kind); }

StartButton::Kind GameCardView::startRoleOfKind(int32_t kind) const { return CardTableReadiness::roleOf(kind); }

void GameCardView::setKindOfStart(int32_t kind)
{
    // A kind without a title leaves the button's role and text as they are, but the blinking is
    // restarted in either case.
    if (auto title = startTitleForKind(kind)) {
        m_start.show(startRoleOfKind(kind), *title, kind);
        if (m_btnStart)
            m_btnStart->titleLabel().setText(*title);
    }
    restartBlink();
}

void GameCardView::formatStakeButton(int32_t stake)
{
    if (m_btnCuoc)
        m_btnCuoc->setTitle(MoneyLabel::text(stake));
}

void GameCardView::setMoneyOnBoard(int32_t stake)
{
    resetCard(1);
    // The ready and start checks compare with the stored stake, so a changed stake
    // must be kept or a player could ready up against the old one.
    setMoney(stake);
    formatStakeButton(stake);
    m_readiness.stakeChanged();
}

void GameCardView::doReady()
{
    // The range test covers a user missing from the table's list, for whom the request is worked
    // out from a null record.
    const bool seated = m_indexOfMe >= 0 && m_indexOfMe < static_cast<int32_t>(m_players.size());
    const auto ready = ReadyRequest::next(disableReady(), seated ? m_players[m_indexOfMe].get() : nullptr, money(), "VURO_koDuTienCuoc");
    // Nothing is sent when no value comes back. The value itself, and not just its presence, is
    // what the intent carries.
    if (ready)
        performIntent("ready", m_tableIntents.onReady, *ready);
}

void GameCardView::clickStartGame()
{
    if (!m_btnStart)
        return;
    const auto ready = [this] {
        doReady();
        // Hidden after the tap so that a second one cannot send another request.
        // setReadyWithPlayerId shows the button again.
        m_btnStart->setHidden(true);
    };
    // All three actions are handed over with the owner flag, and the start button chooses between
    // them according to the role it is showing.
    m_start.tap(isMeOwner(), { [this] { doStartGame(); }, ready, [this] { resetCard(1); } });
}

void GameCardView::stopGame()
{
    // An open question about skipping has no turn left to skip once the game is over.
    CardTurn::closeSkipQuestion();
    m_turn.clock().stop();
    setIsStartGame(false);
    setIsGameEnd(true);
    // The owner counts as ready between games, the others do not until they ask for it.
    // clickLeaveBoard reads the same flag, so after a game the owner is asked before leaving while
    // another player can go at once.
    if (auto me = UIController::myInfo())
        me->setIsReady(isMeOwner());
}

// --- turn bar and clock ---

void GameCardView::skipWithRoomId(int8_t roomId, int8_t boardId)
{
    // This version sends nothing. Both a turn that runs out and a skip the user confirms end in
    // this call, so a table that allows skipping needs its own request here.
    platform::Log::format("no skip request on table %d/%d", roomId, boardId);
}

void GameCardView::skipWhenTimeRanOut()
{
    // A table the user has left may still be sliding away with its clock.
    if (!GameController::isOpenTableScreen(*this)) {
        platform::Log::format("turn time ran out on table %d/%d, which was left: no skip", roomId(), boardId());
        return;
    }
    skipWithRoomId(roomId(), boardId());
}

// --- chat ---

void GameCardView::showChatWithSeat(int32_t bubble, const std::string& line) { m_bubbles.add(bubble, line); }

void GameCardView::placeShownBubble(int32_t bubble)
{
    // Only a bubble on show is moved. A hidden one needs no move, since drawBubble places it
    // before its next line is drawn.
    if (auto chat = chatBubble(bubble); chat && !chat->isHidden())
        placeBubble(bubble);
}

platform::Point GameCardView::bubbleHome(int32_t bubble) const
{
    if (bubble < 0 || bubble >= kBubbles)
        return {};
    return m_bubbleHomes[static_cast<size_t>(bubble)];
}

double GameCardView::drawBubble(int32_t bubble, const std::string& line)
{
    placeBubble(bubble);
    m_bubbleLayout.draw(bubble, line);
    // The bubble list waits this long before it shows the lines that came meanwhile or hides the
    // bubble.
    return bubble == CardBubbleLayout::kSystemBubble ? kSystemBubbleSeconds : kSeatBubbleSeconds;
}

void GameCardView::showResultWithSeat(int32_t bubble, const std::string& line) { m_bubbles.replace(bubble, line); }

bool GameCardView::onChatFromWithId(int32_t userId, const std::string&, const std::string& line)
{
    // Returns true only if the sender has a display seat. For anyone else the line is neither
    // shown nor recorded, and the caller learns this from false.
    for (int32_t seat = 3; seat >= 0; --seat) {
        auto player = playerAtSeat(seat);
        if (player && player->IDDB() == userId) {
            showChatWithSeat(seat, line);
            // Recorded under the name in the table's own record; the name passed in is not used.
            // Without a chat popup the line still appears in the bubble.
            if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(chatDialog()))
                TableChatLog::record(chat->historyChat(), userId, getPlayerNameFromID(userId), line);
            return true;
        }
    }
    return false;
}

void GameCardView::onChatFromMeWithText(const std::string& line)
{
    // The first callback sends the line. The second puts it through onChatFromWithId, so the
    // user's own words take the same path to bubble and history as those of the others.
    TableChatLog::sendMine(line, [this](const std::string& text) { performIntent("chat", m_tableIntents.onChat, text); },
        [this](int32_t userId, const std::string& name, const std::string& text) { onChatFromWithId(userId, name, text); });
}

void GameCardView::onBuzzWithContent(const std::string& line)
{
    Util::callRung();
    showChatWithSeat(4, line);
}

// --- money ---

void GameCardView::showFlyTextWirhFromId(int32_t userId, int32_t amount)
{
    // The user's own place is display seat 0, so he needs no search and his text appears even if
    // the list does not hold him.
    const int32_t seat = userId == myId() ? 0 : getSeatFromID(userId);
    if (seat < 0) {
        platform::Log::format("money for user %d, who is not seated, not shown", userId);
        return;
    }
    m_flyTexts.fly(view(), amount, CardTableSpots::moneyText(seat), CardTableSpots::tableCentre());
}

// The id is ignored: the amount goes to the label of display seat 0, the user's own, and no
// player's record is changed. updateMoneyForPlayer is the one that keeps the record.
void GameCardView::updateMoneyWithUserId(int32_t, int64_t amount) { MoneyLabel::show(m_lblMoney0, amount); }

void GameCardView::updateMoneyForPlayer(int32_t userId, int32_t amount)
{
    // An empty chair's record would be painted as a player with money.
    auto player = userId == kEmptySeat ? nullptr : playerWithId(userId);
    if (!player) {
        platform::Log::format("money of user %d, who is not seated, ignored", userId);
        return;
    }
    // The amount is a change and not a new total, and the label is painted from the record after
    // it is added. A player with 1000 and an amount of -200 is shown with 800.
    player->addMoney(amount);
    MoneyLabel::show(lblMoney(getSeatFromID(userId)), player->money());
}

// --- gifts and player card ---

void GameCardView::onShowListGift(std::vector<CategoryShopInfo> categories)
{
    // The list is dropped if this table has no gift popup of that type.
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(viewGift()))
        gifts->drawCategoryMenuWithCategoryList(std::move(categories));
}

void GameCardView::onShowItemsWithGift(ItemsOfCategory items)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(viewGift()))
        gifts->onShowItemsWithGift(std::move(items));
}

void GameCardView::showGiftView() { openPopup("menuGift"); }

void GameCardView::onRequestDetail(const PlayerCard& card)
{
    auto detail = std::dynamic_pointer_cast<PlayerDetailPopup>(playerDetail());
    if (!detail) {
        platform::Log::print("player card: no card popup on this table");
        return;
    }
    // Filled after it appears, which empties its labels.
    openPopup("PlayerDetailView");
    detail->updateViewWithData(card);
}

void GameCardView::onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    m_gifts.show(itemId, fromUserId, toUserId);
}

platform::Point GameCardView::giftSlot(int32_t displaySeat, int k) const
{
    return CardTableSpots::giftCentre(displaySeat, k);
}

void GameCardView::turnTimeRanOut()
{
    // Only the bar is hidden here. Skipping the turn is a separate callback, skipWhenTimeRanOut.
    if (const auto& bar = progressTimer())
        bar->setHidden(true);
}

platform::Point GameCardView::barCentreWithoutSeat() const
{
    // Used when the bar has no seat to stand at: the middle of the board picture, or a fixed point
    // if the layout has none.
    return m_imgBoard ? m_imgBoard->center() : platform::Point { 240, 160 };
}

// --- skipping, leaving, the table picture ---

void GameCardView::skipConfirmedWithRoomId(int8_t roomId, int8_t boardId)
{
    // The question can still be open when the turn passes or the game ends, so both are tested at
    // the moment of the answer. A late skip would otherwise reach the table during someone else's
    // turn.
    if (isGameEnd() || !m_turn.isMine()) {
        platform::Log::format("skip on table %d/%d confirmed after the user's turn; not sent", roomId, boardId);
        return;
    }
    skipWithRoomId(roomId, boardId);
}

void GameCardView::clickLeaveBoard()
{
    auto me = UIController::myInfo();
    // The user may go at once only if the game is over and he is not ready. Missing user info
    // counts as not ready.
    if (isGameEnd() && !(me && me->isReady())) {
        if (sendsLeaveAfterGame()) {
            // If the open table cannot be found no leave request goes out, but the screen is still
            // closed below.
            if (auto table = GameController::openTable(UIController::gameType()))
                performIntent("leave", m_tableIntents.onLeave, table->roomId, table->boardId);
        }
        showWindowTitleWhenNoNotice();
        if (auto* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    // Reached during a game or when the user is ready, where leaving needs his confirmation.
    TableLeave::askToLeave();
}

void GameCardView::popTableToBoardGrid() { TableLeave::backToGrid(navigationController(), roomId()); }

void GameCardView::showWindowTitleWhenNoNotice() { TableLeave::showWindowTitle(true); }

// --- popups ---

void GameCardView::clickInviting() { openPopup("menuMoiBan"); }
void GameCardView::clickChatBoardOfMe() { openPopup("boardChat"); }
void GameCardView::clickConfig() { openPopup("menuSetup"); }
void GameCardView::showSetupSoNguoi() { openPopup("menuSoNguoi"); }
void GameCardView::showSetupPassword() { openPopup("menuPassword"); }
void GameCardView::showSetupCuoc(platform::Control&) { showCuoc(); }

void GameCardView::clickMailBox()
{
    auto mailbox = ScreenRegistry::make("MessageView");
    auto* navigation = navigationController();
    // Nothing happens unless both the screen could be made and the table stands in a navigation
    // stack.
    if (mailbox && navigation)
        navigation->pushViewController(std::move(mailbox), true);
}

void GameCardView::showCuoc()
{
    const int game = UIController::gameType();
    // The four-seat tables' stakes are the owner's, set between games.
    if (GameRegistry::isFamily(game, GameFamily::FourSeatCards)) {
        // Anyone but the owner, or a tap during a game, gets no popup and no message.
        if (isMeOwner() && isGameEnd())
            openPopup("menuCuoc");
        return;
    }
    // Here ownership does not matter: between games the popup opens for whoever taps, and during a
    // game a message says why it does not. Games of neither family fall through without a
    // reaction.
    if (GameRegistry::isFamily(game, GameFamily::BetTable)) {
        if (!isGameEnd()) {
            UIController::startOKDlg(text("VURO_playingBoard"));
            return;
        }
        openPopup("menuCuoc");
    }
}

void GameCardView::kickPlayer(platform::Control& sender)
{
    // The tag of the tapped control is the only thing that says whom to remove, so whoever fills
    // the sheet must set it.
    performIntent("kick", m_tableIntents.onKick, sender.tag());
    if (auto sheet = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(mnuAuto()))
        sheet->slideOut();
}

platform::Rect GameCardView::phoneTable() const { return CardTableSpots::phoneTable(!isGameEnd()); }

void GameCardView::animationBoard()
{
    // Only the phone's table picture changes size between playing and waiting; a tablet keeps the
    // frame it has.
    if (Util::isPad() || !m_imgBoard)
        return;
    platform::AnimationOptions options;
    options.layoutSubviews = true;
    options.allowUserInteraction = true;
    // Worked out before the animation and captured by value, so the target does not depend on the
    // game's state when the block runs. The block also captures this, so the table must still
    // exist at that time.
    const platform::Rect frame = CardTableSpots::phoneTable(!isGameEnd());
    platform::View::animateWithDuration(CardTableSpots::kTableChangeSeconds, options,
        [this, frame] { m_imgBoard->setFrame(frame); });
}
