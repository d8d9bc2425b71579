/*
 * Draws the rooms as table sections, one per level, and opens the board grid of a tapped room.
 * Each appearance puts up the loading screen and requests the list; rooms and levels then arrive
 * through the setters, and reloadRoomTable() makes the table ask for them. A row is found from its
 * section number through m_keys to a level, and from there to the rooms in m_names, so those two
 * must match before a reload. Scroll events go to the base class's pull handling.
 */
#include "screens/lobby/RoomView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/lobby/BoardView.h"
#include "screens/lobby/LobbyTitle.h"
#include "screens/lobby/RoomFill.h"

#include <array>

namespace {

constexpr const char* kCellIdentifier = "RoomCellIdentifier";
constexpr double kRowHeight = 40;
constexpr double kHeaderHeight = 20;

struct Level {
    const char* picture;
    const char* heading;
};
// The index is the level number, so the order matters. Both places that look up an entry check the
// range first, and a level outside 0 to 2 gets no picture or heading text.
constexpr std::array<Level, 3> kLevels = {{
    {"phong-binh-dan.png", "VURO_roomLevel0"},
    {"phong-dai-gia.png", "VURO_roomLevel1"},
    {"phong-vip.png", "VURO_roomLevel2"},
}};

std::shared_ptr<platform::ImageView> picture(const platform::Rect& frame, std::string_view name,
    platform::ContentMode mode = platform::ContentMode::ScaleToFill)
{
    auto view = std::make_shared<platform::ImageView>(frame);
    view->setImage(platform::Image::namedOrStandIn(name));
    view->setContentMode(mode);
    return view;
}

} // namespace

RoomView::RoomView() : LobbyListScreen("RoomView") {}

RoomView::~RoomView() = default;

const platform::InterfaceTable& RoomView::roomInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("RoomView", &LobbyListScreen::lobbyListInterfaceTable())
              .outlet("tableView", &RoomView::m_tableView);
    return table;
}

platform::ScrollView* RoomView::listScrollView() const { return m_tableView.get(); }

void RoomView::requestList() { GlobalService::getInstance().requestRoomList(); }

void RoomView::viewDidLoad()
{
    LobbyListScreen::viewDidLoad();
    if (m_tableView) {
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        addRefreshHeader(m_tableView->bounds().size.height);
    }
}

void RoomView::viewWillAppear(bool animated)
{
    LobbyListScreen::viewWillAppear(animated);
    LobbyTitle::showRoomWord();
}

void RoomView::viewDidAppear(bool animated)
{
    LobbyListScreen::viewDidAppear(animated);
    // The loading screen goes up before the request, so that an answer calling hideLoadingScreen()
    // finds it there to take down.
    showLoadingScreen();
    requestList();
}

void RoomView::reloadRoomTable()
{
    if (m_tableView)
        m_tableView->reloadData();
}

const std::vector<RoomInfo>* RoomView::roomsOfSection(int section) const
{
    if (section < 0 || static_cast<std::size_t>(section) >= m_keys.size())
        return nullptr;
    // The section is only a position in m_keys; the map is searched by the level found there. With
    // keys {2, 0}, section 0 shows the rooms of level 2. A level without a group gives null, which
    // the callers treat as no rooms.
    auto found = m_names.find(m_keys[static_cast<std::size_t>(section)]);
    return found == m_names.end() ? nullptr : &found->second;
}

std::optional<RoomInfo> RoomView::roomAt(int section, int row) const
{
    const auto* rooms = roomsOfSection(section);
    if (!rooms || row < 0 || static_cast<std::size_t>(row) >= rooms->size())
        return std::nullopt;
    // Handed out as a copy, so the caller's room stays valid when setNames() replaces the groups.
    return (*rooms)[static_cast<std::size_t>(row)];
}

// Counted from the keys, not the groups: a level missing from m_keys is not shown, while a key
// without rooms still gets its heading.
int RoomView::numberOfSectionsInTableView(platform::TableView&) { return static_cast<int>(m_keys.size()); }

int RoomView::tableViewNumberOfRowsInSection(platform::TableView&, int section)
{
    const auto* rooms = roomsOfSection(section);
    return rooms ? static_cast<int>(rooms->size()) : 0;
}

std::optional<double> RoomView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

std::optional<double> RoomView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return kHeaderHeight;
}

