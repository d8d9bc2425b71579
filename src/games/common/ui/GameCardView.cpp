#include "games/common/ui/GameCardView.h"

#include "app/DialogKind.h"
#include "app/GameRegistry.h"
#include "app/ScreenRegistry.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/PlayerDetailPopup.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/BubblePlacement.h"
#include "games/common/ui/CardView.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TableChatText.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/TableGiftPopup.h"
#include "games/common/ui/TableIntent.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/TurnClock.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t kEmptySeat = -1;

const char* const kBlinkOn = "button_chuc_nang.png";
const char* const kBlinkOff = "button_chuc_nang2.png";
constexpr double kBlinkSeconds = 0.2;
constexpr int kBubbleLeftCap = 24;
constexpr int kBubbleTopCap = 15;
// The seats' bubble pictures, by the bottom corner their tail leaves from.
constexpr const char* kTailLeftBubble = "friend_chat.png";
constexpr const char* kTailRightBubble = "me_chat1.png";
// The widest text a seat's bubble shows, and how far the right seat's bubble
// stands from the right edge. On the phone the side seats' bubbles share one
// row, so they stand nearer the edges and stay narrow enough never to meet.
constexpr double kBubbleTextWidthPhone = 194;
constexpr double kBubbleTextWidthTablet = 360;
constexpr double kRightBubbleMarginPhone = 4;
// The system bubble stands alone in the middle of the table: its widest text
// takes most of the window, so that the table's own notices show whole.
constexpr double kSystemBubbleTextWidthPhone = 400;
constexpr double kSystemBubbleTextWidthTablet = 760;
constexpr double kRightBubbleMarginTablet = 55;
// The row under the hand for the user's avatar, name, money and buttons. On the
// tablet it is as tall as the other seats' avatars, not a 40-point strip.
constexpr int32_t kOwnSeatRowPhone = 32;
constexpr int32_t kOwnSeatRowTablet = 88;
// The table picture on the phone: one size whether or not a game runs, between
// the seats and above the user's hand.
constexpr platform::Rect kPhoneTable { 60, 82, 360, 124 };
// A bubble's height: on the phone it fits the row under the user's hand.
constexpr double kBubbleHeightPhone = 32;
constexpr double kBubbleHeightTablet = 52;
// The bubbles' text: on the tablet in proportion to its seats' names.
constexpr double kBubbleFontPhone = 14;
constexpr double kBubbleFontTablet = 20;

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

int32_t myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kEmptySeat;
}

// Positions by display seat (0 bottom, 1 right, 2 top, 3 left), phone and tablet.
struct SeatPoints {
    platform::Point phone[4];
    platform::Point tablet[4];
    platform::Point at(int32_t seat) const { return Util::isPad() ? tablet[seat] : phone[seat]; }
};
// The side seats' bars (and the top seat's on the tablet) stand beside the
// avatar, towards the table, rather than over the seat's avatar or name.
constexpr SeatPoints kTurnBar { { { 240, 182 }, { 372, 104 }, { 230, 90 }, { 108, 104 } },
    { { 510, 496 }, { 820, 240 }, { 220, 140 }, { 204, 240 } } };
constexpr SeatPoints kMoneyText { { { 270, 260 }, { 440, 145 }, { 270, 50 }, { 40, 145 } },
    { { 500, 670 }, { 940, 360 }, { 500, 40 }, { 30, 360 } } };
constexpr SeatPoints kGiftStart { { { 240, 250 }, { 440, 140 }, { 240, 40 }, { 40, 140 } },
    { { 500, 670 }, { 940, 360 }, { 500, 40 }, { 30, 360 } } };

platform::Point tableCentreForMoney() { return Util::isPad() ? platform::Point { 512, 370 } : platform::Point { 240, 135 }; }

// The k-th gift (from 1, oldest first) beside a display seat.
platform::Point giftCentre(int32_t seat, int k)
{
    const double step = 30.0 * k;
    const bool pad = Util::isPad();
    switch (seat) {
    // The user's gifts line up in the seat's row after its money, and the top
    // seat's run left from its avatar: never over a hand or a name.
    case 0: return pad ? platform::Point { step + 510, 724 } : platform::Point { step + 215, 304 };
    case 1: return pad ? platform::Point { 860, step + 285 } : platform::Point { 390, step + 70 };
    case 2: return pad ? platform::Point { 250 - step, 140 } : platform::Point { 180 - step, 58 };
    default: return pad ? platform::Point { 125, step + 285 } : platform::Point { 80, step + 70 };
    }
}

platform::Color barColour(int band)
{
    switch (band) {
    case 0: return platform::Color::rgb(27, 175, 57);
    case 1: return platform::Color::rgb(255, 165, 0);
    default: return platform::Color::rgb(255, 0, 0);
    }
}


} // namespace

GameCardView::GameCardView(std::string interfaceName) : VuroViewController(std::move(interfaceName)) { }

GameCardView::~GameCardView() { stopBarTimer(); }

const platform::InterfaceTable& GameCardView::gameCardInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("GameCardView", &VuroViewController::vuroInterfaceTable())
              .outlet("ava0", &GameCardView::m_ava0).outlet("ava1", &GameCardView::m_ava1)
              .outlet("ava2", &GameCardView::m_ava2).outlet("ava3", &GameCardView::m_ava3)
              .outlet("ok0", &GameCardView::m_ok0).outlet("ok1", &GameCardView::m_ok1)
              .outlet("ok2", &GameCardView::m_ok2).outlet("ok3", &GameCardView::m_ok3)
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
    const std::array<std::shared_ptr<platform::Button>, 4> all { m_btnSeat0, m_btnSeat1, m_btnSeat2, m_btnSeat3 };
    return seat >= 0 && seat < 4 ? all[seat] : nullptr;
}

std::shared_ptr<platform::ImageView> GameCardView::okMark(int32_t seat) const
{
    const std::array<std::shared_ptr<platform::ImageView>, 4> all { m_ok0, m_ok1, m_ok2, m_ok3 };
    return seat >= 0 && seat < 4 ? all[seat] : nullptr;
}

