/*
 * Collects one answer per game and shows them as a table with one section and one row for each
 * game. viewDidLoad fixes the games and the captions, and the sections keep the order of that
 * list. updateViewWithAchievement gathers the answers and copies them into a map by game id once
 * all are in, then reloads the table. The table callbacks read the list and the map, and lay a row
 * out differently on phone and tablet.
 */
#include "screens/community/UserAchievementView.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/CommunityRow.h"

#include <algorithm>
#include <utility>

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
    // The lists are filled before the table gets its data source, because the section count and
    // the headers come from m_listGameId.
    m_listGameId.clear();
    for (const GameInfo* game : GameRegistry::achievementGames()) {
        if (!game->achievementsUnlisted)
            m_listGameId.push_back(game->id);
    }
    m_listAchivement.clear();
    m_listDefineInfos.clear();
    // The order matches positions 1 to 5 of an Achievement, whose position 0 is the game id:
    // caption i - 1 belongs to number i.
    for (const char* key : {"VURO_exp", "VURO_won", "VURO_lose", "VURO_draw", "VURO_giveup"})
        m_listDefineInfos.push_back(Resources::getInstance().textOrEmpty(key));
    VuroViewController::viewDidLoad();
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
}

// An unknown game and a game without a title key share the same fallback key.
std::string_view UserAchievementView::gameTitleKey(int32_t gameId)
{
    const GameInfo* game = GameRegistry::find(gameId);
    return game && !game->titleKey.empty() ? game->titleKey : "VURO_moreGames";
}

// The game is taken from achievement[0]; the second argument plays no part. Answers for games that
// are not listed are dropped, and so is any answer that comes before viewDidLoad has filled the
// list.
void UserAchievementView::updateViewWithAchievement(const Achievement& achievement, int32_t)
{
    if (std::find(m_listGameId.begin(), m_listGameId.end(), achievement[0]) == m_listGameId.end())
        return;
    // The table is built once, when every listed game has answered: until then
    // each section shows its header over an empty row, and later answers
    // change nothing shown. A game that answers again before the others keeps
    // one answer, its last, so that it cannot stand in for a silent game.
    if (!m_listGameAchivement.empty())
        return;
    auto same = std::find_if(m_listAchivement.begin(), m_listAchivement.end(),
        [&](const Achievement& answer) { return answer[0] == achievement[0]; });
    if (same != m_listAchivement.end())
        *same = achievement;
    else
        m_listAchivement.push_back(achievement);
    // Each stored answer has a listed id and no id is stored twice, so equal sizes mean that every
    // game has answered. This relies on the ids in m_listGameId being distinct.
    if (m_listAchivement.size() != m_listGameId.size())
        return;
    for (const Achievement& answer : m_listAchivement)
        m_listGameAchivement.emplace(answer[0], answer);
    forceReloadTableView();
}

void UserAchievementView::forceReloadTableView()
{
    if (m_myTableView)
        m_myTableView->reloadData();
}

std::optional<double> UserAchievementView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return platform::Device::isPad() ? kTabletRowHeight : kRowHeight;
}

std::optional<double> UserAchievementView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return platform::Device::isPad() ? kTabletHeaderHeight : kHeaderHeight;
}

std::shared_ptr<platform::View> UserAchievementView::tableViewViewForHeaderInSection(platform::TableView&, int section)
{
    const bool pad = platform::Device::isPad();
    const platform::Rect frame {0, 0, pad ? 1024.0 : 480.0, pad ? kTabletHeaderHeight : kHeaderHeight};
    auto header = std::make_shared<platform::View>(frame);
    // The picture goes in first, so that the title added later lies over it.
    header->addSubview(CommunityRow::picture(frame, "phong-tieu-de.png"));
    const auto index = static_cast<std::size_t>(section);
    const int32_t gameId = index < m_listGameId.size() ? m_listGameId[index] : 0;
    const std::string title = Resources::getInstance().textOrEmpty(gameTitleKey(gameId));
    if (pad) {
        // 312 + 400 / 2 = 512 puts the middle of the title at the middle of the 1024-point header.
        header->addSubview(CommunityRow::label({312, 6, 400, 36}, platform::Font::boldSystemFont(24), platform::Color::red(),
            platform::TextAlignment::Center, title));
    } else {
        header->addSubview(CommunityRow::label({120, 5, 180, 30}, platform::Font::boldSystemFont(15), platform::Color::red(),
            platform::TextAlignment::Center, title));
    }
    return header;
}

std::shared_ptr<platform::TableViewCell> UserAchievementView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    static const std::string identifier = "cellAchievement";
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, identifier);
    // Clearing comes before the early returns, so that a reused cell with no answer to show is
    // blank instead of keeping another section's numbers.
    CommunityRow::clear(*cell);
    const auto section = static_cast<std::size_t>(path.section);
    if (section >= m_listGameId.size())
        return cell;
    auto found = m_listGameAchivement.find(m_listGameId[section]);
    if (found == m_listGameAchivement.end())
        return cell;
    if (platform::Device::isPad()) {
        addTabletNumbers(*cell, found->second, table.bounds().size.width);
        return cell;
    }
    // A caption and its number on each line, one line per number.
    auto box = std::make_shared<platform::View>(platform::Rect {20, 0, 480, 180});
    // The labels' own font: the captions and numbers carry no look of their own.
    const platform::Font font = platform::Font::systemFont(17);
    // i is the position in the answer, so it starts at 1. For i = 2 the VURO_won caption and
    // found->second[2] stand at y = 50. The fifth line starts at 125 and ends at 147, just inside
    // the 150-point row.
    for (std::size_t i = 1; i <= 5 && i - 1 < m_listDefineInfos.size(); ++i) {
        const double y = 25.0 * static_cast<double>(i);
        box->addSubview(CommunityRow::label({0, y, 150, 22}, font, platform::Color::white(), platform::TextAlignment::Left,
            m_listDefineInfos[i - 1]));
        box->addSubview(CommunityRow::label({150, y, 400, 22}, font, platform::Color::white(), platform::TextAlignment::Left,
            std::to_string(found->second[i])));
    }
    cell->contentView().addSubview(std::move(box));
    return cell;
}

// Five lines of 17-point text down the left of a 1024-point row leave the
// tablet's page mostly empty and read as a phone's: there the five numbers
// stand side by side across the row, each under its caption.
void UserAchievementView::addTabletNumbers(
    platform::TableViewCell& cell, const Achievement& achievement, double width) const
{
    // On a 1024-point row each column is (1024 - 64) / 5 = 192 points wide, so the third one
    // starts at 32 + 2 * 192 = 416.
    const double column = (width - 2 * kTabletMargin) / 5;
    for (std::size_t i = 1; i <= 5 && i - 1 < m_listDefineInfos.size(); ++i) {
        const double x = kTabletMargin + column * static_cast<double>(i - 1);
        cell.contentView().addSubview(CommunityRow::label({x, 18, column, 28}, platform::Font::systemFont(22),
            platform::Color::white(), platform::TextAlignment::Center, m_listDefineInfos[i - 1]));
        cell.contentView().addSubview(CommunityRow::label({x, 52, column, 44}, platform::Font::boldSystemFont(34),
            platform::Color::white(), platform::TextAlignment::Center, std::to_string(achievement[i])));
    }
}
