/*
 * Shows a room's boards as tappable tiles and turns a tap into a join request, a password prompt
 * or a dialog. Appearing requests the list; setListBoard stores boards and reloadData rebuilds the
 * tiles, each button carrying its list index as its title. A tap reads that index back, then
 * checks seats, money and password in that order. One touch counter, shared by all instances,
 * rises on touch down and is read on release to drop repeated taps.
 */
#include "screens/lobby/BoardView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/ScrollView.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/LobbyTitle.h"
#include "screens/lobby/PasswordIntoBoard.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The seats' frames in a tile, seat 1 first.
constexpr std::array<platform::Rect, 8> kSeatFrames = {{
    {40, 38, 18, 26}, {40, 8, 18, 26}, {70, 25, 18, 26}, {8, 25, 18, 26},
    {16, 34, 18, 26}, {20, 12, 18, 26}, {64, 34, 18, 26}, {60, 12, 18, 26},
}};
// Seats of the far side are drawn behind the table.
constexpr std::array<std::size_t, 3> kSeatsBehind = {1, 5, 7};
// Together with kSeatsBehind this must name each index from 0 to 7 once, or a seat would be
// missing or drawn twice.
constexpr std::array<std::size_t, 5> kSeatsInFront = {0, 2, 3, 4, 6};
constexpr platform::Rect kTableFrame {21, 21, 55, 33};
constexpr platform::Rect kLockFrame {42, 30, 16, 16};
constexpr platform::Rect kStakeFrame {0, 66, 90, 14};
constexpr double kRefreshHeaderHeight = 290;

// How a tile's contents sit in its cell. The phone draws them at the frames
// above in its 90 x 100 cell; the tablet draws the same tile 1.6 times larger
// (its pictures are drawn for that size), its texts in proportion.
struct TileLook {
    double scale = 1;
    double fontSize = 10;

    // The phone keeps the defaults, scale 1 and font 10; the tablet gets 1.6 and 16.
    static TileLook forDevice(bool pad)
    {
        if (!pad)
            return {};
        const double k = BoardTiles::kTabletScale;
        return {k, 10 * k};
    }
    // A frame of the phone's tile, placed in this look's tile, on whole points
    // for the scaled pictures and texts to stay sharp.
    platform::Rect place(const platform::Rect& phone) const
    {
        if (scale == 1)
            return phone;
        // The stake frame {0, 66, 90, 14} becomes {0, 106, 144, 22} on the tablet, from 105.6 and
        // 22.4.
        return {std::round(phone.origin.x * scale), std::round(phone.origin.y * scale),
            std::round(phone.size.width * scale), std::round(phone.size.height * scale)};
    }
};

std::shared_ptr<platform::Label> tileLabel(const platform::Rect& frame, std::string text, double fontSize)
{
    auto label = std::make_shared<platform::Label>(frame);
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(platform::Color::yellow());
    label->setFont(platform::Font::boldSystemFont(fontSize));
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setText(std::move(text));
    return label;
}

} // namespace

BoardView::BoardView() : LobbyListScreen("BoardView") {}

BoardView::~BoardView() = default;

// A static inside the function is built on first use and lives on between screens. It is atomic
// because another thread may clear it while the interface counts touches.
std::atomic<int32_t>& BoardView::touchCount()
{
    static std::atomic<int32_t> count {0};
    return count;
}

const platform::InterfaceTable& BoardView::boardInterfaceTable()
{
    // Chaining to the parent's table keeps the outlets declared there; this one adds the scroll
    // view.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("BoardView", &LobbyListScreen::lobbyListInterfaceTable())
              .outlet("scrollView", &BoardView::m_scrollView);
    return table;
}

// Replaces the data only. The tiles on screen still carry positions in the old list until
// reloadData runs, so the two belong together.
void BoardView::setListBoard(std::vector<Board> boards)
{
    m_listBoard = std::move(boards);
}

std::optional<Board> BoardView::selectedBoard() const
{
    // The index outlives a change of list, so it is checked again here: index 5 kept from a longer
    // list gives no board once only 3 remain.
    if (!m_selectedBoardIndex || *m_selectedBoardIndex >= m_listBoard.size())
        return std::nullopt;
    return m_listBoard[*m_selectedBoardIndex];
}

