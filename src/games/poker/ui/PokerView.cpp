/*
 * Runs the screen of one Poker table, turning table events into changes of the display and the
 * player's taps into intents sent through performIntent. The work is shared out: m_seats keeps who
 * sits or watches, m_seatViews and m_boardCards draw seats and cards, m_hand follows turns and
 * bets, m_showdown collects results, and m_betPanel and m_talk hold the betting controls and the
 * popups. The flags m_isGameEnd, m_isZoom and m_isWatching tell the handlers whether a hand is on
 * and whether the user only looks on. Where seats are reassigned and cards or gifts must follow,
 * the order is fixed: note displaySeats, change m_seats, draw, then call followPlayers.
 */
#include "games/poker/ui/PokerView.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/TableChatText.h"
#include "games/common/ui/TableIntent.h"
#include "games/poker/ui/PokerPlace.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Rect.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numbers>
#include <optional>
#include <cstdint>
#include <system_error>
#include <vector>

namespace {

// Stands for "no user" in the ids kept here, in the next id of onStandUp and in the user list of
// onResult.
constexpr int32_t kNobody = -1;
constexpr int32_t kNoticeSlot = PokerTableTalk::kNoticeSlot;

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// Where each display seat's first hole card lies.
constexpr std::array<PokerPlace, 6> kCardPlaces { {
    { { 255, 240 }, { 480, 580 } },
    { { 100, 180 }, { 180, 470 } },
    { { 90, 110 }, { 150, 240 } },
    { { 190, 75 }, { 410, 170 } },
    { { 310, 100 }, { 640, 210 } },
    { { 315, 180 }, { 640, 470 } },
} };
// The bet slider stands upright in its panel, its least amount at the bottom.
constexpr PokerPlace kSliderCentre { { 20, 100 }, { 40, 200 } };
// The size before the slider is turned. With the first pair it is 160 wide and 24 high; stood
// upright about the centre (20, 100) it covers x 8 to 32 and y 20 to 180.
constexpr PokerPlace kSliderSize { { 160, 24 }, { 320, 48 } };

} // namespace

PokerView::PokerView() : VuroViewController("PokerView") { }

PokerView::~PokerView() = default;