std::shared_ptr<platform::ImageView> GameCardView::ava(int32_t seat) const
{
    const std::array<std::shared_ptr<platform::ImageView>, 4> all { m_ava0, m_ava1, m_ava2, m_ava3 };
    return seat >= 0 && seat < 4 ? all[seat] : nullptr;
}

std::shared_ptr<platform::Label> GameCardView::lblName(int32_t seat) const
{
    const std::array<std::shared_ptr<platform::Label>, 4> all { m_lblName0, m_lblName1, m_lblName2, m_lblName3 };
    return seat >= 0 && seat < 4 ? all[seat] : nullptr;
}

std::shared_ptr<platform::Label> GameCardView::lblMoney(int32_t seat) const
{
    const std::array<std::shared_ptr<platform::Label>, 4> all { m_lblMoney0, m_lblMoney1, m_lblMoney2, m_lblMoney3 };
    return seat >= 0 && seat < 4 ? all[seat] : nullptr;
}

std::shared_ptr<platform::ImageView> GameCardView::chatBubble(int32_t bubble) const
{
    const std::array<std::shared_ptr<platform::ImageView>, kBubbles> all { m_chat0, m_chat1, m_chat2, m_chat3, m_chat4 };
    return bubble >= 0 && bubble < kBubbles ? all[bubble] : nullptr;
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
    const platform::Rect barFrame = Util::isPad() ? platform::Rect { 200, 142, 100, 12 } : platform::Rect { 200, 142, 80, 6 };
    m_progressTimer = std::make_shared<platform::ProgressView>(barFrame);
    m_progressTimer->setHidden(true);
    view().addSubview(m_progressTimer);
    m_screenHeight = UIController::screenHeight() - (Util::isPad() ? kOwnSeatRowTablet : kOwnSeatRowPhone);
    const std::pair<std::shared_ptr<platform::ViewController>*, const char*> popups[] = {
        { &m_mnuSetup, "menuSetup" }, { &m_mnuCuoc, "menuCuoc" }, { &m_mnuSoNguoi, "menuSoNguoi" },
        { &m_mnuPassword, "menuPassword" }, { &m_mnuAuto, "menuAuto" }, { &m_playerDetail, "PlayerDetailView" },
        { &m_mnuInviting, "menuMoiBan" }, { &m_chatDialog, "boardChat" }, { &m_optionView, "menuPlayer" },
        { &m_viewGift, "menuGift" } };
    for (const auto& [popup, className] : popups)
        *popup = ScreenRegistry::make(className);
    const std::pair<const std::shared_ptr<platform::Button>*, const char*> titles[] = {
        { &m_btnLotto, "VURO_Lotto" }, { &m_btnExit, "VURO_exitBoard" },
        { &m_btnAutoSelected, "VURO_option" }, { &m_btnNapZel, "VURO_napZel" } };
    for (const auto& [button, key] : titles) {
        if (*button)
            (*button)->setTitle(text(key));
    }
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = chatBubble(bubble))
            chat->setHidden(true);
    }
}

void GameCardView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    const bool stake = showsStake();
    if (m_imgMoney)
        m_imgMoney->setHidden(!stake);
    if (m_btnCuoc)
        m_btnCuoc->setHidden(!stake);
    m_startImageName = kBlinkOff;
}

void GameCardView::viewWillDisappear(bool animated)
{
    if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog))
        chat->historyChat().clear();
    m_calls.cancel("blink");
    removeGiftButtons();
    m_gifts.clear();
    for (const auto& player : m_players) {
        if (player)
            player->gifts().clear();
    }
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
    closeSkipQuestion();
    m_players.clear();
    m_currentControlPlayer.reset();
    m_seats = { -1, -1, -1, -1 };
    m_indexOfMe = -1;
    m_chatPlayers = {};
    for (int32_t seat = 0; seat <= 4; ++seat)
        unsetSeatInfoWithSeat(seat);
    stopBarTimer();
    if (m_progressTimer)
        m_progressTimer->setHidden(true);
    m_dieTime = 0;
    formatStakeButton(money());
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
    m_indexOfMe = SeatRotation::indexOf(m_players, myId());
    if (m_indexOfMe == SeatRotation::kNone)
        platform::Log::format("joined table %d/%d does not list user %d", roomId, boardId, myId());
    setOwnerWithNewOwner(ownerId);
    resetSeat();
}

void GameCardView::resetSeat()
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat)
        unsetSeatInfoWithSeat(seat);
    m_seats = SeatRotation::seatsFor(m_players, myId(), movesLoneOpponentToTop());
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (SeatRotation::isOccupied(m_players, m_seats, seat))
            setSeatInfoWithSeat(seat, playerAtSeat(seat));
    }
    if (isGameEnd())
        setInvatingOnChair();
    else
        unSetInvatingOnChair();
    removeGiftButtons();
    for (const auto& player : m_players) {
        if (player && player->IDDB() != kEmptySeat)
            addGiftOnBoardWithPlayer(player);
    }
}

void GameCardView::centreTurnBarOnCurrentPlayer()
{
    if (!m_progressTimer || m_progressTimer->isHidden())
        return;
    if (const int32_t seat = getSeatFromID(currentPlayer()); seat >= 0)
        m_progressTimer->setCenter(kTurnBar.at(seat));
}

void GameCardView::setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player)
{
    if (seat < 0 || seat >= SeatRotation::kDisplaySeats || !player)
        return;
    unsetSeatInfoWithSeat(seat);
    if (auto avatar = ava(seat)) {
        // A picture not yet at hand is asked for and fills the view when it comes.
        Resources::getInstance().assignAvatarId(player->avatar(), avatar);
        avatar->setHidden(false);
    }
    if (auto label = lblName(seat)) {
        label->setText(player->name());
        label->setHidden(false);
    }
    if (auto label = lblMoney(seat)) {
        label->setText(seatMoneyText(player->money()));
        label->setHidden(false);
    }
    const std::array<std::shared_ptr<platform::Button>, 4> info { m_btnInfo0, m_btnInfo1, m_btnInfo2, m_btnInfo3 };
    if (info[seat])
        info[seat]->setTitle(std::to_string(player->IDDB()));
    if (auto mark = okMark(seat)) {
        const bool owner = player->IDDB() == ownerID();
        mark->setHidden(!owner && !player->isReady());
        mark->setImage(platform::Image::namedOrStandIn(owner ? "boss.png" : "ready.png"));
    }
}

