#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewTypes.h"

#include <memory>

namespace platform {

class TableView;
class TableViewCell;

// Where a table gets its rows. Rows and cells are required; the rest have the
// platform's defaults.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView&) { return 1; }
    virtual int tableViewNumberOfRowsInSection(TableView&, int section) = 0;
    // The cell that shows `path`: one from dequeueReusableCellWithIdentifier, as
    // it was left, or a new one. A null cell leaves the row empty (logged).
    virtual std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath path) = 0;

    // Whether the row can be swiped to delete. The platform offers it on every
    // row once the data source commits edits; here a source says so per row.
    virtual bool tableViewCanEditRowAtIndexPath(TableView&, IndexPath) { return false; }
    // The user confirmed the delete button of a swiped row. The source removes
    // the entry and then, as a rule, calls deleteRowsAtIndexPaths.
    virtual void tableViewCommitEditingStyleForRowAtIndexPath(TableView&, TableViewCellEditingStyle, IndexPath) {}
};

} // namespace platform