// Binds the widgets of one seat. The number is joined to both the outlet's name and the member, so
// 2 binds "btnSeat2" to m_btnSeat2; a name in the interface and its member must therefore end in
// the same digit. The text starts with a dot because it continues the chain of calls in
// pokerInterfaceTable.
#define VURO_POKER_SEAT_TABLE(n)                                                                                      \
    .outlet("btnSeat" #n, &PokerView::m_btnSeat##n)                                                                 \
        .outlet("ava" #n, &PokerView::m_ava##n)                                                                     \
        .outlet("lblName" #n, &PokerView::m_lblName##n)                                                             \
        .outlet("lblPlayerStack" #n, &PokerView::m_lblPlayerStack##n)                                               \
        .outlet("viePlayerMoney" #n, &PokerView::m_viePlayerMoney##n)                                               \
        .outlet("lblPlayerMoney" #n, &PokerView::m_lblPlayerMoney##n)                                               \
        .outlet("imgAnte" #n, &PokerView::m_imgAnte##n)                                                             \
        .outlet("imgTimer" #n, &PokerView::m_imgTimer##n)

// Built on the first call and kept for the life of the program, so the reference handed out stays
// valid. An action whose name ends in a colon goes to a handler that takes the pressed control;
// one without a colon goes to a handler with no argument. The base class's table is passed in as
// the parent.
const platform::InterfaceTable& PokerView::pokerInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PokerView", &VuroViewController::vuroInterfaceTable())
              VURO_POKER_SEAT_TABLE(0) VURO_POKER_SEAT_TABLE(1) VURO_POKER_SEAT_TABLE(2) VURO_POKER_SEAT_TABLE(3)
                  VURO_POKER_SEAT_TABLE(4) VURO_POKER_SEAT_TABLE(5)
              .outlet("imgBoard", &PokerView::m_imgBoard)
              .outlet("chat4", &PokerView::m_chat4)
              .outlet("imgDealer", &PokerView::m_imgDealer)
              .outlet("imgSmallBind", &PokerView::m_imgSmallBind)
              .outlet("imgBigBind", &PokerView::m_imgBigBind)
              .outlet("tblChat", &PokerView::m_tblChat)
              .outlet("viewChat", &PokerView::m_viewChat)
              .outlet("btnChatBoard", &PokerView::m_btnChatBoard)
              .outlet("vieBot", &PokerView::m_vieBot)
              .outlet("lblBot", &PokerView::m_lblBot)
              .outlet("viewSlider", &PokerView::m_viewSlider)
              .outlet("sldBet", &PokerView::m_sldBet)
              .outlet("lblSliderMoney", &PokerView::m_lblSliderMoney)
              .outlet("btnFold", &PokerView::m_btnFold)
              .outlet("btnCheck", &PokerView::m_btnCheck)
              .outlet("btnCall", &PokerView::m_btnCall)
              .outlet("btnRaise", &PokerView::m_btnRaise)
              .outlet("btnBet", &PokerView::m_btnBet)
              .outlet("btnAllIn", &PokerView::m_btnAllIn)
              .outlet("btnExit", &PokerView::m_btnExit)
              .outlet("btnLotto", &PokerView::m_btnLotto)
              .action("showPlayerDetail:", &PokerView::showPlayerDetail)
              .action("clickLeaveBoard", &PokerView::clickLeaveBoard)
              .action("doFold", &PokerView::doFold)
              .action("doCheck", &PokerView::doCheck)
              .action("doCall", &PokerView::doCall)
              .action("doRaise", &PokerView::doRaise)
              .action("doBet", &PokerView::doBet)
              .action("doAllIn", &PokerView::doAllIn)
              .action("sliderChange:", &PokerView::sliderChange)
              .action("sliderChangeFinished1:", &PokerView::sliderChangeFinished1)
              .action("clickInviting", &PokerView::clickInviting)
              .action("clickChatBoardOfMe", &PokerView::clickChatBoardOfMe)
              .action("clickShowChatBoard:", &PokerView::clickShowChatBoard)
              .action("clickMailBox", &PokerView::clickMailBox)
              .action("showSetupCuoc:", &PokerView::showSetupCuoc)
              .action("clickViewPlayerInfo:", &PokerView::clickViewPlayerInfo)
              .action("kickPlayer:", &PokerView::kickPlayer);
    return table;
}
#undef VURO_POKER_SEAT_TABLE

// Gathers the separate members of a seat so that callers can loop over seats by number. The macro
// fills SeatWidgets by position, so its order must match the order of the struct's fields. A
// number outside 0 to 5 gives an empty set, and callers test a widget before using it.
PokerView::SeatWidgets PokerView::seatWidgets(int32_t seat) const
{
#define VURO_POKER_SEAT_WIDGETS(n)                                                                                    \
    SeatWidgets { m_btnSeat##n, m_ava##n, m_lblName##n, m_lblPlayerStack##n, m_viePlayerMoney##n, m_lblPlayerMoney##n, \
        m_imgAnte##n, m_imgTimer##n }
    switch (seat) {
    case 0: return VURO_POKER_SEAT_WIDGETS(0);
    case 1: return VURO_POKER_SEAT_WIDGETS(1);
    case 2: return VURO_POKER_SEAT_WIDGETS(2);
    case 3: return VURO_POKER_SEAT_WIDGETS(3);
    case 4: return VURO_POKER_SEAT_WIDGETS(4);
    case 5: return VURO_POKER_SEAT_WIDGETS(5);
    default: return {};
    }
#undef VURO_POKER_SEAT_WIDGETS
}

// The codes for bet, raise, call and all in are the same numbers the betting events below pass to
// m_hand.chipsAction, so both places must change together. An unknown code gives null.
std::shared_ptr<platform::Button> PokerView::actionButton(int32_t code) const
{
    switch (code) {
    case 1: return m_btnBet;
    case 2: return m_btnRaise;
    case 3: return m_btnCall;
    case 4: return m_btnCheck;
    case 5: return m_btnFold;
    case 6: return m_btnAllIn;
    default: return nullptr;
    }
}

ShellTraits PokerView::shellTraits() const
{
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = 4; // Poker
    return traits;
}

// Without the user's own info this gives kNobody, so callers can compare the result with other ids
// and need no null test.
int32_t PokerView::myId() const
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

// Only the id of the chosen player is kept, and he is looked up afresh on each call. If he has
// gone from m_seats in the meantime the answer is null, not a player who is no longer there.
std::shared_ptr<Player> PokerView::CurrentControlPlayer() const
{
    for (const auto& entry : m_seats.allPlayers()) {
        if (!entry->isEmpty() && entry->IDDB() == m_currentControlId)
            return entry->player();
    }
    return nullptr;
}

// Null clears the choice, since kNobody is stored in place of an id.
void PokerView::setCurrentControlPlayer(std::shared_ptr<Player> player)
{
    m_currentControlId = player ? player->IDDB() : kNobody;
}

// A seat outside the six places gives the origin, which keeps the index within the array.
platform::Point PokerView::cardPositionOfSeat(int32_t seat)
{
    return seat >= 0 && seat < 6 ? kCardPlaces[size_t(seat)].here() : platform::Point { 0, 0 };
}

platform::Point PokerView::boardCentre() const
{
    return m_imgBoard ? m_imgBoard->center() : CardView::tableCentre();
}

// All rectangles are brought into the coordinates of the board picture's parent, as cards may hang
// under different views and could not be compared otherwise. The result is the centre of the
// notice, not its corner.
platform::Point PokerView::noticeCentre(platform::Size notice) const
{
    // At the table's centre; while the board's cards lie there, just under
    // them, so that they stay in sight (a showdown's winning hand is read on
    // them), or just over them where a player's cards lie under them.
    const platform::Point centre = boardCentre();
    const platform::View* table = m_imgBoard ? m_imgBoard->superview() : nullptr;
    if (!table)
        return centre;
    const auto inTable = [table](const platform::View& view) { return view.convertRectTo(view.bounds(), table); };
    // Grows to the rectangle around all the visible board cards. It stays empty while none is
    // shown, and then the notice keeps to the centre.
    std::optional<platform::Rect> board;
    for (const auto& card : showCards()) {
        // A card with no parent view has no place in the table to convert to, so it is left out
        // along with the hidden ones.
        if (card && !card->isHidden() && card->superview())
            board = board ? board->unionWith(inTable(*card)) : inTable(*card);
    }
    if (!board)
        return centre;
    std::vector<platform::Rect> playersCards;
    for (const auto& view : table->subviews()) {
        const auto* card = dynamic_cast<const CardView*>(view.get());
        // For a subview that is no card the pointer is null and may even match an empty board
        // slot; the test for a card below drops such a view either way.
        const bool onBoard = std::any_of(
            showCards().begin(), showCards().end(), [card](const auto& shown) { return shown.get() == card; });
        // A card faded out completely no longer covers anything, so it does not keep the notice
        // away.
        if (card && !card->isHidden() && card->alpha() > 0 && !onBoard)
            playersCards.push_back(inTable(*card));
    }
    const double gap = Util::isPad() ? 8 : 4;
    // With a gap of 8, a notice 40 high and board cards reaching down to y 300, the centre lies at
    // 328, so the notice starts at 308. Above cards that begin at y 200 the centre is 172 and the
    // notice ends at 192.
    const platform::Point under { centre.x, board->maxY() + gap + notice.height / 2 };
    const platform::Point over { centre.x, board->minY() - gap - notice.height / 2 };
    const auto clear = [&](platform::Point at) {
        const platform::Rect place { at.x - notice.width / 2, at.y - notice.height / 2, notice.width, notice.height };
        return std::none_of(
            playersCards.begin(), playersCards.end(), [&place](const platform::Rect& r) { return r.intersects(place); });
    };
    // The place under the board wins when it is free, and also when neither place is. The one
    // above is taken only if it is free and the lower one is not.
    return clear(under) || !clear(over) ? under : over;
}

// The notice must be given in the table's own coordinates, the same ones noticeCentre answers in.
// Touching an edge still counts as fitting, and with no table to measure against the answer is
// true.
bool PokerView::noticeFits(const platform::Rect& notice) const
{
    const platform::View* table = m_imgBoard ? m_imgBoard->superview() : nullptr;
    if (!table)
        return true;
    const platform::Rect window = table->bounds();
    return notice.minX() >= window.minX() && notice.maxX() <= window.maxX() && notice.minY() >= window.minY()
        && notice.maxY() <= window.maxY();
}

// --- life of the screen ---

void PokerView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    removeAllPlayerCard();
    if (m_sldBet) {
        // The order matters: the frame is set while the slider has no transform, so that the size
        // means the slider lying flat, and the turn comes last. With y growing downwards, a turn
        // by minus 90 degrees carries the left end, 80 from the centre, to 80 below it, which puts
        // the least amount at the bottom.
        m_sldBet->setTransform(platform::AffineTransform::identity());
        const platform::Point size = kSliderSize.here();
        m_sldBet->setFrame({ 0, 0, size.x, size.y });
        m_sldBet->setCenter(kSliderCentre.here());
        m_sldBet->setTransform(platform::AffineTransform::rotation(-std::numbers::pi / 2));
        m_sldBet->setThumbImage(platform::Image::namedOrStandIn("space.png"));
        m_sldBet->setMinimumTrackImage(platform::Image::namedOrStandIn("v20.png"));
        m_sldBet->setMaximumTrackImage(platform::Image::namedOrStandIn("emty.png"));
    }
    m_talk.makePopups();
    if (m_btnLotto)
        m_btnLotto->setTitle(text("VURO_Lotto"));
    if (m_tblChat) {
        // The chat list asks this view for its rows, and the two tableView methods near the end
        // pass the questions on to m_talk.
        m_tblChat->setDataSource(this);
        m_tblChat->setRowHeight(PokerTableTalk::chatRowHeight());
    }
}

void PokerView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    if (m_btnExit)
        m_btnExit->setTitle(text("VURO_exitBoard"));
}

// Tied to the view going off screen and not to the leave button, so chat and gifts are cleared
// whichever way the table disappears.
void PokerView::viewWillDisappear(bool animated)
{
    m_talk.clearForLeaving();
    VuroViewController::viewWillDisappear(animated);
}

// Brings the screen back to the state between hands, with no players and no notices. Unlike reset,
// which start also uses, it sets m_isGameEnd and empties the player list.
void PokerView::resetView()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (delegate && delegate->lblWindowTitle() && !delegate->lblWindowTitle()->isHidden())
        delegate->stopEvent();
    // The last table's players own no marks here; its timed steps run on.
    m_seatViews.forgetMarks();
    m_boardCards.forgetParkedCards();
    reset();
    m_isStartGame = false;
    m_isGameEnd = true;
    m_isZoom = false;
    m_players.clear();
    m_talk.forgetNotices();
    for (int32_t seat = 0; seat <= 4; ++seat)
        unsetSeatInfoWithSeat(seat);
    m_talk.hideChat4();
    // Loops over a copy of the list, because taking a view off its parent changes the parent's own
    // list while the loop would still be walking it.
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardViewPhom>(subview))
            subview->removeFromSuperview();
    }
}

// Clears away what a hand left on the screen. It does not touch m_isGameEnd: resetView sets that
// to true and start to false after calling this. The zoom is undone only if it is on.
void PokerView::reset()
{
    m_isStartGame = false;
    if (m_isZoom)
        zoomOut();
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardViewPhom>(subview))
            subview->removeFromSuperview();
    }
}

// Switches the table to its look during a hand. m_isZoom stays set until zoomOut, and other
// methods read it to tell whether that look is on: clickLeaveBoard undoes it before leaving, and
// onOverMoney leaves the seat titles alone.
void PokerView::zoomIn()
{
    resetSeatPoker();
    m_isZoom = true;
    setInvatingOnChair();
}

// Goes back to the look between hands. The slider is closed, the short names are undone and the
// six seat buttons are shown again before the seats get their titles, with m_isZoom already
// cleared by then.
void PokerView::zoomOut()
{
    m_betPanel.hideSlider();
    resetSeatPoker();
    m_seatViews.resetAllSmallName();
    m_isZoom = false;
    for (int32_t seat = 0; seat < 6; ++seat) {
        if (auto button = seatWidgets(seat).btnSeat)
            button->setHidden(false);
    }
    setInvatingOnChair();
}

void PokerView::clickLeaveBoard()
{
    auto me = UIController::myInfo();
    const bool ready = me && me->isReady();
    // Leaves at once only between hands, and not if the user is both ready and the table's owner.
    // A ready player who is not the owner goes straight away; a ready owner, or anyone during a
    // hand, is asked first.
    if (m_isGameEnd && (!ready || m_ownerID != myId())) {
        if (m_isZoom) {
            hideTimer();
            zoomOut();
        }
        performIntent("leave", m_intents.onLeave);
        auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
        // The window title comes back only if the server info label is missing or hidden, so the
        // two are not shown together.
        if (delegate && delegate->lblWindowTitle() && (!delegate->lblServerInfo() || delegate->lblServerInfo()->isHidden()))
            delegate->lblWindowTitle()->setHidden(false);
        if (auto* navigation = navigationController()) {
            navigation->popViewController(true);
            // Asked for after the pop, so that the top screen is the one that lay under the table.
            // If it is a board grid it is told which room the player came from.
            if (auto* grid = dynamic_cast<IBoardGridScreen*>(navigation->topViewController()))
                grid->setRoomId(roomId());
        }
        return;
    }
    // The kind the dialog handler acts on when OK is pressed.
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg(text("VURO_doYouWantExit"), text("VURO_cancel"), text("VURO_OK"));
}

// Someone whose money equals the table's amount may get ready; with less, or with no own info to
// check, he gets the notice and no intent is sent.
void PokerView::doReady()
{
    auto me = UIController::myInfo();
    if (!me || me->money() < money()) {
        showChatWithSeat(kNoticeSlot, text("VURO_koDuTienCuoc"));
        return;
    }
    performIntent("ready", m_intents.onReady);
}

// The amount popup is for the owner and only between hands. start closes it again, so it cannot
// outlast the pause it was opened in.
void PokerView::showCuoc()
{
    if (m_ownerID == myId() && m_isGameEnd)
        m_talk.openPopup(m_talk.mnuCuoc());
}

void PokerView::showSetupCuoc(platform::Control&) { showCuoc(); }

// The user id travels as the button's title for its normal state. An empty title means there is
// nobody to show, and the tap is dropped without a log line.
void PokerView::clickViewPlayerInfo(platform::Control& sender)
{
    auto* button = dynamic_cast<platform::Button*>(&sender);
    const std::string title = button ? button->titleForState(platform::ControlStates::Normal).value_or("") : "";
    if (title.empty())
        return;
    int32_t userId = 0;
    const auto [end, error] = std::from_chars(title.data(), title.data() + title.size(), userId);
    // The whole title has to be a number that fits 32 bits. For "12a" the parse succeeds with 12
    // but stops at the "a", so the comparison with the end is what turns it down.
    if (error != std::errc() || end != title.data() + title.size()) {
        platform::Log::format("player card: \"%s\" is no user id", title.c_str());
        return;
    }
    performIntent("player info", m_intents.onPlayerInfo, userId);
}

// The control's tag is the id sent with the intent, so whoever makes the kick button must put the
// player's user id there. The seat menu is closed afterwards.
void PokerView::kickPlayer(platform::Control& sender)
{
    performIntent("kick", m_intents.onKick, sender.tag());
    if (auto menu = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(m_talk.mnuAuto()))
        menu->slideOut();
}

void PokerView::textFieldDidEndEditing(platform::TextField& field) { field.resignFirstResponder(); }

void PokerView::clickInviting() { m_talk.openPopup(m_talk.mnuInviting()); }
void PokerView::clickChatBoardOfMe() { m_talk.openPopup(m_talk.chatDialog()); }
void PokerView::showGiftView() { m_talk.openPopup(m_talk.viewGift()); }

// If the screen cannot be made, or the table is not inside a navigation controller, the tap does
// nothing.
void PokerView::clickMailBox()
{
    auto mailbox = ScreenRegistry::make("MessageView");
    auto* navigation = navigationController();
    if (mailbox && navigation)
        navigation->pushViewController(std::move(mailbox), true);
}

void PokerView::onRequestDetail(const PlayerCard& card) { m_talk.onRequestDetail(card); }

// --- seats and watching ---

void PokerView::setupPlayersWithRoom(int8_t, int8_t, int32_t ownerId, int32_t, PlayerList players)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    m_seats.setup(players);
    // What belonged to the previous hand goes along with its players: the offered actions, the
    // round, the board's cards, the own result and the winners. The chosen player is cleared as
    // well, since his id came from the old list.
    m_hand.clearActions();
    m_hand.forgetRound();
    m_boardCards.forgetCommunityCards();
    m_showdown.forgetSelfResult();
    m_showdown.forgetWinners();
    m_currentControlId = kNobody;
    m_ownerID = ownerId;
}