void GameCardView::unsetSeatInfoWithSeat(int32_t seat)
{
    if (seat < 0 || seat >= SeatRotation::kDisplaySeats)
        return;
    if (auto label = lblName(seat)) {
        label->setText({});
        label->setHidden(true);
    }
    if (auto label = lblMoney(seat)) {
        label->setText({});
        label->setHidden(true);
    }
    const std::array<std::shared_ptr<platform::Button>, 4> info { m_btnInfo0, m_btnInfo1, m_btnInfo2, m_btnInfo3 };
    if (info[seat])
        info[seat]->setTitle(std::string {});
    if (auto mark = okMark(seat))
        mark->setHidden(true);
    if (auto avatar = ava(seat))
        avatar->setHidden(true);
}

std::string GameCardView::seatMoneyText(int64_t money)
{
    return Util::format("%@ %@", { Util::formatNumber(money), text("VURO_zel") });
}

void GameCardView::setAtSeat(int32_t serverSeat, std::shared_ptr<Player> player)
{
    if (serverSeat < 0 || serverSeat >= static_cast<int32_t>(m_players.size()) || !player) {
        platform::Log::format("join at seat %d of a table of %zu seats ignored", serverSeat, m_players.size());
        return;
    }
    m_players[serverSeat] = std::move(player);
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    resetSeat();
}

void GameCardView::playerLeaveWithId(int32_t userId)
{
    auto player = playerWithId(userId);
    if (!player) {
        platform::Log::format("user %d left, but is not seated", userId);
        return;
    }
    removeGiftButtons();
    m_gifts.erase(userId);
    player->gifts().clear();
    player->setIDDB(kEmptySeat);
    player->setIsReady(false);
    PlaySound::playSoundWithSource(Resources::getInstance().com_player_leave_board);
    resetSeat();
}

void GameCardView::setReadyWithPlayerId(int32_t userId, bool isReady)
{
    auto player = playerWithId(userId);
    if (!player) {
        platform::Log::format("ready of user %d, who is not seated, ignored", userId);
        return;
    }
    player->setIsReady(isReady);
    PlaySound::playSoundWithSource(isReady ? Resources::getInstance().com_ready : Resources::getInstance().com_no_ready);
    // The owner's main button starts the game: a ready report about the owner
    // must not turn it into a ready button he could not start with.
    if (userId == myId() && !isMeOwner()) {
        setKindOfStart(isReady ? 2 : 1);
        if (m_btnStart)
            m_btnStart->setHidden(false);
    }
    showOKImageWithMode(2);
}

void GameCardView::resetReady()
{
    for (const auto& player : m_players) {
        if (player)
            player->setIsReady(player->IDDB() != kEmptySeat && player->IDDB() == ownerID());
    }
    showOKImageWithMode(2);
    if (isGameEnd())
        createBottomMenu(isMeOwner() ? 1 : 2);
}

void GameCardView::setInvatingOnChair()
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = btnSeat(seat))
            button->setTitle(SeatRotation::isOccupied(m_players, m_seats, seat) ? std::string {} : text("VURO_invite"));
    }
}

void GameCardView::unSetInvatingOnChair()
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = btnSeat(seat))
            button->setTitle(std::string {});
    }
}

void GameCardView::setHiddenButtonSeat(bool hidden)
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = btnSeat(seat))
            button->setHidden(hidden && SeatRotation::isOccupied(m_players, m_seats, seat));
    }
}

int32_t GameCardView::getSeatFromID(int32_t userId) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto player = playerAtSeat(seat);
        if (player && player->IDDB() == userId && userId != kEmptySeat)
            return seat;
    }
    return -1;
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
    if (userId == kEmptySeat)
        return nullptr;
    for (const auto& player : m_players) {
        if (player && player->IDDB() == userId)
            return player;
    }
    return nullptr;
}

bool GameCardView::isMeOwner() const { return myId() != kEmptySeat && myId() == ownerID(); }

void GameCardView::showOKImageWithMode(int32_t mode)
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto mark = okMark(seat);
        if (!mark)
            continue;
        auto player = playerAtSeat(seat);
        const bool occupied = player && player->IDDB() != kEmptySeat;
        const bool owner = occupied && player->IDDB() == ownerID();
        mark->setHidden(mode == 0 || !occupied || (!owner && !player->isReady()));
        if (owner)
            mark->setImage(platform::Image::namedOrStandIn("boss.png"));
        else if (occupied)
            mark->setImage(platform::Image::namedOrStandIn("ready.png"));
    }
}

void GameCardView::showPlayerDetail(platform::Control& seatButton)
{
    auto* button = dynamic_cast<platform::Button*>(&seatButton);
    if (!button)
        return;
    const auto title = button->titleForState(platform::ControlStates::Normal);
    if (!title || title->empty()) {
        m_currentControlPlayer = playerAtSeat(button->tag());
        if (!m_currentControlPlayer || m_currentControlPlayer->IDDB() == kEmptySeat)
            return;
        openPopup(m_optionView);
        return;
    }
    openPopup(m_mnuInviting);
}

void GameCardView::clickViewPlayerInfo(platform::Control& infoButton)
{
    auto* button = dynamic_cast<platform::Button*>(&infoButton);
    if (!button)
        return;
    const auto title = button->titleForState(platform::ControlStates::Normal);
    if (!title || title->empty())
        return;
    int32_t userId = 0;
    try {
        userId = std::stoi(*title);
    } catch (const std::exception&) {
        platform::Log::print("information button without a user id ignored");
        return;
    }
    performIntent("player info", m_tableIntents.onPlayerInfo, userId);
    for (const auto& player : m_players) {
        if (player && player->IDDB() == userId)
            PlayerInfo::setAva(static_cast<int16_t>(player->avatar()));
    }
}

