#include "games/poker/ui/PokerView.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/PlayerDetailPopup.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "app/ui/cellChat.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/TableChatText.h"
#include "games/common/ui/TableGiftPopup.h"
#include "games/poker/network/PokerService.h"
#include "games/poker/ui/PokerAmounts.h"
#include "games/poker/ui/PokerOutline.h"
#include "lobby/GlobalService.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <system_error>

namespace {

constexpr int32_t kNobody = -1;

// Stacks, blinds and bets are the server's 32-bit amounts; sums and doublings of
// them are worked out wide and held to the 32-bit range, so an absurd amount
// shows as the largest one rather than wrapping round.
int32_t clampedAmount(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}
constexpr int32_t kNoticeSlots = 25;
constexpr int32_t kNoticeSlot = 4;
constexpr double kPi = std::numbers::pi;

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// Phone and tablet values of one place.
struct Place {
    platform::Point phone;
    platform::Point tablet;
    platform::Point here() const { return Util::isPad() ? tablet : phone; }
};

constexpr std::array<Place, 6> kCardPlaces { {
    { { 255, 240 }, { 480, 580 } },
    { { 100, 180 }, { 180, 470 } },
    { { 90, 110 }, { 150, 240 } },
    { { 190, 75 }, { 410, 170 } },
    { { 310, 100 }, { 640, 210 } },
    { { 315, 180 }, { 640, 470 } },
} };
constexpr Place kChatHidden { { 520, 145 }, { 1040, 360 } };
constexpr Place kChatShown { { 380, 145 }, { 828, 360 } };
constexpr Place kSliderCentre { { 20, 100 }, { 40, 200 } };

// The action codes and what they show.
const char* statusKey(int32_t code)
{
    static constexpr const char* kKeys[] = { "", "VURO_bet", "VURO_raise", "VURO_call", "VURO_check", "VURO_fold",
        "VURO_all_in" };
    return code >= 1 && code <= 6 ? kKeys[code] : "";
}

void setCardOutline(platform::View& card, bool outlined)
{
    card.setBorderWidth(outlined ? 2 : 0);
    card.setBorderColor(platform::Color::rgb(0, 255, 0));
}

} // namespace

PokerView::PokerView() : VuroViewController("PokerView"), m_chatPlayers(kNoticeSlots) { }

PokerView::~PokerView() = default;

#define VURO_POKER_SEAT_TABLE(n)                                                                                      \
    .outlet("btnSeat" #n, &PokerView::m_btnSeat##n)                                                                 \
        .outlet("ava" #n, &PokerView::m_ava##n)                                                                     \
        .outlet("lblName" #n, &PokerView::m_lblName##n)                                                             \
        .outlet("lblPlayerStack" #n, &PokerView::m_lblPlayerStack##n)                                               \
        .outlet("viePlayerMoney" #n, &PokerView::m_viePlayerMoney##n)                                               \
        .outlet("lblPlayerMoney" #n, &PokerView::m_lblPlayerMoney##n)                                               \
        .outlet("imgAnte" #n, &PokerView::m_imgAnte##n)                                                             \
        .outlet("imgTimer" #n, &PokerView::m_imgTimer##n)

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

int32_t PokerView::myId() const
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

std::shared_ptr<Player> PokerView::CurrentControlPlayer() const
{
    for (const auto& entry : m_seats.allPlayers()) {
        if (!entry->isEmpty() && entry->IDDB() == m_currentControlId)
            return entry->player();
    }
    return nullptr;
}

void PokerView::setCurrentControlPlayer(std::shared_ptr<Player> player)
{
    m_currentControlId = player ? player->IDDB() : kNobody;
}

platform::Point PokerView::cardPositionOfSeat(int32_t seat)
{
    return seat >= 0 && seat < 6 ? kCardPlaces[size_t(seat)].here() : platform::Point { 0, 0 };
}

platform::Point PokerView::boardCentre() const
{
    return m_imgBoard ? m_imgBoard->center() : CardView::tableCentre();
}

// --- life of the screen ---

void PokerView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    removeAllPlayerCard();
    if (m_sldBet) {
        const bool pad = Util::isPad();
        m_sldBet->setTransform(platform::AffineTransform::identity());
        m_sldBet->setFrame({ 0, 0, pad ? 320.0 : 160.0, pad ? 48.0 : 24.0 });
        m_sldBet->setCenter(kSliderCentre.here());
        m_sldBet->setTransform(platform::AffineTransform::rotation(-kPi / 2));
        m_sldBet->setThumbImage(platform::Image::namedOrStandIn("space.png"));
        m_sldBet->setMinimumTrackImage(platform::Image::namedOrStandIn("v20.png"));
        m_sldBet->setMaximumTrackImage(platform::Image::namedOrStandIn("emty.png"));
    }
    const std::pair<std::shared_ptr<platform::ViewController>*, const char*> popups[] = { { &m_mnuCuoc, "menuCuoc" },
        { &m_mnuAuto, "menuAuto" }, { &m_playerDetail, "PlayerDetailView" }, { &m_mnuInviting, "menuMoiBan" },
        { &m_chatDialog, "boardChat" }, { &m_optionView, "menuPlayer" }, { &m_viewGift, "menuGift" } };
    for (const auto& [popup, className] : popups)
        *popup = ScreenRegistry::make(className);
    if (m_btnLotto)
        m_btnLotto->setTitle(text("VURO_Lotto"));
    if (m_tblChat) {
        m_tblChat->setDataSource(this);
        m_tblChat->setRowHeight(32);
    }
    for (int32_t code = 1; code <= 6; ++code) {
        if (auto button = actionButton(code))
            button->setTitle(text(statusKey(code)));
    }
}

void PokerView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    if (m_btnExit)
        m_btnExit->setTitle(text("VURO_exitBoard"));
}

void PokerView::viewWillDisappear(bool animated)
{
    if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog))
        chat->historyChat().clear();
    if (m_tblChat)
        m_tblChat->reloadData();
    for (const auto& entry : m_seats.playingPlayers())
        removeGiftsOf(entry);
    if (m_viewChat) {
        m_viewChat->setCenter(kChatHidden.here());
        m_viewChat->setTag(0);
    }
    VuroViewController::viewWillDisappear(animated);
}

void PokerView::resetView()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (delegate && delegate->lblWindowTitle() && !delegate->lblWindowTitle()->isHidden())
        delegate->stopEvent();
    m_calls.cancelAll();
    reset();
    m_isStartGame = false;
    m_isGameEnd = true;
    m_isZoom = false;
    m_players.clear();
    m_chatPlayers.assign(kNoticeSlots, std::string());
    for (int32_t seat = 0; seat <= 4; ++seat)
        unsetSeatInfoWithSeat(seat);
    hideChat4();
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardViewPhom>(subview))
            subview->removeFromSuperview();
    }
}

void PokerView::reset()
{
    m_isStartGame = false;
    if (m_isZoom)
        zoomOut();
    // One deal at a time: a new hand's deal replaces what is left of the last.
    m_calls.cancel("deal");
    m_dealList.clear();
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardViewPhom>(subview))
            subview->removeFromSuperview();
    }
}