void PokerView::resetSeat() { resetSeatPoker(); }

// Works out m_isWatching anew from m_seats. hideAllSeat clears it first, then a seated user keeps
// false and a watcher gets true. For a user who is neither, the flag stays false and no free seats
// are offered.
void PokerView::resetSeatPoker()
{
    hideAllSeat();
    const int32_t me = myId();
    if (m_seats.isSeated(me)) {
        m_isWatching = false;
        m_seatViews.showAvaliableSeat();
    } else if (m_seats.isWatching(me)) {
        m_isWatching = true;
        m_seatViews.showAvaliableSeat();
    }
}

void PokerView::setInvatingOnChair() { m_seatViews.setInvatingOnChair(); }

void PokerView::unSetInvatingOnChair() { m_seatViews.unSetInvatingOnChair(); }

void PokerView::hideAllSeat()
{
    m_seatViews.unSetInvatingOnChair();
    m_isWatching = false;
}

void PokerView::resetLocalSeat()
{
    // Has to be taken before refill, which may give players other display seats; followPlayers
    // needs the old ones to know where each player's things were.
    const auto before = displaySeats();
    m_seatViews.hideAllInfo();
    m_seatViews.hideAllAvatar();
    m_seats.refill(myId());
    m_seatViews.drawAllPlayerInfo();
    followPlayers(before);
}