// --- owner, start and ready ---

void GameCardView::setOwnerWithNewOwner(int32_t ownerId)
{
    setOwnerID(ownerId);
    if (auto owner = playerWithId(ownerId))
        owner->setIsReady(true);
    if (isGameEnd())
        createBottomMenu(isMeOwner() ? 1 : 2);
    restartBlink();
}

void GameCardView::createBottomMenu(int32_t menuKind)
{
    if (menuKind == 1) {
        setKindOfStart(0);
        return;
    }
    auto me = m_indexOfMe >= 0 && m_indexOfMe < static_cast<int32_t>(m_players.size()) ? m_players[m_indexOfMe] : nullptr;
    setKindOfStart(me && me->isReady() ? 2 : 1);
}

std::optional<std::string> GameCardView::startTitleForKind(int32_t kind) const
{
    switch (kind) {
    case 0: return text("VURO_start");
    case 1: return text("VURO_ready");
    case 2: return text("VURO_noReady");
    case 5: return text("VURO_continuee");
    default: return std::nullopt;
    }
}

void GameCardView::titleStart(const std::string& title)
{
    if (!m_btnStart)
        return;
    m_btnStart->setTitle(title);
    m_btnStart->titleLabel().setText(title);
}

void GameCardView::setKindOfStart(int32_t kind)
{
    if (auto title = startTitleForKind(kind))
        titleStart(*title);
    if (m_btnStart)
        m_btnStart->setHidden(false);
    restartBlink();
}

void GameCardView::restartBlink()
{
    m_calls.cancel("blink");
    changeBackgroundOfStart();
}

void GameCardView::changeBackgroundOfStart()
{
    if (!m_btnStart)
        return;
    const std::string title = upper(m_btnStart->titleForState(platform::ControlStates::Normal).value_or(""));
    const bool blinks = !title.empty()
        && (title == upper(text("VURO_start")) || title == upper(text("VURO_ready")) || title == upper(text("VURO_continuee")));
    if (!blinks) {
        m_startImageName = kBlinkOn;
        m_btnStart->setBackgroundImage(platform::Image::namedOrStandIn(m_startImageName));
        return;
    }
    m_startImageName = m_startImageName == kBlinkOn ? kBlinkOff : kBlinkOn;
    m_btnStart->setBackgroundImage(platform::Image::namedOrStandIn(m_startImageName));
    m_calls.perform("blink", kBlinkSeconds, [this] { changeBackgroundOfStart(); });
}

void GameCardView::formatStakeButton(int32_t stake)
{
    if (m_btnCuoc)
        m_btnCuoc->setTitle(Util::format("%@ %@", { Util::formatNumber(stake), text("VURO_zel") }));
}

void GameCardView::setMoneyOnBoard(int32_t stake)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    resetCard(1);
    // The ready and start checks compare with the stored stake, so a changed stake
    // must be kept or a player could ready up against the old one.
    setMoney(stake);
    formatStakeButton(stake);
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto player = playerAtSeat(seat);
        if (!player || player->IDDB() == ownerID())
            continue;
        player->setIsReady(false);
        if (auto mark = okMark(seat))
            mark->setHidden(true);
    }
    setKindOfStart(isMeOwner() ? 0 : 1);
}

void GameCardView::doReady()
{
    if (disableReady()) {
        UIController::startOKDlg(Util::format("%@", { text("VURO_boardPlayingNoReady") }));
        return;
    }
    if (m_indexOfMe < 0 || m_indexOfMe >= static_cast<int32_t>(m_players.size()) || !m_players[m_indexOfMe]) {
        platform::Log::print("ready without a seat of the user ignored");
        return;
    }
    const bool ready = !m_players[m_indexOfMe]->isReady();
    auto me = UIController::myInfo();
    if (ready && (!me || me->money() < money())) {
        UIController::startOKDlg(text("VURO_koDuTienCuoc"));
        return;
    }
    performIntent("ready", m_tableIntents.onReady, ready);
}

void GameCardView::clickStartGame()
{
    if (!m_btnStart)
        return;
    const std::string& title = m_btnStart->titleLabel().text();
    if (title == text("VURO_start")) {
        if (isMeOwner())
            doStartGame();
    } else if (title == text("VURO_ready") || title == text("VURO_noReady")) {
        doReady();
        m_btnStart->setHidden(true);
    } else if (title == text("VURO_continuee")) {
        resetCard(1);
    }
}

void GameCardView::stopGame()
{
    closeSkipQuestion();
    m_calls.cancel("clock");
    stopBarTimer();
    if (m_progressTimer)
        m_progressTimer->setHidden(true);
    m_dieTime = 0;
    setIsStartGame(false);
    setIsGameEnd(true);
    if (auto me = UIController::myInfo())
        me->setIsReady(isMeOwner());
}

// --- turn bar and clock ---

void GameCardView::startTurnWithPlayer(int32_t userId)
{
    setCurrentPlayer(userId);
    if (userId != myId())
        closeSkipQuestion();
    if (!TurnClock::isTimed(interval())) {
        stopBarTimer();
        if (m_progressTimer)
            m_progressTimer->setHidden(true);
        m_dieTime = 0;
        return;
    }
    setTimerWithSeat(getSeatFromID(userId));
    m_dieTime = TurnClock::dieTimeFor(platform::RunLoop::main().clock().now(), interval());
    platform::dispatchToMain([alive = m_calls.alive(), this] {
        if (!alive.expired())
            startTimer(1);
    });
}

void GameCardView::stopBarTimer()
{
    if (m_limitTimer)
        m_limitTimer->invalidate();
    m_limitTimer.reset();
}

