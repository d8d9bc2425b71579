#include "screens/community/UserAchievementView.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/RowMetrics.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/CommunityRow.h"

#include <algorithm>

VURO_REGISTER_SCREEN(UserAchievementView)

const platform::InterfaceTable& UserAchievementView::userAchievementViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("UserAchievementView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &UserAchievementView::m_myTableView);
    return table;
}

void UserAchievementView::viewDidLoad()
{
    m_listGameId.clear();
    for (const GameInfo* game : GameRegistry::achievementGames()) {
        if (!game->achievementsUnlisted)
            m_listGameId.push_back(game->id);
    }
    m_listAchivement.clear();
    m_listDefineInfos.clear();
    for (const char* key : {"VURO_exp", "VURO_won", "VURO_lose", "VURO_draw", "VURO_giveup"})
        m_listDefineInfos.push_back(Resources::getInstance().textOrEmpty(key));
    VuroViewController::viewDidLoad();
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->setAllowsSelection(false);
        m_myTableView->reloadData();
    }
}

std::string_view UserAchievementView::gameTitleKey(int32_t gameId)
{
    const GameInfo* game = GameRegistry::find(gameId);
    return game && !game->titleKey.empty() ? game->titleKey : "VURO_moreGames";
}

void UserAchievementView::updateViewWithAchievement(const Achievement& achievement, int32_t)
{
    if (std::find(m_listGameId.begin(), m_listGameId.end(), achievement[0]) == m_listGameId.end())
        return;
    m_listAchivement.push_back(achievement);
    // Each game's line is shown as it comes, so that a game the server never
    // answers for leaves only its own line empty; a second answer for a game
    // already shown changes nothing.
    if (m_listGameAchivement.emplace(achievement[0], achievement).second)
        forceReloadTableView();
}

void UserAchievementView::forceReloadTableView()
{
    if (m_myTableView)
        m_myTableView->reloadData();
}

std::optional<double> UserAchievementView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return RowMetrics::forDevice()(kRowHeight);
}

std::optional<double> UserAchievementView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return RowMetrics::forDevice()(kHeaderHeight);
}

std::shared_ptr<platform::View> UserAchievementView::tableViewViewForHeaderInSection(
    platform::TableView& table, int section)
{
    const auto& m = RowMetrics::forDevice();
    const double width = table.bounds().size.width;
    auto header = std::make_shared<platform::View>(platform::Rect {{0, 0}, {width, m(kHeaderHeight)}});
    // The band stands clear of the list's edges, its game's name in the middle.
    header->addSubview(CommunityRow::picture({{m(8), 0}, {width - m(16), m(kHeaderHeight)}}, "phong-tieu-de.png"));
    const auto index = static_cast<std::size_t>(section);
    const int32_t gameId = index < m_listGameId.size() ? m_listGameId[index] : 0;
    header->addSubview(CommunityRow::label({{0, 0}, {width, m(kHeaderHeight)}}, m.boldSystemFont(15),
        platform::Color::rgb(170, 0, 0), platform::TextAlignment::Center,
        Resources::getInstance().textOrEmpty(gameTitleKey(gameId))));
    return header;
}

std::shared_ptr<platform::TableViewCell> UserAchievementView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    static const std::string identifier = "cellAchievement";
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, identifier);
    CommunityRow::clear(*cell);
    const auto section = static_cast<std::size_t>(path.section);
    if (section >= m_listGameId.size())
        return cell;
    auto found = m_listGameAchivement.find(m_listGameId[section]);
    if (found == m_listGameAchivement.end())
        return cell;
    // The five numbers side by side, each in a tile over its caption.
    const auto& m = RowMetrics::forDevice();
    // On the phone the tiles stand closer together and nearer the list's
    // edges, so "Kinh nghiệm" keeps air on both sides at a readable size.
    const bool pad = platform::Device::isPad();
    const double gap = m(pad ? 8 : 4);
    const double edge = m(pad ? 12 : 8);
    const double tileWidth = (table.bounds().size.width - 2 * edge - 4 * gap) / 5;
    auto box = std::make_shared<platform::View>(platform::Rect {{0, 0}, {table.bounds().size.width, m(kRowHeight)}});
    for (std::size_t i = 1; i <= 5 && i - 1 < m_listDefineInfos.size(); ++i) {
        const double x = edge + static_cast<double>(i - 1) * (tileWidth + gap);
        auto tile = std::make_shared<platform::View>(platform::Rect {{x, m(8)}, {tileWidth, m(kRowHeight - 14)}});
        tile->setBackgroundColor(platform::Color::rgb(8, 24, 56, 0.6));
        tile->setCornerRadius(m(8));
        tile->addSubview(CommunityRow::label({{0, m(6)}, {tileWidth, m(24)}}, m.boldSystemFont(20),
            i == 1 ? platform::Color::rgb(255, 204, 51) : platform::Color::white(), platform::TextAlignment::Center,
            std::to_string(found->second[i])));
        tile->addSubview(CommunityRow::label({{0, m(31)}, {tileWidth, m(20)}}, m.systemFont(13),
            platform::Color::rgb(214, 226, 240), platform::TextAlignment::Center, m_listDefineInfos[i - 1]));
        box->addSubview(std::move(tile));
    }
    cell->contentView().addSubview(std::move(box));
    return cell;
}