// Maps the user id to the display seat, for seated players only. It is a snapshot, so it keeps the
// old seats when m_seats changes afterwards.
std::map<int32_t, int32_t> PokerView::displaySeats() const
{
    std::map<int32_t, int32_t> seats;
    for (const auto& entry : m_seats.playingPlayers()) {
        if (!entry->isEmpty())
            seats.emplace(entry->IDDB(), entry->playerNewSeat());
    }
    return seats;
}

// Call this once the seats have been drawn again. If player 42 sat at display seat 2 in the
// snapshot and now sits at 3, the board cards can tell the move from the two values; seat marks
// and gifts go by the new seats alone.
void PokerView::followPlayers(const std::map<int32_t, int32_t>& seatsBefore)
{
    m_boardCards.followPlayers(seatsBefore);
    m_seatViews.followPlayers();
    m_talk.followPlayers();
}

void PokerView::clearPokerView()
{
    m_seatViews.hideAllInfo();
    m_seatViews.hideAllAvatar();
    m_betPanel.hideAllMenu();
}

void PokerView::unsetSeatInfoWithSeat(int32_t seat) { m_seatViews.unsetSeatInfoWithSeat(seat); }

// A user who is not found among the playing ones gives an empty name.
std::string PokerView::getPlayerNameFromID(int32_t userId) const
{
    auto entry = m_seats.playing(userId);
    return entry ? entry->player()->name() : std::string();
}