void GameCardView::setTimerWithSeat(int32_t seat)
{
    stopBarTimer();
    if (!m_progressTimer || !TurnClock::isTimed(interval()))
        return;
    m_limitProgress = 1.0f;
    m_progressTimer->setProgressTintColor(barColour(0));
    m_progressTimer->setProgress(1.0);
    platform::Point centre = seat >= 0 && seat < 4 ? kTurnBar.at(seat) : barCentreWithoutSeat();
    m_progressTimer->setCenter(centre);
    m_progressTimer->setHidden(false);
    m_limitStep = TurnClock::barStep(interval());
    m_limitTimer = platform::Timer::scheduled(TurnClock::kBarStepSeconds, true, [this] {
        m_limitProgress -= m_limitStep;
        m_progressTimer->setProgressTintColor(barColour(TurnClock::band(m_limitProgress)));
        // A step takes a fraction of a point off the bar, and the screen fills
        // whole points of it: the bar is given the whole points it shows, so
        // that only a step that changes them costs a frame.
        const double width = m_progressTimer->bounds().size.width;
        const double left = std::max(0.0f, m_limitProgress);
        m_progressTimer->setProgress(width > 0 ? std::floor(left * width) / width : left);
        if (m_limitProgress <= 0)
            stopBarTimer();
    });
}

void GameCardView::startTimer(int32_t go)
{
    if (go != 1)
        return;
    m_calls.cancel("clock");
    showPlayerTime();
}

void GameCardView::showPlayerTime()
{
    if (!beginClockTick())
        return;
    m_currentTime = static_cast<int64_t>(platform::RunLoop::main().clock().now());
    const auto tick = TurnClock::tick(m_currentTime, m_dieTime);
    if (tick.beep)
        PlaySound::playSoundWithSource(Resources::getInstance().com_onebeep);
    if (tick.expired)
        turnTimeRanOut();
    if (tick.expired || m_dieTime == 0) {
        if (tick.expired && skipsWhenTimeRunsOut() && currentPlayer() == myId()) {
            skipWithRoomId(roomId(), boardId());
            setCurrentPlayer(-1);
            closeSkipQuestion();
        }
        m_dieTime = 0;
        if (m_progressTimer)
            m_progressTimer->setHidden(true);
    }
    m_calls.perform("clock", 1.0, [this] { showPlayerTime(); });
}

void GameCardView::skipWithRoomId(int8_t roomId, int8_t boardId)
{
    platform::Log::format("no skip request on table %d/%d", roomId, boardId);
}

// --- chat ---

void GameCardView::showChatWithSeat(int32_t bubble, const std::string& line)
{
    if (bubble < 0 || bubble >= kBubbles) {
        platform::Log::format("chat for bubble %d ignored", bubble);
        return;
    }
    std::string& pending = m_chatPlayers[bubble];
    pending = pending.empty() ? line : Util::format("%@, %@", { pending, line });
    auto chat = chatBubble(bubble);
    if (!chat || chat->isHidden())
        showChatAtSeat(bubble);
}

void GameCardView::showChatAtSeat(int32_t bubble)
{
    auto chat = chatBubble(bubble);
    if (!chat)
        return;
    std::string& pending = m_chatPlayers[bubble];
    if (pending.empty()) {
        hideChat(bubble);
        return;
    }
    const char* picture = bubble == 4 ? "admin_chat.png" : (bubble == 1 ? kTailRightBubble : kTailLeftBubble);
    chat->setImage(platform::Image::namedOrStandIn(picture)->stretchable(kBubbleLeftCap, kBubbleTopCap));
    std::shared_ptr<CustomLabel> label;
    if (!chat->subviews().empty())
        label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    if (!label) {
        label = std::make_shared<CustomLabel>();
        label->setFont(platform::Font::systemFont(Util::isPad() ? kBubbleFontTablet : kBubbleFontPhone));
        label->setTextColor(platform::Color::black());
        label->setBackgroundColor(platform::Color::clear());
        label->setTextAlignment(bubble == 0 ? platform::TextAlignment::Left : platform::TextAlignment::Center);
        chat->addSubview(label);
    }
    label->setText(pending);
    const bool pad = Util::isPad();
    const double widest = bubble == 4 ? (pad ? kSystemBubbleTextWidthTablet : kSystemBubbleTextWidthPhone)
                                      : (pad ? kBubbleTextWidthTablet : kBubbleTextWidthPhone);
    const platform::Size size
        = platform::Font::boldSystemFont(pad ? kBubbleFontTablet : kBubbleFontPhone).sizeOf(pending, { widest, 10000 });
    const double w = std::min(widest, size.width + 8.0 * label->numOfEmos());
    const double height = pad ? kBubbleHeightTablet : kBubbleHeightPhone;
    label->setFrame({ 20, 0, w + 40, height });
    platform::Rect frame = chat->frame();
    frame.size = { w + 40, height };
    const double screenWidth = pad ? 1024 : 480;
    if (bubble == 1)
        frame.origin.x = screenWidth - (w + 40 + (pad ? kRightBubbleMarginTablet : kRightBubbleMarginPhone));
    // A long line keeps its bubble inside the window.
    frame.origin.x = std::min(frame.origin.x, screenWidth - frame.size.width);
    if (bubble == 4)
        frame.origin = { 0, 0 };
    chat->setFrame(frame);
    if (bubble == 4)
        chat->setCenter(Util::isPad() ? platform::Point { 512, 384 } : platform::Point { 240, 140 });
    if (bubble == 4)
        label->setCenter({ (w + 40) / 2, height / 2 });
    else if (bubble >= 1)
        label->setCenter({ (w + 100) / 2, height / 2 });
    m_bubbleHome[static_cast<size_t>(bubble)] = chat->frame().origin;
    chat->setHidden(false);
    placeBubbleClearOfTable(bubble);
    if (bubble == 0 || bubble == 4)
        view().bringSubviewToFront(*chat);
    pending.clear();
    m_calls.cancel("bubble" + std::to_string(bubble));
    m_calls.perform("bubble" + std::to_string(bubble), bubble == 4 ? kSystemBubbleSeconds : kSeatBubbleSeconds,
        [this, bubble] { showChatAtSeat(bubble); });
}

