#include "screens/community/RankingView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/RowMetrics.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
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
constexpr int kCategoryNameTag = 1;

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
    WindowTitle::setText(Resources::getInstance().textOrEmpty("VURO_Vuro"));
}

int RankingView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listRanking.size());
}

std::optional<double> RankingView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    // The tablet's list shows nine whole rows.
    return Util::isPad() ? 74 : 40;
}

std::shared_ptr<platform::TableViewCell> RankingView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    const auto& m = RowMetrics::forDevice();
    const double height = *tableViewHeightForRowAtIndexPath(table, path);
    const double width = table.bounds().size.width;
    auto cell = table.dequeueReusableCellWithIdentifier(kCategoryCellIdentifier);
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kCategoryCellIdentifier);
        // The trophy, the category's name and the mark of a list behind it, in
        // the device's sizes; the separator at the row's foot.
        auto trophy = CommunityRow::picture({m(10), (height - m(30)) / 2, m(30), m(30)}, "icon-thanh-tich.png");
        trophy->setContentMode(platform::ContentMode::ScaleAspectFit);
        cell->contentView().addSubview(std::move(trophy));
        auto name = CommunityRow::label({m(50), 0, width - m(90), height}, RowMetrics::forDevice().boldSystemFont(16),
            platform::Color::white(), platform::TextAlignment::Left, "");
        name->setTag(kCategoryNameTag);
        cell->contentView().addSubview(std::move(name));
        auto next = CommunityRow::picture({width - m(32), (height - m(20)) / 2, m(20), m(20)}, "icon-next.png");
        next->setContentMode(platform::ContentMode::ScaleAspectFit);
        cell->contentView().addSubview(std::move(next));
        cell->contentView().addSubview(
            CommunityRow::picture({m(10), height - m(2), width - m(20), m(2)}, "line_server_list.png"));
    }
    const auto row = static_cast<std::size_t>(path.row);
    if (row < m_listRanking.size()) {
        if (auto* name = dynamic_cast<platform::Label*>(cell->contentView().viewWithTag(kCategoryNameTag)))
            name->setText(m_listRanking[row].info());
    }
    return cell;
}

void RankingView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listRanking.size())
        return;
    auto list = std::make_shared<SubRankingView>();
    list->setSubRankingType(m_listRanking[row].gameId());
    list->setRankingTitle(m_listRanking[row].info());
    if (auto* navigation = navigationController())
        navigation->pushViewController(std::move(list), true);
    WindowTitle::setText(m_listRanking[row].info());
}
