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

// The tablet's rows fill its wider list, taller in proportion.
platform::Size historyRowSize() { return platform::Device::isPad() ? platform::Size {480, 44} : platform::Size {240, 24}; }
// The phone's results are read at arm's length: a size up from the panel's rows.
double historyFontSize() { return platform::Device::isPad() ? 0 : 13; }

} // namespace

const platform::InterfaceTable& LottoHistoryView::lottoHistoryInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("LottoHistoryView", &customUIActionSheetInterfaceTable())
              .outlet("tblHistory", &LottoHistoryView::m_tblHistory)
              .outlet("lblTitle", &LottoHistoryView::m_lblTitle)
              .action("close", &LottoHistoryView::close);
    return table;
}

void LottoHistoryView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    if (m_lblTitle)
        m_lblTitle->setText(Resources::getInstance().textOrEmpty("VURO_Result"));
    if (m_tblHistory) {
        m_tblHistory->setDataSource(this);
        m_tblHistory->setDelegate(this);
        m_tblHistory->setAllowsSelection(false);
    }
    showLoadingScreen();
    GlobalService::getInstance().requestLottoHistory();
}

void LottoHistoryView::reloadData(std::vector<LottoResult> results)
{
    hideLoadingScreen();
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
    return historyRowSize().height;
}

std::optional<double> LottoHistoryView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return historyRowSize().height;
}

std::shared_ptr<platform::View> LottoHistoryView::tableViewViewForHeaderInSection(platform::TableView&, int)
{
    return LottoRows::header(historyRowSize(), "VURO_SoonerResultNumbers", historyFontSize());
}

std::shared_ptr<platform::TableViewCell> LottoHistoryView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = ShopCells::emptiedCell(table, "LottoHistoryCell");
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto row = static_cast<std::size_t>(path.row);
    if (row < m_lottoHistory.size())
        cell->contentView().addSubview(LottoRows::resultRow(historyRowSize(), m_lottoHistory[row], row == 0, historyFontSize()));
    return cell;
}