void PokerView::showPlayerDetail(platform::Control& seatButton)
{
    // The tags of the seat buttons count from 1, so tag 3 means display seat 2.
    const int32_t seat = seatButton.tag() - 1;
    // A tap means one of three things. On a seat not on offer it opens the menu of the player
    // sitting there, or does nothing if it is empty; on an offered seat a watcher asks to sit
    // down, and a seated user gets the invitation popup.
    const bool offered = dynamic_cast<platform::Button*>(&seatButton) && m_seatViews.offers(seat);
    if (!offered) {
        auto entry = m_seats.atDisplaySeat(seat);
        if (!entry || entry->isEmpty())
            return;
        // Remembered before the menu opens, so that CurrentControlPlayer gives the tapped player
        // to whatever the menu asks for.
        m_currentControlId = entry->IDDB();
        m_talk.openPopup(m_talk.optionView());
        return;
    }
    if (m_isWatching)
        doSit(seat);
    else
        m_talk.openPopup(m_talk.mnuInviting());
}

// Only sends the wish to sit, with the display seat as its number. The player is put on a seat in
// m_seats by onSit.
void PokerView::doSit(int32_t displaySeat)
{
    performIntent("sit", m_intents.onSit, static_cast<int8_t>(displaySeat));
}

void PokerView::doStandUp() { performIntent("stand up", m_intents.onStandUp); }

void PokerView::doObserver(int8_t choice) { performIntent("watch", m_intents.onWatch, choice); }

void PokerView::setAtSeat(int32_t index, std::shared_ptr<Player> player)
{
    m_seats.replaceAt(index, std::move(player));
    resetLocalSeat();
    resetSeatPoker();
}

// Takes over the stacks and seats of the players listed. The two lists belong together by
// position: with users {7, 9} and stacks {500, 800}, player 9 gets 800. Players not in the list
// keep their values.
void PokerView::onJoinBoardtWithUserID(const Ids& users, const Ids& stacks)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    m_betPanel.hideAllMenu();
    m_seatViews.hideAllInfo();
    m_boardCards.hideAllBot();
    const auto& all = m_seats.allPlayers();
    for (size_t slot = 0; slot < all.size() && slot < size_t(PokerSeats::kSlots); ++slot) {
        const auto& entry = all[slot];
        if (entry->isEmpty())
            continue;
        const auto found = std::find(users.begin(), users.end(), entry->IDDB());
        if (found == users.end())
            continue;
        const auto position = static_cast<size_t>(found - users.begin());
        // A stack list shorter than the user list leaves the remaining players' stacks as they
        // were, but they still get their seat number.
        if (position < stacks.size())
            entry->setPlayerStack(stacks[position]);
        // The seat number is the player's position in allPlayers, and it must be set before
        // sortSeat below arranges the seats.
        entry->setPlayerSeat(static_cast<int32_t>(slot));
    }
    const auto before = displaySeats();
    clearPokerView();
    m_seats.sortSeat(myId());
    m_seatViews.drawAllPlayerInfo();
    followPlayers(before);
    m_isWatching = false;
    resetSeatPoker();
}