void PokerView::zoomIn()
{
    resetSeatPoker();
    m_isZoom = true;
    setInvatingOnChair();
}

void PokerView::zoomOut()
{
    hideSlider();
    resetSeatPoker();
    resetAllSmallName();
    m_isZoom = false;
    for (int32_t seat = 0; seat < 6; ++seat) {
        if (auto button = seatWidgets(seat).btnSeat)
            button->setHidden(false);
    }
    setInvatingOnChair();
}

void PokerView::resetAllSmallName()
{
    m_calls.perform("markersHome", 2.0, [this] {
        const platform::Point centre = boardCentre();
        std::vector<std::shared_ptr<platform::ImageView>> markers { m_imgDealer, m_imgSmallBind, m_imgBigBind };
        for (int32_t seat = 0; seat < 6; ++seat)
            markers.push_back(seatWidgets(seat).imgAnte);
        for (const auto& marker : markers) {
            if (!marker)
                continue;
            marker->setCenter(centre);
            marker->setHidden(true);
        }
    });
}

void PokerView::clickLeaveBoard()
{
    auto me = UIController::myInfo();
    const bool ready = me && me->isReady();
    if (m_isGameEnd && (!ready || m_ownerID != myId())) {
        if (m_isZoom) {
            hideTimer();
            zoomOut();
        }
        GlobalService::getInstance().leaveBoardWithRoomId(roomId(), boardId());
        auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
        if (delegate && delegate->lblWindowTitle() && (!delegate->lblServerInfo() || delegate->lblServerInfo()->isHidden()))
            delegate->lblWindowTitle()->setHidden(false);
        if (auto* navigation = navigationController()) {
            navigation->popViewController(true);
            if (auto* grid = dynamic_cast<IBoardGridScreen*>(navigation->topViewController()))
                grid->setRoomId(roomId());
        }
        return;
    }
    // The kind the dialog handler acts on when OK is pressed.
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg(text("VURO_doYouWantExit"), text("VURO_cancel"), text("VURO_OK"));
}

void PokerView::doReady()
{
    auto me = UIController::myInfo();
    if (!me || me->money() < money()) {
        showChatWithSeat(kNoticeSlot, text("VURO_koDuTienCuoc"));
        return;
    }
    GlobalService::getInstance().readyWithRoomId(roomId(), boardId(), true);
}

void PokerView::showCuoc()
{
    if (m_ownerID == myId() && m_isGameEnd)
        openPopup(m_mnuCuoc);
}

void PokerView::showSetupCuoc(platform::Control&) { showCuoc(); }

void PokerView::clickViewPlayerInfo(platform::Control& sender)
{
    auto* button = dynamic_cast<platform::Button*>(&sender);
    const std::string title = button ? button->titleForState(platform::ControlStates::Normal).value_or("") : "";
    if (title.empty())
        return;
    int32_t userId = 0;
    const auto [end, error] = std::from_chars(title.data(), title.data() + title.size(), userId);
    if (error != std::errc() || end != title.data() + title.size()) {
        platform::Log::format("player card: \"%s\" is no user id", title.c_str());
        return;
    }
    GlobalService::getInstance().requestInfoOfWithIDDB(userId);
}

void PokerView::kickPlayer(platform::Control& sender)
{
    GlobalService::getInstance().kickWithRoomId(roomId(), boardId(), sender.tag());
    if (auto menu = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(m_mnuAuto))
        menu->slideOut();
}

void PokerView::textFieldDidEndEditing(platform::TextField& field) { field.resignFirstResponder(); }

void PokerView::openPopup(const std::shared_ptr<platform::ViewController>& popup)
{
    if (!popup)
        return;
    view().addSubview(popup->view().shared_from_this());
    popup->viewWillAppear(false);
}

void PokerView::clickInviting() { openPopup(m_mnuInviting); }
void PokerView::clickChatBoardOfMe() { openPopup(m_chatDialog); }
void PokerView::showGiftView() { openPopup(m_viewGift); }

void PokerView::clickMailBox()
{
    auto mailbox = ScreenRegistry::make("MessageView");
    auto* navigation = navigationController();
    if (mailbox && navigation)
        navigation->pushViewController(std::move(mailbox), true);
}

void PokerView::onRequestDetail(const PlayerCard& card)
{
    auto detail = std::dynamic_pointer_cast<PlayerDetailPopup>(m_playerDetail);
    if (!detail) {
        platform::Log::print("player card: no card popup on this table");
        return;
    }
    openPopup(m_playerDetail);
    detail->updateViewWithData(card);
}

// --- seats and watching ---

void PokerView::setupPlayersWithRoom(int8_t, int8_t, int32_t ownerId, int32_t, PlayerList players)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    m_seats.setup(players);
    m_actionList.clear();
    m_showCards.clear();
    m_selfResultList.clear();
    m_winnerCard.clear();
    m_winnerIDList.clear();
    m_winnerMoneyList.clear();
    m_winnerPokerHandList.clear();
    m_selfPokerHand.clear();
    m_currentControlId = kNobody;
    m_ownerID = ownerId;
}

void PokerView::resetSeat() { resetSeatPoker(); }

void PokerView::resetSeatPoker()
{
    hideAllSeat();
    const int32_t me = myId();
    if (m_seats.isSeated(me)) {
        m_isWatching = false;
        showAvaliableSeat();
    } else if (m_seats.isWatching(me)) {
        m_isWatching = true;
        showAvaliableSeat();
    }
}

void PokerView::showAvaliableSeat()
{
    const auto& playing = m_seats.playingPlayers();
    for (size_t d = 0; d < playing.size() && d < size_t(PokerSeats::kDrawnSeats); ++d) {
        if (!playing[d]->isEmpty())
            continue;
        if (auto button = seatWidgets(static_cast<int32_t>(d)).btnSeat)
            button->setTitle(text(m_isWatching ? "VURO_sitdown" : "VURO_invite"));
    }
}

void PokerView::setInvatingOnChair()
{
    const auto& playing = m_seats.playingPlayers();
    for (int32_t d = 0; d < PokerSeats::kDrawnSeats; ++d) {
        auto button = seatWidgets(d).btnSeat;
        if (!button)
            continue;
        const bool free = size_t(d) < playing.size() && playing[size_t(d)]->isEmpty();
        button->setTitle(free ? text(m_isWatching ? "VURO_sitdown" : "VURO_invite") : std::string());
    }
}

void PokerView::unSetInvatingOnChair()
{
    for (int32_t d = 0; d < PokerSeats::kDrawnSeats; ++d) {
        if (auto button = seatWidgets(d).btnSeat)
            button->setTitle(std::string());
    }
}

void PokerView::hideAllSeat()
{
    unSetInvatingOnChair();
    m_isWatching = false;
}

void PokerView::resetLocalSeat()
{
    hideAllInfo();
    hideAllAvatar();
    m_seats.refill(myId());
    drawAllPlayerInfo();
}

void PokerView::drawAllPlayerInfo()
{
    for (const auto& entry : m_seats.playingPlayers()) {
        if (entry->isEmpty())
            continue;
        drawMoneyOfPlayer(entry);
        setSeatForPlayer(entry);
    }
}