void GameCardView::showResultWithSeat(int32_t bubble, const std::string& line)
{
    if (bubble < 0 || bubble >= kBubbles) {
        platform::Log::format("result for bubble %d ignored", bubble);
        return;
    }
    m_calls.cancel("bubble" + std::to_string(bubble));
    m_chatPlayers[bubble] = line;
    showChatAtSeat(bubble);
}

std::vector<platform::Rect> GameCardView::cardFrames()
{
    std::vector<platform::Rect> frames;
    for (const auto& subview : view().subviews()) {
        if (!subview->isHidden() && subview->alpha() > 0 && std::dynamic_pointer_cast<CardView>(subview))
            frames.push_back(subview->frame());
    }
    return frames;
}

// What a bubble must not cover besides the cards: the seats' avatars, the
// text of their names, money and bets, the buttons, the turn bar and the other
// bubbles shown. The table picture, the clear information buttons over the
// names, the flying amounts and any popup over the whole table do not count.
std::vector<platform::Rect> GameCardView::bubbleObstacles(int32_t bubble)
{
    std::vector<platform::Rect> frames;
    const platform::Rect window = view().bounds();
    const auto own = chatBubble(bubble);
    for (const auto& subview : view().subviews()) {
        if (subview->isHidden() || subview->alpha() <= 0 || subview == own || subview == m_imgBoard)
            continue;
        if (std::dynamic_pointer_cast<CardView>(subview))
            continue;
        const platform::Rect frame = subview->frame();
        if (frame.width() >= window.width() && frame.height() >= window.height())
            continue;
        if (subview == m_btnInfo0 || subview == m_btnInfo1 || subview == m_btnInfo2 || subview == m_btnInfo3)
            continue;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(subview)) {
            if (std::find(m_flyTexts.begin(), m_flyTexts.end(), label) != m_flyTexts.end() || label->text().empty())
                continue;
            frames.push_back(textExtent(*label));
            continue;
        }
        if (subview == m_bottomMenuView) {
            for (const auto& child : subview->subviews()) {
                if (!child->isHidden())
                    frames.push_back(child->frame().offsetBy(frame.minX(), frame.minY()));
            }
            continue;
        }
        frames.push_back(frame);
    }
    return frames;
}

platform::Rect GameCardView::textExtent(const platform::Label& label)
{
    const platform::Rect frame = label.frame();
    const double width = std::min(frame.width(), label.textSize().width);
    switch (label.textAlignment()) {
    case platform::TextAlignment::Center: return { frame.midX() - width / 2, frame.minY(), width, frame.height() };
    case platform::TextAlignment::Right: return { frame.maxX() - width, frame.minY(), width, frame.height() };
    default: return { frame.minX(), frame.minY(), width, frame.height() };
    }
}

// The seat's avatar with its mark (ready, owner) and the text of its name and money.
std::optional<platform::Rect> GameCardView::seatBlock(int32_t seat) const
{
    std::optional<platform::Rect> block;
    const auto add = [&block](const platform::Rect& rect) { block = block ? block->unionWith(rect) : rect; };
    if (auto avatar = ava(seat); avatar && !avatar->isHidden())
        add(avatar->frame());
    if (auto mark = okMark(seat); mark && !mark->isHidden() && mark->image())
        add(mark->frame());
    for (const auto& label : { lblName(seat), lblMoney(seat) }) {
        if (label && !label->isHidden() && !label->text().empty())
            add(textExtent(*label));
    }
    return block;
}

void GameCardView::placeBubbleClearOfTable(int32_t bubble)
{
    if (placeBubbleOnce(bubble))
        return;
    // Every spot is taken: the other bubbles move aside where they can, to a
    // free spot of their own, and this one looks again.
    for (int32_t other = 0; other < kBubbles; ++other) {
        if (other != bubble)
            placeBubbleOnce(other);
    }
    placeBubbleOnce(bubble);
}

bool GameCardView::placeBubbleOnce(int32_t bubble)
{
    auto chat = chatBubble(bubble);
    if (!chat || chat->isHidden())
        return true;
    const platform::Size size = chat->frame().size;
    const platform::Point home = m_bubbleHome[static_cast<size_t>(bubble)];
    std::vector<platform::Point> origins;
    const double gap = Util::isPad() ? 8 : 2;
    const auto cards = cardFrames();
    const auto block = bubble == 4 ? std::nullopt : seatBlock(bubble);
    if (bubble == 4) {
        // The system bubble keeps to the middle of the table, above or below what lies there.
        origins.push_back(home);
        for (int step = 1; step <= 4; ++step) {
            origins.push_back({ home.x, home.y - step * (size.height + gap) / 2 });
            origins.push_back({ home.x, home.y + step * (size.height + gap) / 2 });
        }
    } else {
        // A seat's bubble stands by the seat it speaks for, else beside the seat
        // with the cards laid next to it, else where the layout puts it.
        if (block) {
            origins = BubblePlacement::besideBlock(*block, size, gap);
            platform::Rect withCards = *block;
            for (const auto& card : cards) {
                if (card.intersects(block->insetBy(-3 * gap, -3 * gap)))
                    withCards = withCards.unionWith(card);
            }
            if (withCards != *block) {
                const auto beside = BubblePlacement::besideBlock(withCards, size, gap);
                origins.insert(origins.end(), beside.begin(), beside.end());
            }
        }
        origins.push_back(home);
        // A spot over another seat's avatar or name would make the line look as
        // if that player said it: such spots are left out, and when every spot
        // is, the bubble stays where the layout puts it by its own seat.
        std::vector<platform::Rect> others;
        for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
            if (seat == bubble)
                continue;
            if (const auto otherBlock = seatBlock(seat))
                others.push_back(*otherBlock);
        }
        std::erase_if(origins, [&](platform::Point origin) {
            const platform::Rect frame = BubblePlacement::insideWindow(origin, size, view().bounds());
            return std::any_of(others.begin(), others.end(), [&](const platform::Rect& other) { return frame.intersects(other); });
        });
        if (origins.empty())
            origins.push_back(home);
    }
    const BubblePlacement::Obstacles obstacles { cards, bubbleObstacles(bubble) };
    const platform::Rect frame = BubblePlacement::choose(origins, size, view().bounds(), obstacles);
    chat->setFrame(frame);
    // The tail, at a bottom corner of the picture, points at the seat that speaks.
    if (block && frame.midX() != block->midX()) {
        const char* picture = frame.midX() < block->midX() ? kTailRightBubble : kTailLeftBubble;
        if (!chat->image() || chat->image()->name() != picture)
            chat->setImage(platform::Image::namedOrStandIn(picture)->stretchable(kBubbleLeftCap, kBubbleTopCap));
    }
    return !BubblePlacement::coversAny(frame, obstacles);
}