std::shared_ptr<platform::View> RoomView::tableViewViewForHeaderInSection(platform::TableView&, int section)
{
    const bool pad = platform::Device::isPad();
    const platform::Rect frame {34, 0, pad ? 956.0 : 412.0, 22};
    auto header = std::make_shared<platform::View>(frame);
    header->setBackgroundColor(platform::Color::clear());
    header->addSubview(picture(frame, "phong-tieu-de.png"));

    auto label = std::make_shared<platform::Label>(platform::Rect {100, 2, pad ? 756.0 : 212.0, 20});
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(platform::Color::red());
    label->setFont(platform::Font::boldSystemFont(15));
    label->setTextAlignment(platform::TextAlignment::Center);
    // A section outside the keys becomes level -1, which fails the next check and leaves the
    // heading blank.
    const int level = section >= 0 && static_cast<std::size_t>(section) < m_keys.size() ? m_keys[static_cast<std::size_t>(section)] : -1;
    if (level >= 0 && static_cast<std::size_t>(level) < kLevels.size())
        label->setText(Resources::getInstance().textOrEmpty(kLevels[static_cast<std::size_t>(level)].heading));
    header->addSubview(label);
    return header;
}

std::shared_ptr<platform::TableViewCell> RoomView::tableViewCellForRowAtIndexPath(platform::TableView& table, platform::IndexPath path)
{
    auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kCellIdentifier);
    cell->setBackgroundColor(platform::Color::clear());
    // A reused cell still carries the views of its former row, which would show under the new
    // ones. The loop runs over a copy of the list because each removal changes the original.
    const auto contentViews = cell->contentView().subviews();
    for (const auto& subview : contentViews)
        subview->removeFromSuperview();
    // Looked up after the clearing, so a path outside the lists returns an empty cell and not an
    // old row.
    const auto room = roomAt(path.section, path.row);
    if (!room)
        return cell;

    auto& content = cell->contentView();
    // A negative level turns into a huge unsigned number here, so the single comparison below
    // rejects it too.
    const auto level = static_cast<std::size_t>(room->lv());
    if (level < kLevels.size())
        content.addSubview(picture({50, 2, 25, 26}, kLevels[level].picture));

    auto name = std::make_shared<platform::Label>(platform::Rect {85, 5, 200, 20});
    name->setBackgroundColor(platform::Color::clear());
    name->setTextColor(platform::Color::white());
    name->setFont(platform::Font::boldSystemFont(15));
    name->setText(Resources::getInstance().textOrEmpty("VURO_room") + " " + std::to_string(room->roomId()));
    content.addSubview(name);

    // The fill meter: two caps and five segments, each picture drawn at its own
    // size in the middle of its 10 x 11 place.
    const bool pad = platform::Device::isPad();
    const auto mark = [&](double x, const char* image) {
        content.addSubview(picture({x, 10, 10, 11}, image, platform::ContentMode::Center));
    };
    mark(pad ? 880 : 340, "limit.png");
    mark(pad ? 952 : 412, "limit.png");
    // Places are 12 apart: on the phone the segments start at 352, 364, 376, 388 and 400, and the
    // last ends at 410, just before the right cap at 412.
    const double first = pad ? 892 : 352;
    // A threshold must be exceeded, not met: 60 free places give a share of exactly 0.5, so two
    // segments show full, not three.
    const auto full = RoomFill::segments(room->roomFree());
    for (std::size_t i = 0; i < full.size(); ++i)
        mark(first + 12 * static_cast<double>(i), full[i] ? "full.png" : "empty.png");
    return cell;
}

void RoomView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto room = roomAt(path.section, path.row);
    auto* navigation = navigationController();
    if (!room || !navigation)
        return;
    auto grid = ScreenRegistry::make<BoardView>("BoardView");
    if (!grid)
        return;
    // The grid gets its room before the push, so the data is in place when its view comes up.
    grid->setRoomInfo(*room);
    grid->setRoomId(room->roomId());
    navigation->pushViewController(grid, true);
}

void RoomView::scrollViewDidScroll(platform::ScrollView& scrollView) { pullMoved(scrollView); }

void RoomView::scrollViewDidEndDragging(platform::ScrollView& scrollView, bool) { pullEnded(scrollView); }

VURO_REGISTER_SCREEN(RoomView)