void PokerView::setSeatForPlayer(const Entry& entry)
{
    const auto widgets = seatWidgets(entry->playerNewSeat());
    if (!widgets.ava)
        return;
    Resources::getInstance().assignAvatarId(entry->player()->avatar(), widgets.ava);
    widgets.ava->setHidden(false);
    if (widgets.lblName)
        widgets.lblName->setText(entry->player()->name());
}

bool PokerView::hasAvatarPoint(const Entry& entry) const
{
    return entry && entry->isDrawn() && seatWidgets(entry->playerNewSeat()).ava;
}

platform::Point PokerView::getAvaPostOfPlayer(const Entry& entry) const
{
    const auto widgets = seatWidgets(entry ? entry->playerNewSeat() : kNobody);
    return widgets.ava ? widgets.ava->center() : platform::Point { 0, 0 };
}

void PokerView::hideAllAvatar()
{
    for (int32_t d = 0; d < 6; ++d) {
        if (auto ava = seatWidgets(d).ava)
            ava->setHidden(true);
    }
}

void PokerView::hideAllInfo()
{
    for (int32_t d = 0; d < 6; ++d) {
        const auto widgets = seatWidgets(d);
        for (const auto& view : { std::shared_ptr<platform::View>(widgets.viePlayerMoney),
                 std::shared_ptr<platform::View>(widgets.lblPlayerStack), std::shared_ptr<platform::View>(widgets.lblName) }) {
            if (view)
                view->setHidden(true);
        }
    }
    hideAllStatus();
}

void PokerView::clearPokerView()
{
    hideAllInfo();
    hideAllAvatar();
    hideAllMenu();
}

void PokerView::unsetSeatInfoWithSeat(int32_t seat)
{
    const auto widgets = seatWidgets(seat);
    if (widgets.ava)
        widgets.ava->setHidden(true);
    if (seat >= 0 && seat <= 3 && widgets.lblName) {
        widgets.lblName->setText(std::string());
        widgets.lblName->setHidden(true);
    }
    if (seat == 2 && widgets.ava)
        widgets.ava->setImage(nullptr);
}

std::string PokerView::getPlayerNameFromID(int32_t userId) const
{
    auto entry = m_seats.playing(userId);
    return entry ? entry->player()->name() : std::string();
}

void PokerView::showPlayerDetail(platform::Control& seatButton)
{
    auto* button = dynamic_cast<platform::Button*>(&seatButton);
    const std::string title = button ? button->titleForState(platform::ControlStates::Normal).value_or("") : "";
    const int32_t seat = seatButton.tag() - 1;
    if (title.empty()) {
        auto entry = m_seats.atDisplaySeat(seat);
        if (!entry || entry->isEmpty())
            return;
        m_currentControlId = entry->IDDB();
        openPopup(m_optionView);
        return;
    }
    if (m_isWatching)
        doSit(seat);
    else
        openPopup(m_mnuInviting);
}

void PokerView::doSit(int32_t displaySeat)
{
    PokerService::getInstance().doSit(roomId(), boardId(), static_cast<int8_t>(displaySeat));
}

void PokerView::doStandUp() { PokerService::getInstance().doStandUp(roomId(), boardId()); }

void PokerView::doObserver(int8_t choice) { PokerService::getInstance().doSendObserver(roomId(), boardId(), choice); }

void PokerView::setAtSeat(int32_t index, std::shared_ptr<Player> player)
{
    m_seats.replaceAt(index, std::move(player));
    resetLocalSeat();
    resetSeatPoker();
}

void PokerView::onJoinBoardtWithUserID(const Ids& users, const Ids& stacks)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    hideAllMenu();
    hideAllInfo();
    hideAllBot();
    const auto& all = m_seats.allPlayers();
    for (size_t slot = 0; slot < all.size() && slot < size_t(PokerSeats::kSlots); ++slot) {
        const auto& entry = all[slot];
        if (entry->isEmpty())
            continue;
        const auto found = std::find(users.begin(), users.end(), entry->IDDB());
        if (found == users.end())
            continue;
        const auto position = static_cast<size_t>(found - users.begin());
        if (position < stacks.size())
            entry->setPlayerStack(stacks[position]);
        entry->setPlayerSeat(static_cast<int32_t>(slot));
    }
    clearPokerView();
    m_seats.sortSeat(myId());
    drawAllPlayerInfo();
    m_isWatching = false;
    resetSeatPoker();
}

void PokerView::kickPokerPlayer(int32_t userId)
{
    auto entry = m_seats.takeOffSeat(userId);
    if (!entry)
        return;
    const auto& cards = entry->playerCards();
    PokerPlayer::fadeAway({ cards.begin(), cards.end() }, boardCentre(), 0.5, [weak = std::weak_ptr<PokerPlayer>(entry)] {
        if (auto left = weak.lock())
            left->setPlayerMoney(0);
    });
    if (userId == myId())
        m_isWatching = true;
}

void PokerView::onSit(int32_t userId, int8_t seat)
{
    platform::Log::print("SITDOWN");
    if (m_seats.sit(userId, seat))
        resetLocalSeat();
    if (userId == myId()) {
        hideAllSeat();
        resetSeatPoker();
        m_isWatching = false;
        showAvaliableSeat();
    }
}

void PokerView::onStandUp(int32_t userId, int32_t nextId, int8_t, const Ids& actions)
{
    platform::Log::format("ON STAND UP : %d", nextId);
    auto entry = m_seats.playing(userId);
    kickPokerPlayer(userId);
    resetLocalSeat();
    if (userId == m_nowPlaying) {
        hideTimer();
        if (nextId != kNobody) {
            m_actionList = actions;
            setStatus(0, userId);
            switchTurnFromPlayer(userId, nextId);
        }
    }
    removeGiftsOf(entry);
    if (userId == myId()) {
        hideAllMenu();
        removeAllPlayerCard();
        m_isWatching = true;
        resetSeatPoker();
    }
}

void PokerView::onLeaveBoard(int32_t userId)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    Entry entry;
    for (const auto& candidate : m_seats.allPlayers()) {
        if (!candidate->isEmpty() && candidate->IDDB() == userId) {
            entry = candidate;
            break;
        }
    }
    if (userId == myId()) {
        removeAllPlayerCard();
        hideAllInfo();
        resetAllSmallName();
        hideAllStatus();
        hideAllBot();
    } else {
        kickPokerPlayer(userId);
        m_seats.removeWatcher(userId);
        resetLocalSeat();
    }
    removeGiftsOf(entry);
}

void PokerView::playerLeaveWithId(int32_t userId)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    if (userId == myId()) {
        removeAllPlayerCard();
        hideAllInfo();
        hideAllMenu();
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
}

// --- betting ---

void PokerView::moveMarker(const std::shared_ptr<platform::ImageView>& marker, platform::Point to, double duration,
    double delay)
{
    if (!marker)
        return;
    // A marker placed again keeps its place: the last hand's way home is called off.
    m_calls.cancel("markersHome");
    marker->setHidden(false);
    platform::AnimationOptions options;
    options.delay = delay;
    platform::View::animateWithDuration(duration, options, [&marker, to] { marker->setCenter(to); });
}