void GameCardView::keepBubblesClearOfCards()
{
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble)
        placeBubbleClearOfTable(bubble);
}

void GameCardView::raiseFlyTexts()
{
    for (const auto& label : m_flyTexts) {
        if (label->superview() == &view())
            view().bringSubviewToFront(*label);
    }
}

void GameCardView::hideChat(int32_t bubble)
{
    if (auto chat = chatBubble(bubble))
        chat->setHidden(true);
}

bool GameCardView::onChatFromWithId(int32_t userId, const std::string&, const std::string& line)
{
    for (int32_t seat = 3; seat >= 0; --seat) {
        auto player = playerAtSeat(seat);
        if (player && player->IDDB() == userId && userId != kEmptySeat) {
            showChatWithSeat(seat, line);
            auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog);
            if (chat && userId > 0) {
                Chat entry;
                entry.setName(getPlayerNameFromID(userId));
                entry.setContent(line);
                chat->historyChat().push_back(std::move(entry));
            }
            return true;
        }
    }
    return false;
}

void GameCardView::onChatFromMeWithText(const std::string& line)
{
    const std::string trimmed = TableChatText::trimmed(line);
    if (trimmed.empty())
        return;
    performIntent("chat", m_tableIntents.onChat, trimmed);
    auto me = UIController::myInfo();
    onChatFromWithId(myId(), me ? me->name() : std::string {}, trimmed);
}

void GameCardView::onBuzzWithContent(const std::string& line)
{
    Util::callRung();
    showChatWithSeat(4, line);
}

// --- money ---

void GameCardView::showFlyTextWirhFromId(int32_t userId, int32_t amount)
{
    const int32_t seat = userId == myId() ? 0 : getSeatFromID(userId);
    if (seat < 0) {
        platform::Log::format("money for user %d, who is not seated, not shown", userId);
        return;
    }
    auto label = std::make_shared<platform::Label>(platform::Rect { 0, 0, 160, 20 });
    label->setText(amount > 0 ? Util::format("+%d", { amount }) : Util::format("%d", { amount }));
    label->setFont(platform::Font::boldSystemFont(15));
    label->setTextColor(platform::Color::yellow());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setBackgroundColor(platform::Color::clear());
    const platform::Point seatPoint = kMoneyText.at(seat);
    const platform::Point centre = tableCentreForMoney();
    label->setCenter(amount < 0 ? seatPoint : centre);
    view().addSubview(label);
    m_flyTexts.push_back(label);
    platform::View::beginAnimations("flytext");
    platform::View::setAnimationDuration(1.0);
    label->setCenter(amount < 0 ? centre : seatPoint);
    platform::View::commitAnimations();
    m_calls.perform("flytext", 1.0, [this, label] {
        label->removeFromSuperview();
        std::erase(m_flyTexts, label);
    });
}

void GameCardView::updateMoneyWithUserId(int32_t, int64_t amount)
{
    if (m_lblMoney0)
        m_lblMoney0->setText(Util::format("%@ %@", { Util::formatNumber(amount), text("VURO_zel") }));
}

void GameCardView::updateMoneyForPlayer(int32_t userId, int32_t amount)
{
    auto player = playerWithId(userId);
    if (!player) {
        platform::Log::format("money of user %d, who is not seated, ignored", userId);
        return;
    }
    player->addMoney(amount);
    const int32_t seat = getSeatFromID(userId);
    if (auto label = lblMoney(seat))
        label->setText(seatMoneyText(player->money()));
}

// --- gifts and player card ---

void GameCardView::onShowListGift(std::vector<CategoryShopInfo> categories)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(m_viewGift))
        gifts->drawCategoryMenuWithCategoryList(std::move(categories));
}

void GameCardView::onShowItemsWithGift(ItemsOfCategory items)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(m_viewGift))
        gifts->onShowItemsWithGift(std::move(items));
}

void GameCardView::showGiftView() { openPopup(m_viewGift); }

void GameCardView::onRequestDetail(const PlayerCard& card)
{
    auto detail = std::dynamic_pointer_cast<PlayerDetailPopup>(m_playerDetail);
    if (!detail) {
        platform::Log::print("player card: no card popup on this table");
        return;
    }
    // Filled after it appears, which empties its labels.
    openPopup(m_playerDetail);
    detail->updateViewWithData(card);
}

std::vector<std::shared_ptr<platform::Button>> GameCardView::giftButtonsOf(int32_t userId) const
{
    auto it = m_gifts.find(userId);
    return it == m_gifts.end() ? std::vector<std::shared_ptr<platform::Button>> {} : it->second;
}

void GameCardView::removeGiftButtons()
{
    for (const auto& [user, buttons] : m_gifts) {
        for (const auto& button : buttons)
            button->removeFromSuperview();
    }
}

