/*
 * Shows the ranking categories and opens one category's players on a tap. Loading puts up the wait
 * screen, empties the list and asks GlobalService for the categories. The IRankingScreen methods
 * then let the answer be stored in m_listRanking, drawn, and the wait screen taken away. The table
 * callbacks read that same vector, and a tap hands the chosen game id to a new SubRankingView
 * before pushing it.
 */
#include "screens/community/RankingView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/SubRankingView.h"

VURO_REGISTER_SCREEN(RankingView)

namespace {

constexpr const char* kCategoryCellIdentifier = "cellRanking";

} // namespace

const platform::InterfaceTable& RankingView::rankingViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("RankingView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &RankingView::m_myTableView)
              .action("doExit", &RankingView::doExit);
    return table;
}

void RankingView::viewDidLoad()
{
    showLoadingScreen();
    VuroViewController::viewDidLoad();
    m_listRanking = {};
    // The table is connected and drawn empty before the request goes out, so an answer finds its
    // data source already in place.
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
    GlobalService::getInstance().getListWithType(kTopList);
}

void RankingView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    WindowTitle::setUppercaseTextOfKey("VURO_ranking");
}

void RankingView::forceReloadTableView()
{
    if (m_myTableView)
        m_myTableView->reloadData();
}

void RankingView::doExit()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
    // Written after the pop, so that it replaces a title set while the pop runs.
    WindowTitle::setText(Resources::getInstance().textOrEmpty("VURO_Vuro"));
}

int RankingView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listRanking.size());
}

std::optional<double> RankingView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return Util::isPad() ? kTabletRowHeight : kRowHeight;
}

std::shared_ptr<platform::TableViewCell> RankingView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    const bool pad = Util::isPad();
    auto cell = table.dequeueReusableCellWithIdentifier(kCategoryCellIdentifier);
    // Picture, font and separator are set up only for a new cell. A reused one needs just its
    // text, and adding the separator again would stack one more subview on each reuse.
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kCategoryCellIdentifier);
        cell->imageView().setImage(platform::Image::named("icon-thanh-tich.png"));
        cell->textLabel().setTextColor(platform::Color::white());
        if (pad) {
            // A 30-point trophy and a 16-point line in an 80-point row read as
            // a phone list on the tablet's window: both grow with the row.
            cell->imageView().setFrame(kTabletTrophy);
            cell->textLabel().setFont(platform::Font::boldSystemFont(26));
            cell->contentView().addSubview(
                CommunityRow::picture({16, kTabletRowHeight - 2, 992, 2}, "line_server_list.png"));
        } else {
            cell->imageView().setFrame({5, 5, 30, 30});
            cell->textLabel().setFont(platform::Font::boldSystemFont(16));
            cell->contentView().addSubview(CommunityRow::picture({10, 38, 460, 2}, "line_server_list.png"));
        }
    }
    const auto row = static_cast<std::size_t>(path.row);
    // Set for reused cells too, or they would go on showing their former category. A row past the
    // end, possible when the list was replaced but the table not yet reloaded, gets an empty text
    // instead of a read outside the vector.
    cell->textLabel().setText(row < m_listRanking.size() ? m_listRanking[row].info() : std::string());
    return cell;
}

void RankingView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listRanking.size())
        return;
    auto list = std::make_shared<SubRankingView>();
    // The type has to be set before the push: SubRankingView asks for its first page in
    // viewDidLoad and would otherwise use its default, the richest list.
    list->setSubRankingType(m_listRanking[row].gameId());
    if (auto* navigation = navigationController())
        navigation->pushViewController(std::move(list), true);
    // Comes after the push so that the category's text replaces the general ranking title which
    // SubRankingView sets in viewWillAppear, should that run during the push.
    WindowTitle::setText(m_listRanking[row].info());
}