void PokerView::setDealer(const Entry& entry)
{
    if (!hasAvatarPoint(entry))
        return;
    const auto at = getAvaPostOfPlayer(entry);
    moveMarker(m_imgDealer, { at.x - 10, at.y }, 0.5, 0);
}

void PokerView::setSmallBind(const Entry& entry)
{
    if (!hasAvatarPoint(entry))
        return;
    moveMarker(m_imgSmallBind, getAvaPostOfPlayer(entry), 0.7, 0.2);
}

void PokerView::setBigBind(const Entry& entry)
{
    if (!hasAvatarPoint(entry))
        return;
    const auto at = getAvaPostOfPlayer(entry);
    moveMarker(m_imgBigBind, { at.x + 10, at.y }, 0.9, 0.4);
}

void PokerView::setAnte(const Entry& entry)
{
    if (hasAvatarPoint(entry)) {
        const auto at = getAvaPostOfPlayer(entry);
        moveMarker(seatWidgets(entry->playerNewSeat()).imgAnte, { at.x, at.y - 10 }, 0.9, 0.4);
    }
    if (entry->IDDB() == myId())
        m_actionList = { 5, 4, 2, 6 };
}

void PokerView::drawTimeForPlayer(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    setTimerWithSeat(entry->playerNewSeat());
}

void PokerView::setTimerWithSeat(int32_t seat)
{
    for (int32_t d = 0; d < 6; ++d) {
        auto ring = seatWidgets(d).imgTimer;
        if (!ring)
            continue;
        ring->stopAnimating();
        ring->setHidden(true);
        ring->setImage(nullptr);
        ring->setAnimationImages({});
    }
    auto ring = seatWidgets(seat).imgTimer;
    if (!ring)
        return;
    const auto& pictures = Resources::getInstance().arrayImgCRTimer();
    ring->setAnimationImages(std::vector<std::shared_ptr<const platform::Image>>(pictures.begin(), pictures.end()));
    ring->setAnimationDuration(m_pokerInterval);
    ring->setContentMode(platform::ContentMode::ScaleToFill);
    ring->startAnimating();
    ring->setHidden(false);
}

void PokerView::onBetWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    chipsAction(1, cur, money, stack, next, actions);
}

void PokerView::onRaiseWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    chipsAction(2, cur, money, stack, next, actions);
}

void PokerView::onCallWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    chipsAction(3, cur, money, stack, next, actions);
}

void PokerView::onAllInWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    chipsAction(6, cur, money, stack, next, actions);
}

void PokerView::chipsAction(int32_t code, int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    m_actionList = actions;
    hideSlider();
    switchTurnFromPlayer(cur, next, money, stack);
    setStatus(code, cur);
    setStatus(0, next);
}

void PokerView::onCheckWithCurUser(int32_t cur, int32_t next, const Ids& actions)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    m_actionList = actions;
    hideSlider();
    switchTurnFromPlayer(cur, next);
    setStatus(4, cur);
    setStatus(0, next);
}

void PokerView::onFoldWithCurUser(int32_t cur, int32_t, int32_t next, const Ids& actions)
{
    PlaySound::playSoundWithSource(Resources::getInstance().t_bingo_soundID);
    m_actionList = actions;
    hideSlider();
    switchTurnFromPlayer(cur, next);
    setStatus(5, cur);
    setStatus(0, next);
    removePlayerCardsWithPlayer(cur);
}

void PokerView::switchTurnFromPlayer(int32_t from, int32_t to, int32_t money, int32_t stack)
{
    for (const auto& entry : m_seats.playingPlayers()) {
        if (entry->isEmpty() || entry->IDDB() != from)
            continue;
        entry->setPlayerStack(stack);
        entry->setPlayerMoney(money);
        drawMoneyOfPlayer(entry);
    }
    if (auto next = m_seats.playing(to)) {
        m_pokerMoney = money - next->playerMoney();
        drawTimeForPlayer(next);
    }
    handleMenu(to);
}

void PokerView::switchTurnFromPlayer(int32_t from, int32_t to)
{
    if (auto actor = m_seats.playing(from))
        m_pokerMoney += actor->playerMoney();
    if (auto next = m_seats.playing(to)) {
        m_pokerMoney -= next->playerMoney();
        drawTimeForPlayer(next);
    }
    handleMenu(to);
}

void PokerView::handleMenu(int32_t userId)
{
    hideAllMenu();
    m_nowPlaying = userId;
    if (userId != myId())
        return;
    for (int32_t code : m_actionList) {
        auto button = actionButton(code);
        if (!button)
            continue;
        button->setHidden(false);
        if (code == 1) {
            m_isShowBet = true;
            m_isShowRaise = false;
        } else if (code == 2) {
            m_isShowRaise = true;
            m_isShowBet = false;
        }
    }
}

void PokerView::hideAllMenu()
{
    for (int32_t code = 1; code <= 6; ++code) {
        if (auto button = actionButton(code))
            button->setHidden(true);
    }
}

void PokerView::setStatus(int32_t status, int32_t userId)
{
    auto entry = m_seats.playing(userId);
    if (!entry)
        return;
    const std::string shown = status >= 1 && status <= 6 ? text(statusKey(status)) : entry->player()->name();
    if (auto label = seatWidgets(entry->playerNewSeat()).lblName)
        label->setText(shown);
}

void PokerView::hideAllStatus()
{
    for (const auto& entry : m_seats.playingPlayers()) {
        if (entry->isEmpty())
            continue;
        if (auto label = seatWidgets(entry->playerNewSeat()).lblName)
            label->setText(entry->player()->name());
    }
}

void PokerView::doCheck() { PokerService::getInstance().doCheck(roomId(), boardId()); }
void PokerView::doFold() { PokerService::getInstance().doFold(roomId(), boardId()); }
void PokerView::doCall() { PokerService::getInstance().doCall(roomId(), boardId()); }
void PokerView::doAllIn() { PokerService::getInstance().doAllIn(roomId(), boardId()); }
void PokerView::doRaise() { doBet(); }

void PokerView::doBet()
{
    if (!m_btnRaise || !m_sldBet)
        return;
    if (m_btnRaise->tag() != 0) {
        sendBetRaise(static_cast<int32_t>(m_sldBet->value()));
        m_btnRaise->setTag(0);
        return;
    }
    auto mine = m_seats.playing(myId());
    showSlider(mine ? mine->playerStack() : 0);
    m_btnRaise->setTag(1);
}

void PokerView::showSlider(int32_t max)
{
    if (!m_sldBet || !m_viewSlider)
        return;
    // The panel is placed again: a fade-out still running must not hide it.
    ++m_sliderShown;
    m_sldBet->setMinimumValue(static_cast<float>(m_pokerMoney));
    m_sldBet->setValue(static_cast<float>(m_pokerMoney));
    m_sldBet->setMaximumValue(static_cast<float>(max));
    if (m_lblSliderMoney)
        m_lblSliderMoney->setText(Util::format("%d", { static_cast<int32_t>(m_sldBet->value()) }));
    view().bringSubviewToFront(*m_viewSlider);
    m_viewSlider->setHidden(false);
    platform::View::animateWithDuration(0.5, [this] { m_viewSlider->setAlpha(1.0); });
}