// Takes a player off his seat and fades his cards towards the middle of the board. For someone not
// seated nothing happens, so it can be called without checking first. It does not draw the seats
// again; callers do that with resetLocalSeat.
void PokerView::kickPokerPlayer(int32_t userId)
{
    auto entry = m_seats.takeOffSeat(userId);
    if (!entry)
        return;
    // The board lets go of the cards before they start to fade, so the fade alone handles them
    // from here on.
    m_boardCards.forgetCardsOf(entry);
    const auto& cards = entry->playerCards();
    // The step after the fade holds the player weakly. He may be gone by the time it runs, and
    // then his money is not touched.
    PokerPlayer::fadeAway({ cards.begin(), cards.end() }, boardCentre(), 0.5, [weak = std::weak_ptr<PokerPlayer>(entry)] {
        if (auto left = weak.lock())
            left->setPlayerMoney(0);
    });
    if (userId == myId())
        m_isWatching = true;
}

// The seats are arranged and drawn again only if m_seats accepted the player.
void PokerView::onSit(int32_t userId, int8_t seat)
{
    platform::Log::print("SITDOWN");
    if (m_seats.sit(userId, seat))
        resetLocalSeat();
    if (userId == myId()) {
        hideAllSeat();
        resetSeatPoker();
        m_isWatching = false;
        m_seatViews.showAvaliableSeat();
    }
}

void PokerView::onStandUp(int32_t userId, int32_t nextId, int8_t, const Ids& actions)
{
    platform::Log::format("ON STAND UP : %d", nextId);
    // Looked up before he is taken off his seat, because afterwards he is no longer found among
    // the playing ones, and his gifts still have to be removed below.
    auto entry = m_seats.playing(userId);
    kickPokerPlayer(userId);
    resetLocalSeat();
    // The turn moves on only if the player who stood up had it. With kNobody as the next id the
    // timer is hidden and nobody takes over; otherwise the new actions are stored before the turn
    // is switched.
    if (userId == m_hand.nowPlaying()) {
        hideTimer();
        if (nextId != kNobody) {
            m_hand.setActions(actions);
            m_seatViews.setStatus(0, userId);
            m_hand.switchTurnFromPlayer(userId, nextId);
        }
    }
    m_talk.removeGiftsOf(entry);
    if (userId == myId()) {
        // Only his own cards leave with him (above): the hand runs on for the
        // others, whose cards and the board's stay in sight, and the next
        // street adds to the board he sees.
        m_betPanel.hideAllMenu();
        m_hand.clearActions();
        m_showdown.forgetSelfResult();
        m_isWatching = true;
        resetSeatPoker();
    }
}

void PokerView::onLeaveBoard(int32_t userId)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    // Found before anything is removed, as the entry is needed for his gifts at the end. The
    // search covers allPlayers and not just the seated ones, since a watcher can leave too.
    Entry entry;
    for (const auto& candidate : m_seats.allPlayers()) {
        if (!candidate->isEmpty() && candidate->IDDB() == userId) {
            entry = candidate;
            break;
        }
    }
    if (userId == myId()) {
        removeAllPlayerCard();
        m_seatViews.hideAllInfo();
        m_seatViews.resetAllSmallName();
        m_seatViews.hideAllStatus();
        m_boardCards.hideAllBot();
    } else {
        // Someone who leaves may have been sitting or watching, so both are tried; kickPokerPlayer
        // does nothing if he had no seat.
        kickPokerPlayer(userId);
        m_seats.removeWatcher(userId);
        resetLocalSeat();
    }
    m_talk.removeGiftsOf(entry);
}

// For another player this plays the sound and renews the offered seats; his entry in m_seats is
// left alone, unlike in onLeaveBoard.
void PokerView::playerLeaveWithId(int32_t userId)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    if (userId == myId()) {
        removeAllPlayerCard();
        m_seatViews.hideAllInfo();
        m_betPanel.hideAllMenu();
    }
    resetSeatPoker();
}

void PokerView::onObserver(int32_t) { platform::Log::print("OBSERVER"); }

void PokerView::onFullBoard()
{
    platform::Log::print("FULL BOARD");
    UIController::setOkValue(DLG_WATCH_FULL_TABLE);
    UIController::startCancelOkDlg(text("VURO_doYouWantToWatch"), "YES", "NO");
    m_isWatching = true;
    resetSeatPoker();
}

void PokerView::onOverMoney(int32_t userId)
{
    kickPokerPlayer(userId);
    resetLocalSeat();
    if (userId == myId()) {
        UIController::startOKDlg(text("VURO_pokerNoStackMoney"));
        m_isWatching = true;
    }
    // The seats moved: between hands their titles follow at once (during a
    // hand they carry none, and the hand's end titles them).
    if (!m_isZoom)
        setInvatingOnChair();
}

// --- betting ---

