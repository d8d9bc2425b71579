#include "screens/lobby/RoomView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Device.h"
#include "app/ui/RowMetrics.h"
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
#include <cmath>

namespace {

constexpr const char* kCellIdentifier = "RoomCellIdentifier";

struct Level {
    const char* picture;
    const char* heading;
};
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
    auto found = m_names.find(m_keys[static_cast<std::size_t>(section)]);
    return found == m_names.end() ? nullptr : &found->second;
}

std::optional<RoomInfo> RoomView::roomAt(int section, int row) const
{
    const auto* rooms = roomsOfSection(section);
    if (!rooms || row < 0 || static_cast<std::size_t>(row) >= rooms->size())
        return std::nullopt;
    return (*rooms)[static_cast<std::size_t>(row)];
}

int RoomView::numberOfSectionsInTableView(platform::TableView&) { return static_cast<int>(m_keys.size()); }

int RoomView::tableViewNumberOfRowsInSection(platform::TableView&, int section)
{
    const auto* rooms = roomsOfSection(section);
    return rooms ? static_cast<int>(rooms->size()) : 0;
}

std::optional<double> RoomView::tableViewHeightForRowAtIndexPath(platform::TableView& table, platform::IndexPath)
{
    const auto& m = RowMetrics::forDevice();
    const double row = m(40);
    if (!platform::Device::isPad())
        return row;
    // On the tablet a list only a little too long for the screen draws its rows
    // a little lower, so that it ends on a whole row rather than half of one.
    int rows = 0;
    for (int section = 0; section < numberOfSectionsInTableView(table); ++section)
        rows += tableViewNumberOfRowsInSection(table, section);
    if (rows == 0)
        return row;
    const double room = table.bounds().size.height - numberOfSectionsInTableView(table) * m(20);
    const double fitted = std::floor(room / rows);
    return fitted < row && fitted >= 0.9 * row ? fitted : row;
}

std::optional<double> RoomView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return RowMetrics::forDevice()(20);
}

std::shared_ptr<platform::View> RoomView::tableViewViewForHeaderInSection(platform::TableView&, int section)
{
    const bool pad = platform::Device::isPad();
    const auto& m = RowMetrics::forDevice();
    const platform::Rect frame {34, 0, pad ? 956.0 : 412.0, m(22)};
    auto header = std::make_shared<platform::View>(frame);
    header->setBackgroundColor(platform::Color::clear());
    header->addSubview(picture(frame, "phong-tieu-de.png"));

    // The heading is centred on its bar.
    const double width = pad ? 756.0 : 212.0;
    auto label = std::make_shared<platform::Label>(
        platform::Rect {frame.origin.x + (frame.size.width - width) / 2, m(2), width, m(20)});
    label->setBackgroundColor(platform::Color::clear());
    // Dark red on the cream bar, as the other list headings; on the tablet the
    // heading leaves air above and below it inside the bar.
    label->setTextColor(platform::Color::rgb(105, 0, 0));
    label->setFont(m.boldSystemFont(pad ? 12.5 : 15));
    label->setTextAlignment(platform::TextAlignment::Center);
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
    const auto contentViews = cell->contentView().subviews();
    for (const auto& subview : contentViews)
        subview->removeFromSuperview();
    const auto room = roomAt(path.section, path.row);
    if (!room)
        return cell;

    // The phone's row; the tablet's is the same row in proportion, its name
    // centred on the row like its picture.
    const auto& m = RowMetrics::forDevice();
    auto& content = cell->contentView();
    const auto level = static_cast<std::size_t>(room->lv());
    if (level < kLevels.size())
        content.addSubview(picture({50, m(7), m(25), m(26)}, kLevels[level].picture));

    auto name = std::make_shared<platform::Label>(platform::Rect {50 + m(35), m(10), m(200), m(20)});
    name->setBackgroundColor(platform::Color::clear());
    name->setTextColor(platform::Color::white());
    name->setFont(m.boldSystemFont(15));
    name->setText(Resources::getInstance().textOrEmpty("VURO_room") + " " + std::to_string(room->roomId()));
    content.addSubview(name);

    const bool pad = platform::Device::isPad();
    const double step = m(12);
    const double capRight = (pad ? 962.0 : 422.0) - m(10);
    const double capLeft = capRight - 6 * step;
    const double barY = m(14.5);
    const auto mark = [&](double x, const char* name) {
        content.addSubview(picture({x, barY, m(10), m(11)}, name, platform::ContentMode::ScaleToFill));
    };
    mark(capLeft, "limit.png");
    const auto full = RoomFill::segments(room->roomFree());
    for (std::size_t i = 0; i < full.size(); ++i)
        mark(capLeft + step * static_cast<double>(i + 1), full[i] ? "full.png" : "empty.png");
    mark(capRight, "limit.png");

    // The places taken, in figures beside the meter.
    const double labelWidth = m(70);
    auto taken = std::make_shared<platform::Label>(platform::Rect {capLeft - m(8) - labelWidth, m(10), labelWidth, m(20)});
    taken->setBackgroundColor(platform::Color::clear());
    taken->setTextColor(platform::Color::rgb(222, 232, 242));
    taken->setFont(m.boldSystemFont(13));
    taken->setTextAlignment(platform::TextAlignment::Right);
    taken->setText(std::to_string(RoomFill::taken(room->roomFree())) + "/" + std::to_string(RoomFill::kPlaces));
    content.addSubview(taken);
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
    grid->setRoomInfo(*room);
    grid->setRoomId(room->roomId());
    navigation->pushViewController(grid, true);
}

void RoomView::scrollViewDidScroll(platform::ScrollView& scrollView) { pullMoved(scrollView); }

void RoomView::scrollViewDidEndDragging(platform::ScrollView& scrollView, bool) { pullEnded(scrollView); }

VURO_REGISTER_SCREEN(RoomView)