void PokerView::hideSlider()
{
    if (!m_viewSlider)
        return;
    const uint64_t shown = m_sliderShown;
    platform::View::animateWithDuration(
        0.3, [this] { m_viewSlider->setAlpha(0); },
        [this, shown, alive = m_calls.alive()](bool) {
            if (alive.expired() || shown != m_sliderShown)
                return;
            m_viewSlider->setHidden(true);
            if (m_btnRaise)
                m_btnRaise->setTag(0);
            if (m_btnBet)
                m_btnBet->setTag(0);
        });
}

void PokerView::sliderChange(platform::Control&)
{
    if (!m_sldBet)
        return;
    const int32_t v = PokerAmounts::sliderAmount(static_cast<int32_t>(m_sldBet->value()));
    m_sldBet->setValue(static_cast<float>(v));
    if (m_lblSliderMoney)
        m_lblSliderMoney->setText(Util::format("%d", { v }));
}

void PokerView::sliderChangeFinished1(platform::Control&)
{
    if (!m_btnRaise || !m_sldBet || m_btnRaise->tag() == 0)
        return;
    sendBetRaise(static_cast<int32_t>(m_sldBet->value()));
    m_btnRaise->setTag(0);
}

void PokerView::sendBetRaise(int32_t amount)
{
    if (amount == 0)
        return;
    auto mine = m_seats.playing(myId());
    if (!mine)
        return;
    auto& service = PokerService::getInstance();
    if (amount >= mine->playerStack()) {
        service.doAllIn(roomId(), boardId());
    } else if (m_isShowRaise) {
        service.doRaise(roomId(), boardId(), amount);
        m_isShowRaise = false;
    } else if (m_isShowBet) {
        service.doBet(roomId(), boardId(), amount);
        m_isShowBet = false;
    }
}

void PokerView::drawMoneyOfPlayer(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    const auto widgets = seatWidgets(entry->playerNewSeat());
    if (!widgets.btnSeat)
        return;
    if (entry->playerMoney() != -1) {
        if (widgets.viePlayerMoney)
            widgets.viePlayerMoney->setHidden(false);
        if (widgets.lblPlayerMoney)
            widgets.lblPlayerMoney->setText(PokerAmounts::chipsText(entry->playerMoney()));
    }
    if (widgets.lblPlayerStack) {
        widgets.lblPlayerStack->setHidden(false);
        widgets.lblPlayerStack->setText(PokerAmounts::chipsText(entry->playerStack()));
    }
    if (widgets.lblName) {
        widgets.lblName->setHidden(false);
        widgets.lblName->setText(entry->player()->name());
    }
}

void PokerView::onStackWithUserID(int32_t userId, int32_t stack)
{
    for (const auto& entry : m_seats.playingPlayers()) {
        if (!entry->isEmpty() && entry->IDDB() == userId)
            entry->setPlayerStack(stack);
    }
    drawAllPlayerInfo();
}

void PokerView::animationMoneyFromSeat(int32_t from, int32_t to, int kind)
{
    // Only drawn seats have an avatar for chips to leave from or land on.
    const int32_t seat = from == -1 ? to : from;
    const auto ava = seatWidgets(seat).ava;
    if (!ava || !m_vieBot)
        return;
    PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
    const platform::Point pot = m_vieBot->center();
    const platform::Point start = from == -1 ? pot : ava->center();
    const platform::Point end = from == -1 ? ava->center() : pot;
    const int chips = kind == 0 ? 1 : 5;
    for (int i = 0; i < chips; ++i) {
        auto chip = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, 14, 14 });
        chip->setImage(platform::Image::namedOrStandIn(kind == 0 ? "poker_cuocmoney.png" : "poker_smallbind.png"));
        chip->setCenter(start);
        view().addSubview(chip);
        platform::AnimationOptions options;
        options.delay = kind == 0 ? 0 : 0.1 * i;
        options.allowUserInteraction = kind == 0;
        options.layoutSubviews = kind != 0;
        const double duration = kind == 0 ? 0.6 : 1.0 - 0.1 * i;
        platform::View::animateWithDuration(
            duration, options,
            [&chip, end] {
                chip->setCenter(end);
                chip->setAlpha(0.2);
            },
            [chip](bool) { chip->removeFromSuperview(); });
    }
}

// --- cards, deal and pots ---

void PokerView::allIn(const Entry& entry)
{
    // Whatever the seat had already put in stays in front of it.
    entry->setPlayerMoney(clampedAmount(int64_t { std::max(0, entry->playerMoney()) } + entry->playerStack()));
    entry->setPlayerStack(0);
    setStatus(6, entry->IDDB());
}

void PokerView::postBlind(const Entry& entry, int32_t amount)
{
    if (entry->playerStack() < amount) {
        allIn(entry);
        return;
    }
    entry->setPlayerMoney(amount);
    entry->setPlayerStack(clampedAmount(int64_t { entry->playerStack() } - amount));
}

void PokerView::start(const Start& start)
{
    reset();
    zoomIn();
    m_isStartGame = true;
    m_isGameEnd = false;
    m_nowPlaying = start.firstUserID;
    hideAllMenu();
    hideAllStatus();
    hideAllBot();
    hideAllInfo();
    hideAllSeat();
    m_actionList = { 5, 3, 2, 6 };

    const int32_t m = start.money;
    const int32_t twice = clampedAmount(2 * int64_t { m });
    const int32_t me = myId();
    for (const auto& entry : m_seats.playingPlayers()) {
        entry->setPlayerMoney(0);
        if (entry->isEmpty())
            continue;
        const int32_t id = entry->IDDB();
        if (id == me && start.myCards.size() == 2)
            entry->setCard(start.myCards[0], start.myCards[1]);
        if (id == start.dealerID)
            setDealer(entry);
        if (id == start.smallID) {
            postBlind(entry, m);
            setSmallBind(entry);
        }
        if (id == start.bigID) {
            postBlind(entry, twice);
            setBigBind(entry);
        }
        if (std::find(start.userID.begin(), start.userID.end(), id) != start.userID.end()) {
            setAnte(entry);
            if (entry->playerStack() < twice) {
                allIn(entry);
            } else {
                const int32_t taken = id == start.smallID ? m : (id == start.bigID ? 0 : twice);
                entry->setPlayerMoney(twice);
                entry->setPlayerStack(clampedAmount(int64_t { entry->playerStack() } - taken));
            }
        }
    }
    m_pokerMoney = m;
    handleMenu(start.firstUserID);

    for (const auto& entry : m_seats.playingPlayers()) {
        drawMoneyOfPlayer(entry);
        entry->hideCard();
        drawCardOfPlayer(entry);
    }
    minimizeOtherPlayerCard();
    m_pokerInterval = start.interval;
    drawTimeForPlayer(m_seats.playing(start.firstUserID));

    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    m_dealList.clear();
    for (size_t card = 0; card < 2; ++card) {
        for (const auto& entry : m_seats.playingPlayers()) {
            if (entry->isEmpty())
                continue;
            auto view = entry->playerCards()[card];
            view->setTag(static_cast<int>(card));
            m_dealList.push_back(view);
        }
    }
    chiaBaiPokerWithCars();
}