void BoardView::viewDidLoad()
{
    LobbyListScreen::viewDidLoad();
    m_passIntoBoard = ScreenRegistry::make<PasswordIntoBoard>("PasswordIntoBoard");
    if (m_scrollView) {
        m_scrollView->setScrollEnabled(true);
        m_scrollView->setAlwaysBounceVertical(true);
        m_scrollView->setDelegate(this);
    }
    addRefreshHeader(kRefreshHeaderHeight);
    // Tile frames and the content height both use this count, so it has to be set before
    // reloadData lays out tiles; until then it is 4.
    m_numOfColumn = BoardTiles::columns(platform::Device::isPad());
}

void BoardView::viewWillAppear(bool animated)
{
    LobbyListScreen::viewWillAppear(animated);
    setTitle();
    // The counter outlives the screen, so a value left raised by an earlier join would otherwise
    // make the first tap here count as a second one.
    setnumOfTouchUp(0);
}

void BoardView::viewDidAppear(bool animated)
{
    LobbyListScreen::viewDidAppear(animated);
    showLoadingScreen();
    requestList();
}

void BoardView::requestList() { GlobalService::getInstance().requestBoardListWithRoomId(m_roomId); }

void BoardView::setTitle()
{
    LobbyTitle::showRoomWord(" " + std::to_string(m_roomId));
}

void BoardView::reloadData()
{
    if (!m_scrollView)
        return;
    // Iterates over a copy, since removing a subview changes the scroll view's own list. The
    // refresh header is kept because it is not rebuilt below.
    const auto subviews = m_scrollView->subviews();
    for (const auto& subview : subviews) {
        if (subview != refreshHeaderView())
            subview->removeFromSuperview();
    }
    const double width = platform::Device::isPad() ? 1024 : 480;
    m_scrollView->setContentSize({width, BoardTiles::contentHeight(m_listBoard.size(), m_numOfColumn, platform::Device::isPad())});
    for (std::size_t index = 0; index < m_listBoard.size(); ++index)
        m_scrollView->addSubview(makeTile(index, m_listBoard[index]));
}

// The order of the addSubview calls is the drawing order: far seats, table, near seats, lock,
// texts, and last the button, which covers the whole tile and so receives its touches.
std::shared_ptr<platform::View> BoardView::makeTile(std::size_t index, const Board& board)
{
    const bool pad = platform::Device::isPad();
    const TileLook look = TileLook::forDevice(pad);
    auto tile = std::make_shared<platform::View>(BoardTiles::tileFrame(index, m_numOfColumn, pad));

    const auto pictures = BoardTiles::seatPictures(UIController::gameType(), board.nPlayer());
    auto seat = [&](std::size_t at) {
        auto marker = std::make_shared<platform::ImageView>(look.place(kSeatFrames[at]));
        if (pictures[at])
            marker->setImage(platform::Image::namedOrStandIn(*pictures[at]));
        else
            marker->setHidden(true);
        tile->addSubview(marker);
    };
    for (auto at : kSeatsBehind)
        seat(at);
    const platform::Rect tableFrame = look.place(kTableFrame);
    auto table = std::make_shared<platform::ImageView>(tableFrame);
    table->setImage(platform::Image::namedOrStandIn(BoardTiles::tablePicture(m_roomInfo.lv())));
    tile->addSubview(table);
    for (auto at : kSeatsInFront)
        seat(at);

    if (board.isPass()) {
        auto lock = std::make_shared<platform::ImageView>(look.place(kLockFrame));
        lock->setImage(platform::Image::namedOrStandIn("clock.png"));
        tile->addSubview(lock);
    }
    if (board.money() > 0)
        tile->addSubview(tileLabel(look.place(kStakeFrame), Util::format("%@$", {Util::formatNumber(board.money())}), look.fontSize));
    // The number is centred on the table picture, 47 left and 12 up of its middle.
    const auto centre = kTableFrame.center();
    // The offsets are taken in phone coordinates and scaled afterwards. The table's middle is
    // (48.5, 37.5), so the label starts at (1.5, 25.5) on the phone and at (2, 41) on the tablet.
    tile->addSubview(tileLabel(look.place({centre.x - 47, centre.y - 12, 90, 14}), std::to_string(board.boardId()), look.fontSize));

    auto button = std::make_shared<platform::Button>(platform::Rect {{0, 0}, BoardTiles::tileSize(pad)});
    button->setShowsTouchWhenHighlighted(true);
    // The title carries the tile's place in the list, as the tap reads it back.
    button->setTitle(std::to_string(index));
    // The title is data for the tap handler, so its colour hides it from the user.
    button->setTitleColor(platform::Color::clear());
    button->addTarget(*this, "doJoinBoard", [this](platform::Control& sender) { doJoinBoard(sender); },
        platform::ControlEvent::TouchUpInside);
    button->addTarget(*this, "doTouchDown", [this](platform::Control&) { doTouchDown(); }, platform::ControlEvent::TouchDown);
    button->addTarget(*this, "doTouchUpOutside", [this](platform::Control&) { doTouchUpOutside(); },
        platform::ControlEvent::TouchUpOutside);
    tile->addSubview(button);
    return tile;
}

