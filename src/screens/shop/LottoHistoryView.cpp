/*
 * Shows lottery results in a table on a sliding panel. Appearing connects the table to this object
 * and then requests the results; reloadData swaps in a new list and makes the table query the data
 * source methods again. Two size helpers serve both the heights reported to the table and the
 * views placed in it, so the two agree.
 */
#include "screens/shop/LottoHistoryView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/LottoRows.h"
#include "screens/shop/ShopCells.h"

VURO_REGISTER_SCREEN(LottoHistoryView)

namespace {

platform::Size historyRowSize() { return platform::Device::isPad() ? platform::Size {230, 30} : platform::Size {180, 20}; }
platform::Size historyHeaderSize() { return platform::Device::isPad() ? platform::Size {230, 35} : platform::Size {180, 20}; }

} // namespace

const platform::InterfaceTable& LottoHistoryView::lottoHistoryInterfaceTable()
{
    // Built on the first call and shared by all instances; the base panel's table is passed along
    // as its parent.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("LottoHistoryView", &customUIActionSheetInterfaceTable())
              .outlet("tblHistory", &LottoHistoryView::m_tblHistory)
              .action("close", &LottoHistoryView::close);
    return table;
}

void LottoHistoryView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    // The outlet is null when no table is connected, and the request below still goes out.
    if (m_tblHistory) {
        m_tblHistory->setDataSource(this);
        m_tblHistory->setDelegate(this);
        m_tblHistory->setAllowsSelection(false);
    }
    GlobalService::getInstance().requestLottoHistory();
}

void LottoHistoryView::reloadData(std::vector<LottoResult> results)
{
    // Stored before the table reloads, because reloading reads the row count and the cells from
    // this list.
    m_lottoHistory = std::move(results);
    if (m_tblHistory)
        m_tblHistory->reloadData();
}

int LottoHistoryView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_lottoHistory.size());
}

std::optional<double> LottoHistoryView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    // 30 on the tablet and 20 on the phone, the same height resultRow gets below.
    return historyRowSize().height;
}

std::optional<double> LottoHistoryView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return historyHeaderSize().height;
}

std::shared_ptr<platform::View> LottoHistoryView::tableViewViewForHeaderInSection(platform::TableView&, int)
{
    return LottoRows::header(historyHeaderSize(), "VURO_SoonerResultNumbers", platform::Device::isPad() ? 14 : 12);
}

std::shared_ptr<platform::TableViewCell> LottoHistoryView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // Cells are reused, so an old label must be gone before a new one is added, or the texts would
    // overlap.
    auto cell = ShopCells::emptiedCell(table, "LottoHistoryCell");
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto row = static_cast<std::size_t>(path.row);
    // A row outside the list leaves the cell blank. Row 0 is passed as the newest result, which
    // relies on the list being ordered newest first.
    if (row < m_lottoHistory.size())
        cell->contentView().addSubview(LottoRows::resultRow(historyRowSize(), m_lottoHistory[row], row == 0, 12));
    return cell;
}