void PokerView::chiaBaiPokerWithCars()
{
    if (m_dealList.empty())
        return;
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    auto target = m_dealList.front();
    m_dealList.erase(m_dealList.begin());
    auto flying = std::make_shared<CardViewPhom>(-1);
    flying->setTransform(platform::AffineTransform::scale(0.5, 0.5));
    flying->setCenter(CardView::tableCentre());
    view().addSubview(flying);
    const platform::Point to = target->center();
    platform::View::animateWithDuration(
        kDealStepSeconds, [&flying, to] { flying->setCenter(to); },
        [flying, target](bool) {
            target->setHidden(false);
            if (target->tag() == 1) {
                const bool back = target->cardID() == -1;
                const auto turned = back ? platform::AffineTransform::scale(0.6, 0.6).rotatedBy(kPi / 6)
                                         : platform::AffineTransform::rotation(kPi / 6);
                platform::View::animateWithDuration(kDealStepSeconds, [&target, turned] { target->setTransform(turned); });
            }
            flying->removeFromSuperview();
        });
    if (!m_dealList.empty())
        m_calls.perform("deal", kDealStepSeconds, [this] { chiaBaiPokerWithCars(); });
}

void PokerView::drawCardOfPlayer(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    const platform::Point place = cardPositionOfSeat(entry->playerNewSeat());
    const double step = Util::isPad() ? 20 : 10;
    const auto& cards = entry->playerCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->removeFromSuperview();
        cards[i]->setCenter({ place.x + step * double(i), place.y });
        view().insertSubview(cards[i], std::min(i + 2, view().subviews().size()));
    }
}

void PokerView::minimizeOtherPlayerCard()
{
    const int32_t me = myId();
    for (const auto& entry : m_seats.playingPlayers()) {
        if (entry->isEmpty() || entry->IDDB() == me)
            continue;
        const platform::Point place = cardPositionOfSeat(entry->playerNewSeat());
        const auto& cards = entry->playerCards();
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->setTransform(platform::AffineTransform::scale(0.6, 0.6));
            cards[i]->setCenter({ place.x + 6.0 * double(i), place.y });
        }
    }
}

void PokerView::addCommunityCard(int8_t id, bool shownAtOnce)
{
    auto card = std::make_shared<CardViewPhom>(id);
    const platform::Point centre = boardCentre();
    const double w = CardView::cardWidth();
    const double i = static_cast<double>(m_showCards.size());
    card->setCenter({ std::trunc(centre.x + (i - 2) * w), std::trunc(centre.y) });
    m_showCards.push_back(card);
    if (shownAtOnce)
        view().insertSubview(card, std::min<size_t>(10, view().subviews().size()));
}

void PokerView::drawShowCard()
{
    const size_t count = m_showCards.size();
    size_t first = 0;
    if (count == 3)
        first = 0;
    else if (count == 4 || count == 5)
        first = 3;
    else
        return;
    for (size_t i = first; i < count; ++i) {
        auto card = m_showCards[i];
        // A river that comes within the turn's second (the players all in)
        // brings the turn card with it; the turn's own reveal then finds
        // nothing left to show.
        if (i >= 3 && card->superview())
            continue;
        card->setTransform(platform::AffineTransform::scale(0.01, 0.01));
        view().insertSubview(card, std::min<size_t>(10, view().subviews().size()));
        PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
        platform::AnimationOptions options;
        options.delay = count == 3 ? 0.2 * double(i) : 0;
        platform::View::animateWithDuration(
            0.8, options, [&card] { card->setTransform(platform::AffineTransform::identity()); });
    }
}

void PokerView::streetCards(int32_t cur, const Cards& cards, const Ids& pots, bool revealAtOnce)
{
    hideSlider();
    hideAllStatus();
    for (int8_t id : cards)
        addCommunityCard(id, false);
    if (revealAtOnce)
        drawShowCard();
    else
        m_calls.perform("reveal card", 1.0, [this] { drawShowCard(); });
    drawPot(pots);
    m_actionList = { 1, 5, 4, 6 };
    handleMenu(cur);
    drawTimeForPlayer(m_seats.playing(cur));
    m_pokerMoney = 0;
}

void PokerView::onFlopWithCurUser(int32_t cur, const Cards& flop, int32_t, const Ids& pots)
{
    streetCards(cur, flop, pots, true);
}

void PokerView::onTurnWithCurUser(int32_t cur, int8_t card, int32_t, const Ids& pots)
{
    streetCards(cur, { card }, pots, false);
}

void PokerView::onRiverWithCurUser(int32_t cur, int8_t card, int32_t, const Ids& pots)
{
    streetCards(cur, { card }, pots, true);
}

void PokerView::drawPot(const Ids& pots)
{
    for (const auto& entry : m_seats.playingPlayers()) {
        if (!entry->isEmpty() && entry->playerMoney() > 0)
            animationMoneyFromSeat(entry->playerNewSeat(), -1, 0);
    }
    for (const auto& entry : m_seats.playingPlayers()) {
        if (entry->playerMoney() == -1)
            continue;
        entry->setPlayerMoney(0);
        drawMoneyOfPlayer(entry);
    }
    for (int32_t d = 0; d < 6; ++d) {
        if (auto chips = seatWidgets(d).viePlayerMoney)
            chips->setHidden(true);
    }
    if (m_vieBot)
        m_vieBot->setHidden(false);
    // An empty list shows an empty pot rather than reading past its end.
    if (m_lblBot)
        m_lblBot->setText(PokerAmounts::chipsText(pots.empty() ? 0 : pots.front()));
}

void PokerView::hideAllBot()
{
    if (m_vieBot)
        m_vieBot->setHidden(true);
}

void PokerView::onLastPot(const Ids& pots)
{
    drawPot(pots);
    hideAllStatus();
    hideAllMenu();
}

void PokerView::onPlayingWithID(int32_t userId, int32_t, const Cards& communityCards, const Ids& users,
    const Ids& stacks, const Ids& odds)
{
    zoomIn();
    // The report may be the first news of the table's seats (the stacks may not
    // have come yet): turn the seats so that each has its display seat.
    m_seats.sortSeat(myId());
    for (size_t i = 0; i < users.size() && i < stacks.size() && i < odds.size(); ++i) {
        for (const auto& entry : m_seats.playingPlayers()) {
            if (!entry->isEmpty() && entry->IDDB() == users[i]) {
                entry->setPlayerStack(stacks[i]);
                entry->setPlayerMoney(odds[i]);
            }
        }
    }
    drawAllPlayerInfo();
    showAvaliableSeat();
    for (const auto& card : m_showCards)
        card->removeFromSuperview();
    m_showCards.clear();
    for (int8_t id : communityCards)
        addCommunityCard(id, true);
    m_isWatching = false;
    drawTimeForPlayer(m_seats.playing(userId));
    const int32_t me = myId();
    for (const auto& entry : m_seats.playingPlayers()) {
        drawMoneyOfPlayer(entry);
        drawCardOfPlayer(entry);
        if (!entry->isEmpty() && entry->IDDB() == me)
            entry->hideCard();
    }
    minimizeOtherPlayerCard();
}