void PokerView::onBetWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    // The first argument is the action code, numbered as in actionButton. Bet, raise, call and all
    // in share chipsAction because each moves chips; check and fold have calls of their own.
    m_hand.chipsAction(1, cur, money, stack, next, actions);
}

void PokerView::onRaiseWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    m_hand.chipsAction(2, cur, money, stack, next, actions);
}

void PokerView::onCallWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    m_hand.chipsAction(3, cur, money, stack, next, actions);
}

void PokerView::onAllInWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    m_hand.chipsAction(6, cur, money, stack, next, actions);
}

void PokerView::onCheckWithCurUser(int32_t cur, int32_t next, const Ids& actions)
{
    m_hand.check(cur, next, actions);
}

void PokerView::onFoldWithCurUser(int32_t cur, int32_t, int32_t next, const Ids& actions)
{
    m_hand.fold(cur, next, actions);
}

// The buttons only send the intent. The hand itself moves on in the matching event above, such as
// onCheckWithCurUser, which brings the next player and his actions.
void PokerView::doCheck() { performIntent("check", m_intents.onCheck); }
void PokerView::doFold() { performIntent("fold", m_intents.onFold); }
void PokerView::doCall() { performIntent("call", m_intents.onCall); }
void PokerView::doAllIn() { performIntent("all in", m_intents.onAllIn); }
// Raise and bet take the same way through the bet panel.
void PokerView::doRaise() { doBet(); }

void PokerView::doBet() { m_betPanel.doBet(); }

void PokerView::sliderChange(platform::Control&) { m_betPanel.sliderChange(); }

void PokerView::sliderChangeFinished1(platform::Control&) { m_betPanel.sliderChangeFinished(); }

void PokerView::sendBetRaise(int32_t amount) { m_betPanel.sendBetRaise(amount); }

// The stacks are stored first and all seats are drawn once at the end.
void PokerView::onStackWithUserID(int32_t userId, int32_t stack)
{
    for (const auto& entry : m_seats.playingPlayers()) {
        if (!entry->isEmpty() && entry->IDDB() == userId)
            entry->setPlayerStack(stack);
    }
    m_seatViews.drawAllPlayerInfo();
}

// --- cards, deal and pots ---

void PokerView::start(const Start& start)
{
    // The owner's amount popup belongs to the time between hands: an amount
    // typed for it is never a bet in the hand that begins.
    m_talk.closePopup(m_talk.mnuCuoc());
    // The order counts: reset closes a hand view still open and clears m_isStartGame, so the flags
    // are set after it. zoomIn offers the free seats and titles them, which hideAllSeat then takes
    // back, so that m_hand starts on a table without seat offers.
    reset();
    zoomIn();
    m_isStartGame = true;
    m_isGameEnd = false;
    hideAllSeat();
    m_hand.start(start);
}

void PokerView::onFlopWithCurUser(int32_t cur, const Cards& flop, int32_t, const Ids& pots)
{
    // The flop, turn and river share one routine that takes a list of cards, so the turn and the
    // river wrap their single card in a list.
    m_hand.street(cur, flop, pots, true);
}

void PokerView::onTurnWithCurUser(int32_t cur, int8_t card, int32_t, const Ids& pots)
{
    m_hand.street(cur, { card }, pots, false);
}

void PokerView::onRiverWithCurUser(int32_t cur, int8_t card, int32_t, const Ids& pots)
{
    m_hand.street(cur, { card }, pots, true);
}

void PokerView::onLastPot(const Ids& pots)
{
    m_boardCards.drawPot(pots);
    m_seatViews.hideAllStatus();
    m_betPanel.hideAllMenu();
}

void PokerView::onPlayingWithID(int32_t userId, int32_t, const Cards& communityCards, const Ids& users,
    const Ids& stacks, const Ids& odds)
{
    // Rebuilds a hand that is already running: first the look, then seats and amounts, then what
    // is drawn from them. The amounts have to be in the entries before drawAllPlayerInfo and
    // drawMoneyOfPlayer read them.
    zoomIn();
    // The report may be the first news of the table's seats (the stacks may not
    // have come yet): turn the seats so that each has its display seat.
    const auto before = displaySeats();
    m_seats.sortSeat(myId());
    // The three lists belong together by position, and the shortest one ends the loop. With users
    // {7, 9}, stacks {500, 800} and odds {20, 40}, player 9 gets a stack of 800 and money of 40.
    for (size_t i = 0; i < users.size() && i < stacks.size() && i < odds.size(); ++i) {
        for (const auto& entry : m_seats.playingPlayers()) {
            if (!entry->isEmpty() && entry->IDDB() == users[i]) {
                entry->setPlayerStack(stacks[i]);
                entry->setPlayerMoney(odds[i]);
            }
        }
    }
    m_hand.restoreRound(odds);
    m_seatViews.drawAllPlayerInfo();
    followPlayers(before);
    m_seatViews.showAvaliableSeat();
    m_boardCards.showCommunityCards(communityCards);
    m_isWatching = false;
    m_seatViews.drawTimeForPlayer(m_seats.playing(userId));
    const int32_t me = myId();
    for (const auto& entry : m_seats.playingPlayers()) {
        m_seatViews.drawMoneyOfPlayer(entry);
        m_boardCards.drawCardOfPlayer(entry);
        if (!entry->isEmpty() && entry->IDDB() == me)
            entry->hideCard();
    }
    // Comes after the loop, once the cards of all playing entries have been drawn.
    m_boardCards.minimizeOtherPlayerCard();
}

