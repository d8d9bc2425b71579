/*
 * Declares a panel that is its own table's data source and delegate. Its state is one list of
 * results, filled through reloadData and read by the table methods; until the first reload the
 * table has a header and no rows.
 */
#pragma once

#include "app/model/LottoResult.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class TableView;
} // namespace platform

// The recent lottery results, newest first; opening it asks for them afresh.
class LottoHistoryView : public CustomUIActionSheetViewController,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate {
public:
    LottoHistoryView() : CustomUIActionSheetViewController("LottoHistoryView") {}

    const std::vector<LottoResult>& lottoHistory() const { return m_lottoHistory; }
    const std::shared_ptr<platform::TableView>& tblHistory() const { return m_tblHistory; }

    void viewWillAppear(bool animated) override;
    // Takes the whole list, not an addition to it. The order is kept as given, and the first entry
    // is highlighted as the newest.
    void reloadData(std::vector<LottoResult> results);
    void close() { slideOut(); }

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView&, int) override;

    static const platform::InterfaceTable& lottoHistoryInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return lottoHistoryInterfaceTable(); }

private:
    // The table's row numbers index this list directly, so any change to it must be followed by a
    // table reload.
    std::vector<LottoResult> m_lottoHistory;
    // Filled through the interface table's outlet, hence checked for null before use.
    std::shared_ptr<platform::TableView> m_tblHistory;
};