void PokerView::removePlayerCardsWithPlayer(int32_t userId)
{
    auto entry = m_seats.playing(userId);
    if (!entry)
        return;
    const auto& cards = entry->playerCards();
    PokerPlayer::fadeAway({ cards.begin(), cards.end() }, boardCentre(), 1.0);
}

void PokerView::removeAllPlayerCard()
{
    const platform::Point centre = boardCentre();
    for (const auto& entry : m_seats.playingPlayers()) {
        if (!entry->isEmpty())
            entry->resetCard(centre);
    }
    if (!m_showCards.empty())
        PokerPlayer::fadeAway(m_showCards, centre, 0.5);
    m_showCards.clear();
    m_actionList.clear();
    m_selfResultList.clear();
    m_selfPokerHand.clear();
}

// --- showdown and the end of a hand ---

void PokerView::onShowdownWithExp(int32_t, const std::string& decs, int32_t winnerID, int32_t winMoney, int32_t,
    const Cards& cards)
{
    resetAllSmallName();
    m_winnerIDList.push_back(winnerID);
    m_winnerMoneyList.push_back(winMoney);
    m_winnerCard.push_back(cards);
    m_winnerPokerHandList.push_back(decs);
}

void PokerView::onSelfResultWithPokerHand(const std::string& pokerHand, const Cards& cards)
{
    if (pokerHand == "HIGH CARD")
        return;
    m_selfPokerHand = pokerHand;
    m_selfResultList = cards;
}

void PokerView::onResult(const Ids& users, const Ids& stacks)
{
    for (size_t i = 0; i < users.size() && i < stacks.size(); ++i) {
        if (users[i] == kNobody)
            continue;
        for (const auto& entry : m_seats.playingPlayers()) {
            if (!entry->isEmpty() && entry->IDDB() == users[i]) {
                entry->setPlayerStack(stacks[i]);
                entry->setPlayerMoney(0);
            }
        }
    }
    animatedResult();
    setTimerWithSeat(-1);
}

void PokerView::animatedResult()
{
    hideAllStatus();
    animatedWinner();
}

void PokerView::animatedWinner()
{
    // A step still pending when the hand ended, or results without a showdown.
    if (m_winnerIDList.empty() || m_winnerCard.empty() || m_winnerPokerHandList.empty() || m_winnerMoneyList.empty())
        return;
    const int32_t winner = m_winnerIDList.front();
    const std::string hand = m_winnerPokerHandList.front();
    const Cards cards = m_winnerCard.front();
    auto entry = m_seats.playing(winner);
    if (entry && cards.size() < 7)
        platform::Log::format("showdown of user %d with %zu cards: no hole cards to show", winner, cards.size());
    if (entry && cards.size() >= 7) {
        const Cards bestFive(cards.begin(), cards.begin() + 5);
        entry->setCard(cards[5], cards[6]);
        drawCardOfPlayer(entry);
        const bool drawn = hasAvatarPoint(entry);
        const platform::Point at = getAvaPostOfPlayer(entry);
        for (size_t k = 0; k < 2; ++k) {
            auto card = entry->playerCards()[k];
            view().bringSubviewToFront(*card);
            platform::View::animateWithDuration(
                0.5,
                [&card, drawn, at, k] {
                    if (drawn)
                        card->setCenter({ at.x - 10 + 10.0 * double(k), at.y });
                    card->setTransform(platform::AffineTransform::scale(1.2, 1.2));
                },
                [this, card, k, entry, hand, bestFive, alive = m_calls.alive()](bool) {
                    if (alive.expired())
                        return;
                    const auto settled = k == 1 ? platform::AffineTransform::rotation(kPi / 6)
                                                : platform::AffineTransform::identity();
                    platform::View::animateWithDuration(0.5, [&card, settled] { card->setTransform(settled); },
                        [this, k, entry, hand, bestFive, alive](bool) {
                            if (k != 1 || alive.expired())
                                return;
                            if (hasAvatarPoint(entry))
                                animationMoneyFromSeat(-1, entry->playerNewSeat(), 1);
                            drawMoneyOfPlayer(entry);
                            m_selfPokerHand = hand;
                            m_selfResultList = bestFive;
                            outlineWinner(entry);
                        });
                });
        }
    }
    hideAllBot();
    m_winnerIDList.erase(m_winnerIDList.begin());
    m_winnerMoneyList.erase(m_winnerMoneyList.begin());
    m_winnerCard.erase(m_winnerCard.begin());
    m_winnerPokerHandList.erase(m_winnerPokerHandList.begin());
    if (!m_winnerIDList.empty()) {
        m_calls.perform("next winner", kRevealSeconds, [this] { animatedWinner(); });
        if (entry)
            resetCardBoder(entry);
    }
}

void PokerView::resetCardBoder(const Entry& entry)
{
    for (const auto& card : entry->playerCards())
        setCardOutline(*card, false);
    for (const auto& card : m_showCards)
        setCardOutline(*card, false);
}

void PokerView::outlineWinner(const Entry& entry)
{
    std::vector<platform::View*> views;
    std::vector<PokerOutline::Card> cards;
    for (const auto& card : entry->playerCards()) {
        views.push_back(card.get());
        cards.push_back({ card->cardID(), card->borderWidth() > 0 });
    }
    for (const auto& card : m_showCards) {
        views.push_back(card.get());
        cards.push_back({ card->cardID(), card->borderWidth() > 0 });
    }
    PokerOutline::apply(m_selfPokerHand, m_selfResultList, cards);
    for (size_t i = 0; i < views.size(); ++i)
        setCardOutline(*views[i], cards[i].outlined);
}

void PokerView::onStopGame()
{
    m_isStartGame = false;
    m_isGameEnd = true;
    for (const auto& entry : m_seats.playingPlayers())
        entry->setPlayerMoney(-1);
    m_winnerIDList.clear();
    m_winnerMoneyList.clear();
    m_winnerCard.clear();
    m_winnerPokerHandList.clear();
    hideAllMenu();
    hideAllStatus();
    removeAllPlayerCard();
    zoomOut();
}

// --- notices, chat and gifts ---

void PokerView::showChatWithSeat(int32_t slot, const std::string& line)
{
    if (slot < 0 || slot >= kNoticeSlots) {
        platform::Log::format("notice for slot %d ignored", slot);
        return;
    }
    std::string& pending = m_chatPlayers[size_t(slot)];
    pending = pending.empty() ? Util::format("%@", { line }) : Util::format("%@, %@", { pending, line });
    if (slot == kNoticeSlot && m_chat4 && m_chat4->isHidden())
        showChatAtSeat4();
}

void PokerView::showChatAtSeat4()
{
    if (!m_chat4)
        return;
    std::string& pending = m_chatPlayers[kNoticeSlot];
    if (pending.empty()) {
        hideChat4();
        return;
    }
    std::shared_ptr<CustomLabel> label;
    if (!m_chat4->subviews().empty())
        label = std::dynamic_pointer_cast<CustomLabel>(m_chat4->subviews().front());
    if (!label) {
        label = std::make_shared<CustomLabel>();
        label->setFont(platform::Font::systemFont(14));
        label->setTextColor(platform::Color::black());
        label->setTextAlignment(platform::TextAlignment::Center);
        label->setBackgroundColor(platform::Color::clear());
        m_chat4->addSubview(label);
    }
    label->setText(pending);
    const double w = platform::Font::systemFont(14).sizeOf(pending).width;
    label->setFrame({ 0, 10, w + 50, 20 });
    const double width = w < 50 ? 100 : w + 50;
    m_chat4->setFrame({ 0, 0, width, 40 });
    m_chat4->setCenter(boardCentre());
    label->setCenter({ width / 2, 20 });
    view().bringSubviewToFront(*m_chat4);
    m_chat4->setHidden(false);
    pending.clear();
    m_calls.perform("notice", kNoticeSeconds, [this] { showChatAtSeat4(); });
}