// Besides the cards, the offered actions and the user's own result go. The list of winners is
// kept, so onStopGame has to clear that separately.
void PokerView::removeAllPlayerCard()
{
    m_boardCards.removeAllCards();
    m_hand.clearActions();
    m_showdown.forgetSelfResult();
}

// --- showdown and the end of a hand ---

void PokerView::onShowdownWithExp(int32_t, const std::string& decs, int32_t winnerID, int32_t winMoney, int32_t,
    const Cards& cards)
{
    // Only collects: each call adds one winner to m_showdown, and the animation waits for
    // onResult. The short names are undone here already.
    m_seatViews.resetAllSmallName();
    m_showdown.addWinner(winnerID, winMoney, cards, decs);
}

void PokerView::onSelfResultWithPokerHand(const std::string& pokerHand, const Cards& cards)
{
    m_showdown.setSelfResult(pokerHand, cards);
}

// Expects the winners to have been added before, since it treats them differently. With users {7,
// -1, 9}, stacks {900, 0, 300} and 7 as winner, the second place is skipped, player 9's 300 is
// drawn now, and player 7's 900 is stored but left for the animation to show.
void PokerView::onResult(const Ids& users, const Ids& stacks)
{
    for (size_t i = 0; i < users.size() && i < stacks.size(); ++i) {
        if (users[i] == kNobody)
            continue;
        const auto& winners = m_showdown.winnerIDList();
        const bool winner = std::find(winners.begin(), winners.end(), users[i]) != winners.end();
        for (const auto& entry : m_seats.playingPlayers()) {
            if (!entry->isEmpty() && entry->IDDB() == users[i]) {
                entry->setPlayerStack(stacks[i]);
                entry->setPlayerMoney(0);
                // A winner's stack grows as its chips land; anyone else's (chips
                // given back, a hand won with no showdown) shows at once.
                if (!winner)
                    m_seatViews.drawMoneyOfPlayer(entry);
            }
        }
    }
    // The pot goes to the winners at the first showdown's reveal; a hand won
    // with no showdown reveals nobody, and its pot, paid out, goes now.
    if (m_showdown.winnerIDList().empty())
        m_boardCards.hideAllBot();
    m_seatViews.hideAllStatus();
    // Starts after the loop, so that the winners' entries already hold their final stacks.
    m_showdown.animatedWinner();
    // No seat has the number -1, so this leaves the timer with nobody.
    m_seatViews.setTimerWithSeat(-1);
}

// Ends the hand. The flags change first, so the table counts as being between hands for all that
// follows, and zoomOut comes last, titling the seats after cards, menus and status marks are gone.
void PokerView::onStopGame()
{
    m_isStartGame = false;
    m_isGameEnd = true;
    for (const auto& entry : m_seats.playingPlayers())
        entry->setPlayerMoney(-1);
    m_showdown.forgetWinners();
    m_betPanel.hideAllMenu();
    m_seatViews.hideAllStatus();
    removeAllPlayerCard();
    zoomOut();
}

// --- notices, chat and gifts ---

void PokerView::showChatWithSeat(int32_t slot, const std::string& line) { m_talk.showChatWithSeat(slot, line); }

void PokerView::onBuzzWithContent(const std::string& line)
{
    Util::callRung();
    showChatWithSeat(kNoticeSlot, line);
}

void PokerView::moveErrorWithInfo(const std::string& info)
{
    Util::callRung();
    showChatWithSeat(kNoticeSlot, info);
}

// The sender's name is not used: the line is passed on with the user id alone. The result is
// always true.
bool PokerView::onChatFromWithId(int32_t userId, const std::string&, const std::string& line)
{
    m_talk.onChatFromWithId(userId, line);
    return true;
}

// The user's own line goes into the history at once, by the same way as other players' lines. Both
// the intent and the history get the trimmed text, and a line with nothing left after trimming is
// dropped.
void PokerView::onChatFromMeWithText(const std::string& line)
{
    const std::string trimmed = TableChatText::trimmed(line);
    if (trimmed.empty())
        return;
    performIntent("chat", m_intents.onChat, trimmed);
    auto me = UIController::myInfo();
    onChatFromWithId(myId(), me ? me->name() : std::string(), trimmed);
}

// The section is ignored, since the chat is one plain list with a row for each line of the
// history.
int PokerView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return m_talk.numberOfRows(); }

std::shared_ptr<platform::TableViewCell> PokerView::tableViewCellForRowAtIndexPath(platform::TableView& table,
    platform::IndexPath path)
{
    return m_talk.cellForRow(table, path);
}

void PokerView::clickShowChatBoard(platform::Control&) { m_talk.clickShowChatBoard(); }

void PokerView::onShowListGift(std::vector<CategoryShopInfo> categories)
{
    m_talk.onShowListGift(std::move(categories));
}

void PokerView::onShowItemsWithGift(ItemsOfCategory items) { m_talk.onShowItemsWithGift(std::move(items)); }

void PokerView::onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    m_talk.onShowGift(itemId, fromUserId, toUserId);
}

// The tag of a gift button holds the id of the user who gave the gift, and m_talk takes it as
// such.
void PokerView::clickGiftDetail(platform::Control& giftButton) { m_talk.clickGiftDetail(giftButton.tag()); }