void GameCardView::onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    auto receiver = playerWithId(toUserId);
    const int32_t toSeat = getSeatFromID(toUserId);
    if (!receiver || toSeat < 0) {
        platform::Log::format("gift %d for user %d, who is not seated, ignored", itemId, toUserId);
        return;
    }
    auto& stack = m_gifts[toUserId];
    if (stack.size() >= kGiftsPerPlayer) {
        for (const auto& button : stack)
            button->removeFromSuperview();
        stack.erase(stack.begin());
        if (!receiver->gifts().empty())
            receiver->gifts().erase(receiver->gifts().begin());
        addGiftOnBoardWithPlayer(receiver);
    }
    auto button = std::make_shared<platform::Button>();
    const Picture picture = Resources::getInstance().getExistedImageWithKey(itemId);
    button->setBackgroundImage(picture ? picture : platform::Image::namedOrStandIn("gift.png"));
    button->setTag(fromUserId);
    button->addTarget(static_cast<const void*>(this), "clickGiftDetail:",
        [this](platform::Control& sender) { clickGiftDetail(sender); }, platform::ControlEvent::TouchUpInside);
    view().addSubview(button);
    stack.push_back(button);
    receiver->gifts().push_back({ itemId, fromUserId });
    const int32_t fromSeat = getSeatFromID(fromUserId);
    const platform::Point start = kGiftStart.at(fromSeat >= 0 ? fromSeat : toSeat);
    button->setFrame({ start.x, start.y, 30, 30 });
    platform::View::beginAnimations("gift");
    platform::View::setAnimationDuration(1.0);
    button->setCenter(giftSlot(toSeat, static_cast<int>(stack.size())));
    platform::View::commitAnimations();
}

void GameCardView::addGiftOnBoardWithPlayer(const std::shared_ptr<Player>& player)
{
    if (!player)
        return;
    auto it = m_gifts.find(player->IDDB());
    if (it == m_gifts.end())
        return;
    const int32_t seat = getSeatFromID(player->IDDB());
    int k = 0;
    for (const auto& button : it->second) {
        ++k;
        if (seat >= 0)
            button->setCenter(giftSlot(seat, k));
        view().addSubview(button);
    }
}

platform::Point GameCardView::giftSlot(int32_t displaySeat, int k) const { return giftCentre(displaySeat, k); }

platform::Point GameCardView::barCentreWithoutSeat() const
{
    return m_imgBoard ? m_imgBoard->center() : platform::Point { 240, 160 };
}

void GameCardView::clickGiftDetail(platform::Control& giftButton)
{
    UIController::setKinkOfDialog(DLG_NONE);
    UIController::startOKDlg(Util::format("%@ %@", { getPlayerNameFromID(giftButton.tag()), text("VURO_whoGift") }));
}

// --- skipping, leaving, the table picture ---

void GameCardView::doSkip()
{
    // The kind the dialog handler acts on when OK is pressed.
    UIController::setOkValue(DLG_SKIP_TURN);
    UIController::startCancelOkDlg(text("VURO_doYouWantSkip"), text("VURO_cancel"), text("VURO_OK"));
}

void GameCardView::skipConfirmedWithRoomId(int8_t roomId, int8_t boardId)
{
    if (isGameEnd() || currentPlayer() != myId() || myId() == kEmptySeat) {
        platform::Log::format("skip on table %d/%d confirmed after the user's turn; not sent", roomId, boardId);
        return;
    }
    skipWithRoomId(roomId, boardId);
}

void GameCardView::closeSkipQuestion() { UIController::closeDialogOfKind(DLG_SKIP_TURN); }

void GameCardView::clickLeaveBoard()
{
    auto me = UIController::myInfo();
    if (isGameEnd() && !(me && me->isReady())) {
        if (sendsLeaveAfterGame()) {
            if (auto table = GameController::openTable(UIController::gameType()))
                performIntent("leave", m_tableIntents.onLeave, table->roomId, table->boardId);
        }
        showWindowTitleWhenNoNotice();
        popTableToBoardGrid();
        return;
    }
    // The kind the dialog handler acts on when OK is pressed.
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg(text("VURO_doYouWantExit"), text("VURO_cancel"), text("VURO_OK"));
}

void GameCardView::popTableToBoardGrid()
{
    auto* navigation = navigationController();
    if (!navigation)
        return;
    navigation->popViewController(true);
    if (auto* grid = dynamic_cast<IBoardGridScreen*>(navigation->topViewController()))
        grid->setRoomId(roomId());
}

void GameCardView::showWindowTitleWhenNoNotice()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (!delegate || !delegate->lblWindowTitle())
        return;
    if (!delegate->lblServerInfo() || delegate->lblServerInfo()->isHidden())
        delegate->lblWindowTitle()->setHidden(false);
}

// --- popups ---

void GameCardView::openPopup(const std::shared_ptr<platform::ViewController>& popup)
{
    if (!popup)
        return;
    view().addSubview(popup->view().shared_from_this());
    popup->viewWillAppear(false);
}

void GameCardView::clickInviting() { openPopup(m_mnuInviting); }
void GameCardView::clickChatBoardOfMe() { openPopup(m_chatDialog); }
void GameCardView::clickConfig() { openPopup(m_mnuSetup); }
void GameCardView::showSetupSoNguoi() { openPopup(m_mnuSoNguoi); }
void GameCardView::showSetupPassword() { openPopup(m_mnuPassword); }
void GameCardView::showSetupCuoc(platform::Control&) { showCuoc(); }

void GameCardView::clickMailBox()
{
    auto mailbox = ScreenRegistry::make("MessageView");
    auto* navigation = navigationController();
    if (mailbox && navigation)
        navigation->pushViewController(std::move(mailbox), true);
}

void GameCardView::showCuoc()
{
    const int game = UIController::gameType();
    // The four-seat tables' stakes are the owner's, set between games.
    if (GameRegistry::isFamily(game, GameFamily::FourSeatCards)) {
        if (isMeOwner() && isGameEnd())
            openPopup(m_mnuCuoc);
        return;
    }
    if (GameRegistry::isFamily(game, GameFamily::BetTable)) {
        if (!isGameEnd()) {
            UIController::startOKDlg(text("VURO_playingBoard"));
            return;
        }
        openPopup(m_mnuCuoc);
    }
}

void GameCardView::kickPlayer(platform::Control& sender)
{
    performIntent("kick", m_tableIntents.onKick, sender.tag());
    if (auto sheet = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(m_mnuAuto))
        sheet->slideOut();
}

void GameCardView::animationBoard()
{
    if (Util::isPad() || !m_imgBoard)
        return;
    platform::View::animateWithDuration(1.0, [this] { m_imgBoard->setFrame(kPhoneTable); });
}