void PokerView::hideChat4()
{
    if (m_chat4)
        m_chat4->setHidden(true);
}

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

const std::vector<Chat>& PokerView::history() const
{
    static const std::vector<Chat> none;
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog);
    return chat ? chat->historyChat() : none;
}

bool PokerView::onChatFromWithId(int32_t userId, const std::string&, const std::string& line)
{
    if (userId <= 0)
        return true;
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog);
    if (!chat)
        return true;
    Chat entry;
    entry.setName(getPlayerNameFromID(userId));
    entry.setContent(line);
    chat->historyChat().push_back(std::move(entry));
    if (m_tblChat)
        m_tblChat->reloadData();
    return true;
}

void PokerView::onChatFromMeWithText(const std::string& line)
{
    const std::string trimmed = TableChatText::trimmed(line);
    if (trimmed.empty())
        return;
    GlobalService::getInstance().chatToBoardWithRoom(roomId(), boardId(), trimmed);
    auto me = UIController::myInfo();
    onChatFromWithId(myId(), me ? me->name() : std::string(), trimmed);
}

int PokerView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(history().size()); }

std::shared_ptr<platform::TableViewCell> PokerView::tableViewCellForRowAtIndexPath(platform::TableView& table,
    platform::IndexPath path)
{
    auto cell = std::dynamic_pointer_cast<cellChat>(table.dequeueReusableCellWithIdentifier(cellChat::kReuseIdentifier));
    if (!cell)
        cell = cellChat::loadFromInterface();
    const auto& lines = history();
    const auto row = static_cast<size_t>(path.row);
    if (row < lines.size()) {
        const Chat& line = lines[lines.size() - 1 - row];
        if (cell->lblName())
            cell->lblName()->setText(line.name());
        if (cell->lblContent())
            cell->lblContent()->setText(line.content());
    }
    return cell;
}

void PokerView::clickShowChatBoard(platform::Control&)
{
    if (!m_viewChat)
        return;
    const bool shown = m_viewChat->tag() != 0;
    const platform::Point to = shown ? kChatHidden.here() : kChatShown.here();
    m_viewChat->setTag(shown ? 0 : 1);
    view().bringSubviewToFront(*m_viewChat);
    platform::View::beginAnimations("showChatBoard");
    platform::View::setAnimationDuration(0.5);
    m_viewChat->setCenter(to);
    platform::View::commitAnimations();
}

void PokerView::onShowListGift(std::vector<CategoryShopInfo> categories)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(m_viewGift))
        gifts->drawCategoryMenuWithCategoryList(std::move(categories));
}

void PokerView::onShowItemsWithGift(ItemsOfCategory items)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(m_viewGift))
        gifts->onShowItemsWithGift(std::move(items));
}

std::vector<std::shared_ptr<platform::Button>> PokerView::giftButtonsOf(int32_t userId) const
{
    auto it = m_gifts.find(userId);
    return it == m_gifts.end() ? std::vector<std::shared_ptr<platform::Button>> {} : it->second;
}

namespace {

// The k-th gift (from 1, oldest first) of a display seat, from the origin of its
// turn ring; `laidOut`: placed again rather than arriving.
platform::Point giftPlace(int32_t seat, platform::Point ring, int k, bool laidOut)
{
    const double x = ring.x, y = ring.y, step = 30.0 * k;
    switch (seat) {
    case 1: return { std::trunc(x - 30 + step), std::trunc(y - 15) };
    case 2: return { std::trunc(x - 30 + step), std::trunc(laidOut ? y - 20 : y - 15) };
    case 3: return { std::trunc(x - 15), std::trunc(y - 20 + step) };
    default: return { std::trunc(x - 40 + step), std::trunc(y - 15) };
    }
}

} // namespace

void PokerView::onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    auto receiver = m_seats.playing(toUserId);
    // A watcher or a seat that is not drawn has no place for a gift.
    if (!receiver || !seatWidgets(receiver->playerNewSeat()).imgTimer) {
        platform::Log::format("gift %d for user %d, who has no seat drawn, not shown", itemId, toUserId);
        return;
    }
    auto& stack = m_gifts[toUserId];
    auto& gifts = receiver->player()->gifts();
    if (stack.size() >= kGiftsShown) {
        for (const auto& button : stack)
            button->removeFromSuperview();
        stack.erase(stack.begin());
        if (!gifts.empty())
            gifts.erase(gifts.begin());
        layOutGifts(receiver);
    }
    auto button = std::make_shared<platform::Button>();
    const auto picture = Resources::getInstance().getExistedImageWithKey(itemId);
    button->setBackgroundImage(picture ? picture : platform::Image::namedOrStandIn("gift.png"));
    button->setTag(fromUserId);
    button->addTarget(static_cast<const void*>(this), "clickGiftDetail:",
        [this](platform::Control& sender) { clickGiftDetail(sender); }, platform::ControlEvent::TouchUpInside);
    view().addSubview(button);
    stack.push_back(button);
    gifts.push_back({ itemId, fromUserId });
    const int32_t seat = receiver->playerNewSeat();
    const platform::Point ring = seatWidgets(seat).imgTimer->frame().origin;
    const platform::Point place = giftPlace(seat, ring, static_cast<int>(stack.size()), false);
    auto giver = m_seats.playing(fromUserId);
    button->setFrame({ 0, 0, 30, 30 });
    button->setCenter(hasAvatarPoint(giver) ? getAvaPostOfPlayer(giver) : place);
    platform::View::beginAnimations("gift");
    platform::View::setAnimationDuration(1.0);
    button->setCenter(place);
    platform::View::commitAnimations();
}

void PokerView::layOutGifts(const Entry& entry)
{
    auto it = m_gifts.find(entry->IDDB());
    const auto ring = seatWidgets(entry->playerNewSeat()).imgTimer;
    if (it == m_gifts.end() || !ring)
        return;
    int k = 0;
    for (const auto& button : it->second) {
        button->setCenter(giftPlace(entry->playerNewSeat(), ring->frame().origin, ++k, true));
        view().addSubview(button);
    }
}

void PokerView::removeGiftsOf(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    for (const auto& button : giftButtonsOf(entry->IDDB()))
        button->removeFromSuperview();
    m_gifts.erase(entry->IDDB());
    entry->player()->gifts().clear();
}

void PokerView::clickGiftDetail(platform::Control& giftButton)
{
    UIController::setKinkOfDialog(DLG_NONE);
    UIController::startOKDlg(Util::format("%@ %@", { getPlayerNameFromID(giftButton.tag()), text("VURO_whoGift") }));
}

VURO_REGISTER_SCREEN(PokerView)
