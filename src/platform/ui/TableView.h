#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewGeometry.h"
#include "platform/ui/TableViewTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// A vertical list of rows in sections, drawn by cells that only the rows on
// screen have: a row scrolled out of view gives its cell back to the reuse pool
// of the cell's identifier, and dequeueReusableCellWithIdentifier hands it out
// again exactly as it was (texts, subviews, pictures), so a data source that
// keys cells by row gets each row's own cell back unchanged.
//
// Rows are selected by a tap that is not a drag; a row whose cell takes no
// touches cannot be selected. A leftward swipe on a row the data source lets
// edit shows its delete button; a tap on it commits the delete, a tap anywhere
// else hides it.
class TableView : public ScrollView {
public:
    static constexpr double kDefaultRowHeight = 44;
    static constexpr double kRowAnimationDuration = 0.3;
    // Width of the delete button of a swiped row.
    static constexpr double kDeleteButtonWidth = 82;

    explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    std::string_view className() const override { return "TableView"; }
    TableViewStyle style() const { return m_style; }

    TableViewDataSource* dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDelegate* delegate() const { return m_delegate; }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(double height) { m_sectionHeaderHeight = height; }
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(double height) { m_sectionFooterHeight = height; }
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    TableViewCellSeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style);

    // Asks the data source for everything again. Cells on screen go back to
    // their pools first, so the rows that show are filled anew; the content
    // offset stays where it was; the selection is cleared.
    void reloadData();
    // The data source has already dropped (or added) these rows; the other rows
    // move to their new places and the cells of the deleted rows fade out (or
    // the new ones fade in) over 0.3 s. When the counts do not add up the table
    // logs it and reloads instead.
    void deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation animation);
    void insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation animation);

    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);

    int numberOfSections() const { return m_geometry.numberOfSections(); }
    int numberOfRowsInSection(int section) const { return m_geometry.numberOfRows(section); }
    Rect rectForRowAtIndexPath(IndexPath path) const;
    Rect rectForHeaderInSection(int section) const;
    std::optional<IndexPath> indexPathForRowAtPoint(Point point) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    // The cell of a row on screen; null for a row off screen.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(IndexPath path) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    // The header view of a section on screen.
    std::shared_ptr<View> headerViewForSection(int section) const;

    void scrollToRowAtIndexPath(IndexPath path, TableViewScrollPosition position, bool animated);

    std::optional<IndexPath> indexPathForSelectedRow() const { return m_selected; }
    // Selects without telling the delegate, as on the platform.
    void selectRowAtIndexPath(IndexPath path, bool animated, TableViewScrollPosition position);
    void deselectRowAtIndexPath(IndexPath path, bool animated);

    // The row whose delete button shows, if any.
    std::optional<IndexPath> indexPathShowingDeleteConfirmation() const { return m_deleteConfirmation; }
    void hideDeleteConfirmation();

    void layoutSubviews() override;

protected:
    void contentOffsetDidChange() override;
    void pressBegan(const Touch& touch) override;
    void tapEnded(const Touch& touch, const Event& event) override;
    bool shouldBeginDragging(Point translation) const override;

private:
    void registerTableViewProperties();
    void rebuildGeometry();
    // Places the cells, headers and footers of what is on screen and gives the
    // rest back.
    void layoutVisibleRows();
    void layoutSectionViews(std::map<int, std::shared_ptr<View>>& views, bool headers, double top, double bottom);
    void placeCell(TableViewCell& cell, IndexPath path);
    void enqueue(std::shared_ptr<TableViewCell> cell);
    void removeAllVisibleViews();
    void moveRows(const std::function<std::optional<IndexPath>(IndexPath)>& newPath, TableViewRowAnimation animation,
        std::vector<std::shared_ptr<TableViewCell>> leaving);
    bool countsMatch(const std::vector<IndexPath>& paths, int sign) const;
    void showDeleteConfirmation(IndexPath path);
    void selectTappedRow(IndexPath path);

    TableViewStyle m_style;
    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    double m_rowHeight = kDefaultRowHeight;
    double m_sectionHeaderHeight = 0;
    double m_sectionFooterHeight = 0;
    bool m_allowsSelection = true;
    TableViewCellSeparatorStyle m_separatorStyle = TableViewCellSeparatorStyle::SingleLine;
    bool m_loaded = false;
    bool m_inLayout = false;

    TableViewGeometry m_geometry;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> m_visibleCells;
    std::map<int, std::shared_ptr<View>> m_headerViews;
    std::map<int, std::shared_ptr<View>> m_footerViews;
    std::unordered_map<std::string, std::vector<std::shared_ptr<TableViewCell>>> m_reusePool;
    std::optional<IndexPath> m_selected;
    std::optional<IndexPath> m_deleteConfirmation;
    std::optional<IndexPath> m_pressedRow;
    bool m_pressWasSwipe = false;
};

} // namespace platform
