#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TableView;
class TableViewCell;
class View;

// What a table asks of and tells its delegate, besides the scroll calls. The
// heights default to the table's own properties (rowHeight, sectionHeaderHeight,
// sectionFooterHeight); a section shows a header or footer only where its
// height is above zero.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<double> tableViewHeightForRowAtIndexPath(TableView&, IndexPath) { return std::nullopt; }
    virtual std::optional<double> tableViewHeightForHeaderInSection(TableView&, int) { return std::nullopt; }
    virtual std::optional<double> tableViewHeightForFooterInSection(TableView&, int) { return std::nullopt; }
    virtual std::shared_ptr<View> tableViewViewForHeaderInSection(TableView&, int) { return nullptr; }
    virtual std::shared_ptr<View> tableViewViewForFooterInSection(TableView&, int) { return nullptr; }

    // The row to select instead of the tapped one; none refuses the selection.
    virtual std::optional<IndexPath> tableViewWillSelectRowAtIndexPath(TableView&, IndexPath path) { return path; }
    virtual void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath) {}
    virtual void tableViewDidDeselectRowAtIndexPath(TableView&, IndexPath) {}
    virtual void tableViewWillDisplayCellForRowAtIndexPath(TableView&, TableViewCell&, IndexPath) {}

    virtual std::string tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, IndexPath)
    {
        return "Delete";
    }
};

} // namespace platform