void BoardView::doTouchDown() { touchCount().fetch_add(1); }

// Sliding off a tile takes back the count from touch down, because doJoinBoard does not run for
// that touch.
void BoardView::doTouchUpOutside() { touchCount().fetch_sub(1); }

void BoardView::doJoinBoard(platform::Control& sender)
{
    // Touch down has already counted this tap, so a first tap arrives as 1 and goes on. A second
    // one arrives as 2, is dropped and clears the counter, so the tap after it is accepted again.
    if (numOfTouchUp() >= 2) {
        setnumOfTouchUp(0);
        return;
    }
    auto* navigation = navigationController();
    auto* top = navigation ? dynamic_cast<ShellScreen*>(navigation->topViewController()) : nullptr;
    // With a game table already on top, the tap must not start another join.
    if (top && top->shellTraits().isGameTable())
        return;

    auto* button = dynamic_cast<platform::Button*>(&sender);
    const std::string position = button ? button->titleLabel().text() : std::string();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), index);
    // The whole title must be a number within the list. An empty title or one with trailing
    // characters is refused, as is an index left from a longer list.
    if (error != std::errc() || end != position.data() + position.size() || index >= m_listBoard.size()) {
        platform::Log::format("board tile \"%s\" is not in the list of %zu boards", position.c_str(), m_listBoard.size());
        setnumOfTouchUp(0);
        return;
    }
    m_selectedBoardIndex = index;
    const Board& board = m_listBoard[index];

    if (BoardTiles::isFull(type(), board.nPlayer())) {
        UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_cannotJoinBoard"));
        setnumOfTouchUp(0);
        return;
    }
    const auto me = UIController::myInfo();
    // Without a user record the money counts as 0, so any board with a stake leads to the top-up
    // dialog. A stake equal to the user's money passes.
    const int64_t money = me ? me->money() : 0;
    if (static_cast<int64_t>(board.money()) > money) {
        const auto& texts = Resources::getInstance();
        UIController::setOkValue(DLG_TOP_UP);
        UIController::startCancelOkDlg(texts.textOrEmpty("VURO_wantChargeMoney"), texts.textOrEmpty("VURO_cancel"),
            texts.textOrEmpty("VURO_loading"));
        setnumOfTouchUp(0);
        return;
    }
    if (board.isPass()) {
        if (m_passIntoBoard) {
            // The prompt gets a shared pointer to this grid, so the screen itself must be owned by
            // a shared_ptr, or shared_from_this throws.
            m_passIntoBoard->setBoardGrid(std::dynamic_pointer_cast<BoardView>(shared_from_this()));
            view().addSubview(m_passIntoBoard->rootView());
            // The prompt is added as a subview rather than pushed as a screen, so its appearance
            // call is made by hand.
            m_passIntoBoard->viewWillAppear(false);
        }
        // No join has been sent yet, so the counter is released and the tiles accept taps again.
        setnumOfTouchUp(0);
        return;
    }
    // The counter stays raised, so a second tap before the reply is dropped.
    GlobalService::getInstance().joinBoardWithroomId(m_roomId, board.boardId(), "");
}

// This and the next handler pass the drag on to the inherited pull-to-refresh code, and they run
// because viewDidLoad made this object the scroll view's delegate.
void BoardView::scrollViewDidScroll(platform::ScrollView& scrollView) { pullMoved(scrollView); }

void BoardView::scrollViewDidEndDragging(platform::ScrollView& scrollView, bool) { pullEnded(scrollView); }

VURO_REGISTER_SCREEN(BoardView)
