/*
 * Shows a long list with only as many cells as fit on the screen. The data source and delegate
 * supply counts and heights, from which the geometry works out where each row and section view
 * lies; every scroll or layout then compares the rows in view with the cells in use, recycles
 * those that left and asks for those that came in. One flag marks a layout in progress and keeps
 * callbacks from starting another. Touches pass from press to swipe or tap, ending in a delete
 * button or a selection. Row insertion and deletion expect the data source to be changed already
 * and fall back to a full reload when its counts disagree.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Event.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace platform {

VURO_REGISTER_VIEW_CLASS(TableView)

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), m_style(style)
{
    setAlwaysBounceVertical(true);
    registerTableViewProperties();
}

TableView::~TableView() = default;

void TableView::registerTableViewProperties()
{
    registerProperty<TableView>("rowHeight", [](TableView& v, const nlohmann::json& j) { v.setRowHeight(j.get<double>()); });
    registerProperty<TableView>("sectionHeaderHeight", [](TableView& v, const nlohmann::json& j) { v.setSectionHeaderHeight(j.get<double>()); });
    registerProperty<TableView>("sectionFooterHeight", [](TableView& v, const nlohmann::json& j) { v.setSectionFooterHeight(j.get<double>()); });
    registerProperty<TableView>("allowsSelection", [](TableView& v, const nlohmann::json& j) { v.setAllowsSelection(j.get<bool>()); });
    // Any string other than "none" gives single lines.
    registerProperty<TableView>("separatorStyle", [](TableView& v, const nlohmann::json& j) {
        v.setSeparatorStyle(j.get<std::string>() == "none" ? TableViewCellSeparatorStyle::None : TableViewCellSeparatorStyle::SingleLine);
    });
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    // Kept twice: here for the table's own questions, and in the base class for the scrolling
    // ones.
    m_delegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style)
{
    if (style == m_separatorStyle)
        return;
    m_separatorStyle = style;
    setNeedsDisplay();
}

// --- Loading ---------------------------------------------------------------

void TableView::rebuildGeometry()
{
    TableViewGeometry::Source source;
    if (m_dataSource) {
        // A negative count is treated as no sections.
        source.sections = std::max(m_dataSource->numberOfSectionsInTableView(*this), 0);
        source.rowsInSection = [this](int s) { return m_dataSource->tableViewNumberOfRowsInSection(*this, s); };
    }
    // For headers, footers and rows alike, a delegate that gives no height, or no delegate at all,
    // means the table-wide height.
    source.headerHeight = [this](int s) {
        auto h = m_delegate ? m_delegate->tableViewHeightForHeaderInSection(*this, s) : std::nullopt;
        return h.value_or(m_sectionHeaderHeight);
    };
    source.footerHeight = [this](int s) {
        auto h = m_delegate ? m_delegate->tableViewHeightForFooterInSection(*this, s) : std::nullopt;
        return h.value_or(m_sectionFooterHeight);
    };
    source.rowHeight = [this](IndexPath p) {
        auto h = m_delegate ? m_delegate->tableViewHeightForRowAtIndexPath(*this, p) : std::nullopt;
        return h.value_or(m_rowHeight);
    };
    m_geometry.rebuild(source);
    m_loaded = true;
    // Comes after the geometry is rebuilt, because a new content size can move the offset, and
    // that lays out rows from the geometry.
    setContentSize({bounds().width(), m_geometry.contentHeight()});
}

void TableView::reloadData()
{
    // The layout is walking the cell map and calling the data source from inside that loop;
    // emptying the map here would invalidate its iterators.
    if (m_inLayout) {
        Log::print("TableView: reloadData while the table lays out its rows is ignored");
        return;
    }
    // Must run while the cell is still in the visible map, since it is found there by its path.
    hideDeleteConfirmation();
    removeAllVisibleViews();
    // Paths are only positions, and after a reload the same position may hold another row, so
    // neither the selection nor the press is carried over.
    m_selected.reset();
    m_pressedRow.reset();
    rebuildGeometry();
    layoutVisibleRows();
}

void TableView::removeAllVisibleViews()
{
    // The map is emptied before the cells leave their superview, so nothing called on the way
    // finds a cell that is on its way out.
    auto cells = std::move(m_visibleCells);
    m_visibleCells.clear();
    for (auto& [path, cell] : cells)
        enqueue(std::move(cell));
    for (auto* views : {&m_headerViews, &m_footerViews}) {
        // Section views are not pooled; the delegate is asked for them anew.
        for (auto& [section, view] : *views)
            view->removeFromSuperview();
        views->clear();
    }
}

void TableView::enqueue(std::shared_ptr<TableViewCell> cell)
{
    // Deselected before pooling, so that the next row to use the cell does not start out
    // highlighted.
    if (cell->isSelected())
        cell->setSelected(false);
    cell->removeFromSuperview();
    // A cell without an identifier could never be asked for again, so the table just lets go of
    // it.
    if (!cell->reuseIdentifier().empty())
        m_reusePool[cell->reuseIdentifier()].push_back(std::move(cell));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier)
{
    auto it = m_reusePool.find(identifier);
    // Null tells the data source to make a new cell.
    if (it == m_reusePool.end() || it->second.empty())
        return nullptr;
    std::shared_ptr<TableViewCell> cell = std::move(it->second.back());
    it->second.pop_back();
    cell->prepareForReuse();
    return cell;
}

// --- Layout ----------------------------------------------------------------

void TableView::layoutSubviews()
{
    // The first layout with a data source loads the table; reloadData() ends by placing the rows
    // itself, so nothing is left to do here.
    if (!m_loaded && m_dataSource) {
        reloadData();
        return;
    }
    // After a change of width only the content's width is updated; row heights are not asked for
    // again.
    if (contentSize().width != bounds().width())
        setContentSize({bounds().width(), m_geometry.contentHeight()});
    layoutVisibleRows();
}

void TableView::contentOffsetDidChange()
{
    if (m_loaded)
        layoutVisibleRows();
}

void TableView::placeCell(TableViewCell& cell, IndexPath path)
{
    auto span = m_geometry.rowSpan(path);
    cell.setFrame({0, span.y, bounds().width(), span.height});
}

void TableView::layoutVisibleRows()
{
    // Data source and delegate calls below may scroll or resize the table and so come back here;
    // the nested call returns at once.
    if (!m_loaded || m_inLayout)
        return;
    m_inLayout = true;
    // The bounds are in content coordinates, so their top edge is the current scroll position.
    double top = bounds().minY();
    double bottom = bounds().maxY();
    std::vector<IndexPath> visible = m_geometry.rowsBetween(top, bottom);

    // Rows that left the screen give their cells back first, so that the rows
    // coming in can have them.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        // The binary search relies on the geometry returning its rows in ascending order.
        if (!std::binary_search(visible.begin(), visible.end(), it->first)) {
            if (m_deleteConfirmation == it->first)
                m_deleteConfirmation.reset();
            enqueue(std::move(it->second));
            it = m_visibleCells.erase(it);
        } else {
            ++it;
        }
    }
    for (IndexPath path : visible) {
        auto found = m_visibleCells.find(path);
        if (found != m_visibleCells.end()) {
            // A row that stays keeps its cell and is only placed again, as its position may have
            // changed.
            placeCell(*found->second, path);
            continue;
        }
        std::shared_ptr<TableViewCell> cell =
            m_dataSource ? m_dataSource->tableViewCellForRowAtIndexPath(*this, path) : nullptr;
        // The row stays blank and is asked for again at the next layout, because nothing is stored
        // for it.
        if (!cell) {
            Log::format("TableView: the data source gave no cell for section %d row %d", path.section, path.row);
            continue;
        }
        placeCell(*cell, path);
        // The selection is kept as a path, so a selected row that scrolled away gets its highlight
        // back with its new cell.
        if (m_selected == path)
            cell->setSelected(true);
        // Cells lie under everything else the table holds (headers, a
        // pull-to-refresh view added by a screen).
        insertSubview(cell, 0);
        m_visibleCells[path] = cell;
        // Told last, when the cell is placed, in the table and can be found by its path.
        if (m_delegate)
            m_delegate->tableViewWillDisplayCellForRowAtIndexPath(*this, *cell, path);
    }
    // Section views follow the cells because their place in the subview order is counted from the
    // number of visible cells.
    layoutSectionViews(m_headerViews, true, top, bottom);
    layoutSectionViews(m_footerViews, false, top, bottom);
    m_inLayout = false;
}

void TableView::layoutSectionViews(std::map<int, std::shared_ptr<View>>& views, bool headers, double top, double bottom)
{
    std::set<int> wanted;
    for (int s = 0; s < m_geometry.numberOfSections(); ++s) {
        auto header = m_geometry.headerSpan(s);
        auto footer = m_geometry.footerSpan(s);
        auto span = headers ? header : footer;
        // A plain table keeps a section's header in view while any of the
        // section is, so its whole extent counts.
        if (span.height > 0 && header.y < bottom && footer.y + footer.height > top)
            wanted.insert(s);
    }
    // Views of sections out of sight are dropped before new ones are requested.
    for (auto it = views.begin(); it != views.end();) {
        if (!wanted.count(it->first)) {
            it->second->removeFromSuperview();
            it = views.erase(it);
        } else {
            ++it;
        }
    }
    for (int s : wanted) {
        // The lookup adds an empty entry for a new section; it is erased below if the delegate
        // supplies no view, so the delegate is asked again next time.
        auto& view = views[s];
        if (!view && m_delegate) {
            view = headers ? m_delegate->tableViewViewForHeaderInSection(*this, s)
                           : m_delegate->tableViewViewForFooterInSection(*this, s);
            if (view) {
                // Above the cells, below what a screen added.
                insertSubview(view, m_visibleCells.size());
            }
        }
        if (!view) {
            views.erase(s);
            continue;
        }
        auto span = headers ? m_geometry.headerSpan(s) : m_geometry.footerSpan(s);
        double y = span.y;
        if (headers && m_style == TableViewStyle::Plain) {
            auto footer = m_geometry.footerSpan(s);
            double pinned = bounds().minY() + contentInset().top;
            // The header sticks to the top edge but stays within its section. With a header 20
            // high at 100 and a section ending at 500, a top edge at 50 leaves it at 100, one at
            // 300 moves it to 300, and one at 490 holds it at 480, so the end of the section
            // pushes it out.
            y = std::max(span.y, std::min(pinned, footer.y + footer.height - span.height));
        }
        view->setFrame({0, y, bounds().width(), span.height});
    }
}

// --- Queries ---------------------------------------------------------------

Rect TableView::rectForRowAtIndexPath(IndexPath path) const
{
    auto span = m_geometry.rowSpan(path);
    return {0, span.y, bounds().width(), span.height};
}

Rect TableView::rectForHeaderInSection(int section) const
{
    auto span = m_geometry.headerSpan(section);
    return {0, span.y, bounds().width(), span.height};
}

// Only the height of the point counts; rows span the full width.
std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) const { return m_geometry.rowAt(point.y); }

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const
{
    // Compares addresses, so a cell that is pooled or belongs elsewhere has no path.
    for (const auto& [path, visible] : m_visibleCells) {
        if (visible.get() == &cell)
            return path;
    }
    return std::nullopt;
}

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(IndexPath path) const
{
    // Null also for a row that exists but is scrolled out of view.
    auto it = m_visibleCells.find(path);
    return it == m_visibleCells.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const
{
    std::vector<std::shared_ptr<TableViewCell>> cells;
    // The map is sorted by path, so the cells come in row order, not in the order they were made.
    for (const auto& [path, cell] : m_visibleCells)
        cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const
{
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : m_visibleCells)
        paths.push_back(path);
    return paths;
}

std::shared_ptr<View> TableView::headerViewForSection(int section) const
{
    auto it = m_headerViews.find(section);
    return it == m_headerViews.end() ? nullptr : it->second;
}

// --- Scrolling and selection -----------------------------------------------

void TableView::scrollToRowAtIndexPath(IndexPath path, TableViewScrollPosition position, bool animated)
{
    if (!m_geometry.contains(path)) {
        Log::format("TableView: cannot scroll to section %d row %d, which the table does not have", path.section, path.row);
        return;
    }
    auto span = m_geometry.rowSpan(path);
    double visible = bounds().height();
    Point target = contentOffset();
    // For a row at 400, 44 high, in a view 300 high without insets, the offset becomes 400 for
    // top, 272 for middle and 144 for bottom. With no position given, the table moves only as far
    // as needed: from 0 to 144, from 420 back to 400, and not at all if the row is fully in view.
    switch (position) {
    case TableViewScrollPosition::Top:
        target.y = span.y - contentInset().top;
        break;
    case TableViewScrollPosition::Middle:
        target.y = span.y + span.height / 2 - visible / 2;
        break;
    case TableViewScrollPosition::Bottom:
        target.y = span.y + span.height - visible + contentInset().bottom;
        break;
    case TableViewScrollPosition::None:
        if (span.y < target.y + contentInset().top)
            target.y = span.y - contentInset().top;
        else if (span.y + span.height > target.y + visible - contentInset().bottom)
            target.y = span.y + span.height - visible + contentInset().bottom;
        break;
    }
    // Rows near either end cannot reach the wanted position; the table stops at its scroll limit.
    target.y = std::clamp(target.y, minimumContentOffset().y, maximumContentOffset().y);
    setContentOffset(target, animated);
}

void TableView::selectRowAtIndexPath(IndexPath path, bool animated, TableViewScrollPosition position)
{
    if (!m_geometry.contains(path))
        return;
    // One row is selected at a time, so the old one gives way. The delegate hears nothing of a
    // selection made here.
    if (m_selected && *m_selected != path) {
        if (auto old = cellForRowAtIndexPath(*m_selected))
            old->setSelected(false, animated);
    }
    // Stored even when the row is out of view; its cell is marked when the layout brings it in.
    m_selected = path;
    if (auto cell = cellForRowAtIndexPath(path))
        cell->setSelected(true, animated);
    // Here no position means no scrolling at all, unlike in scrollToRowAtIndexPath(), where it
    // means the shortest way.
    if (position != TableViewScrollPosition::None)
        scrollToRowAtIndexPath(path, position, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath path, bool animated)
{
    // Also returns when nothing is selected, as an empty optional differs from any path.
    if (m_selected != path)
        return;
    m_selected.reset();
    if (auto cell = cellForRowAtIndexPath(path))
        cell->setSelected(false, animated);
}

void TableView::pressBegan(const Touch& touch)
{
    // Empty when the finger lands on no row; tapEnded() compares the release with it.
    m_pressedRow = indexPathForRowAtPoint(touch.locationInView(this));
    m_pressWasSwipe = false;
}

bool TableView::shouldBeginDragging(Point translation) const
{
    if (m_pressWasSwipe)
        return false;
    // A move of (-12, 5) counts as a swipe to the left, (-5, 12) as scrolling.
    bool sideways = std::abs(translation.x) > std::abs(translation.y);
    if (sideways && translation.x < 0 && m_pressedRow && m_dataSource
        && m_dataSource->tableViewCanEditRowAtIndexPath(const_cast<TableView&>(*this), *m_pressedRow)) {
        // Marks the press as used up: further drag attempts are refused, and tapEnded() ignores
        // the lifting finger, which would otherwise hide the button at once.
        const_cast<TableView*>(this)->m_pressWasSwipe = true;
        const_cast<TableView*>(this)->showDeleteConfirmation(*m_pressedRow);
        return false;
    }
    return true;
}

void TableView::showDeleteConfirmation(IndexPath path)
{
    // Only one row shows its button at a time.
    hideDeleteConfirmation();
    auto cell = cellForRowAtIndexPath(path);
    if (!cell)
        return;
    std::string title = m_delegate ? m_delegate->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*this, path)
                                   : std::string("Delete");
    cell->showDeleteConfirmation(title, kDeleteButtonWidth);
    // Recorded only once a cell really shows the button; a row out of view returns above.
    m_deleteConfirmation = path;
}

void TableView::hideDeleteConfirmation()
{
    if (!m_deleteConfirmation)
        return;
    if (auto cell = cellForRowAtIndexPath(*m_deleteConfirmation))
        cell->hideDeleteConfirmation();
    m_deleteConfirmation.reset();
}

void TableView::tapEnded(const Touch& touch, const Event&)
{
    // Copied and cleared first, so no way out leaves a stale press behind.
    std::optional<IndexPath> pressed = m_pressedRow;
    m_pressedRow.reset();
    if (m_pressWasSwipe) {
        m_pressWasSwipe = false;
        return;
    }
    Point at = touch.locationInView(this);
    std::optional<IndexPath> path = indexPathForRowAtPoint(at);
    if (m_deleteConfirmation) {
        // The delete button commits; a tap anywhere else only hides it.
        IndexPath swiped = *m_deleteConfirmation;
        auto cell = cellForRowAtIndexPath(swiped);
        // Worked out before the button is hidden, while its frame still stands. The touch must be
        // on the swiped row and inside the button, measured in the cell's own coordinates.
        bool onButton = cell && path == swiped && cell->deleteButtonFrame().contains(touch.locationInView(cell.get()));
        hideDeleteConfirmation();
        // Comes last, since the data source may well delete the row from within this call; the
        // confirmation is already cleared by then.
        if (onButton && m_dataSource)
            m_dataSource->tableViewCommitEditingStyleForRowAtIndexPath(*this, TableViewCellEditingStyle::Delete, swiped);
        return;
    }
    // The finger has to lift on the row it landed on.
    if (!path || path != pressed)
        return;
    selectTappedRow(*path);
}

void TableView::selectTappedRow(IndexPath path)
{
    if (!m_allowsSelection)
        return;
    auto cell = cellForRowAtIndexPath(path);
    // A cell with interaction switched off cannot be selected by tapping.
    if (cell && !cell->isUserInteractionEnabled())
        return;
    // The delegate may refuse by returning nothing, or send the selection to another row, which is
    // why the answer is checked against the geometry.
    std::optional<IndexPath> chosen = m_delegate ? m_delegate->tableViewWillSelectRowAtIndexPath(*this, path) : path;
    if (!chosen || !m_geometry.contains(*chosen))
        return;
    if (m_selected && *m_selected != *chosen) {
        // Copied because deselecting clears the member, and the delegate still needs the path
        // afterwards.
        IndexPath previous = *m_selected;
        deselectRowAtIndexPath(previous, false);
        if (m_delegate)
            m_delegate->tableViewDidDeselectRowAtIndexPath(*this, previous);
    }
    // A tap on the row already selected skips the deselection but is still reported.
    selectRowAtIndexPath(*chosen, false, TableViewScrollPosition::None);
    if (m_delegate)
        m_delegate->tableViewDidSelectRowAtIndexPath(*this, *chosen);
}

// --- Row insertion and deletion --------------------------------------------

bool TableView::countsMatch(const std::vector<IndexPath>& paths, int sign) const
{
    if (!m_dataSource)
        return false;
    // The geometry still holds the old counts while the data source gives the new ones, so the two
    // must differ by exactly the listed rows. Deleting 2 of 5 rows requires the data source to
    // report 3 now.
    int sections = m_dataSource->numberOfSectionsInTableView(const_cast<TableView&>(*this));
    if (sections != m_geometry.numberOfSections())
        return false;
    std::map<int, int> change;
    for (IndexPath p : paths)
        change[p.section] += sign;
    for (int s = 0; s < sections; ++s) {
        int now = m_dataSource->tableViewNumberOfRowsInSection(const_cast<TableView&>(*this), s);
        // A section not named in the paths has a change of 0 and must have kept its count.
        if (now != m_geometry.numberOfRows(s) + change[s])
            return false;
    }
    for (IndexPath p : paths) {
        // Deleted paths use the old numbering, inserted ones the new: with 5 rows, deletions may
        // name rows 0 to 4, while 2 insertions may name rows 0 to 6.
        int rows = sign < 0 ? m_geometry.numberOfRows(p.section) : m_geometry.numberOfRows(p.section) + change[p.section];
        if (p.section < 0 || p.section >= sections || p.row < 0 || p.row >= rows)
            return false;
    }
    return true;
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation animation)
{
    std::set<IndexPath> deleted(paths.begin(), paths.end());
    // The set is smaller than the list when a path is given twice, which also leads to a reload.
    if (!m_loaded || deleted.size() != paths.size() || !countsMatch(paths, -1)) {
        Log::print("TableView: the rows to delete do not match the data source; reloading the table");
        reloadData();
        return;
    }
    // Done before rows are renumbered, while the stored path still names the swiped row.
    hideDeleteConfirmation();
    std::vector<std::shared_ptr<TableViewCell>> leaving;
    for (IndexPath p : deleted) {
        auto it = m_visibleCells.find(p);
        if (it != m_visibleCells.end()) {
            // Taken out of the visible map so that the layout leaves these cells alone while they
            // fade.
            leaving.push_back(it->second);
            m_visibleCells.erase(it);
        }
    }
    moveRows(
        [&](IndexPath p) -> std::optional<IndexPath> {
            if (deleted.count(p))
                return std::nullopt;
            // Each row moves up by the number of deleted rows above it in its section. With rows 1
            // and 3 deleted, row 2 becomes 1 and row 4 becomes 2.
            int before = static_cast<int>(std::distance(deleted.lower_bound({p.section, 0}), deleted.lower_bound(p)));
            return IndexPath{p.section, p.row - before};
        },
        animation, std::move(leaving));
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation animation)
{
    std::set<IndexPath> inserted(paths.begin(), paths.end());
    if (!m_loaded || inserted.size() != paths.size() || !countsMatch(paths, +1)) {
        Log::print("TableView: the rows to insert do not match the data source; reloading the table");
        reloadData();
        return;
    }
    hideDeleteConfirmation();
    moveRows(
        [&](IndexPath p) -> std::optional<IndexPath> {
            int row = p.row;
            // Inserted rows are met in ascending order, and each one at or above the row's
            // position so far pushes it down. With insertions at 1 and 3, old row 1 becomes 2, and
            // old row 2 becomes 3 and then 4.
            for (auto it = inserted.lower_bound({p.section, 0}); it != inserted.end() && it->section == p.section; ++it) {
                if (it->row <= row)
                    ++row;
            }
            return IndexPath{p.section, row};
        },
        animation, {});
    if (animation == TableViewRowAnimation::None)
        return;
    for (IndexPath p : inserted) {
        // The layout at the end of moveRows() has already fetched cells for the new rows in view;
        // those out of view need no fade.
        if (auto cell = cellForRowAtIndexPath(p)) {
            cell->setAlpha(0);
            View::animateWithDuration(kRowAnimationDuration, [cell] { cell->setAlpha(1); });
        }
    }
}

void TableView::moveRows(const std::function<std::optional<IndexPath>(IndexPath)>& newPath,
    TableViewRowAnimation animation, std::vector<std::shared_ptr<TableViewCell>> leaving)
{
    // Collected in a second map, because renumbering in place could overwrite a cell not yet
    // moved.
    std::map<IndexPath, std::shared_ptr<TableViewCell>> moved;
    for (auto& [path, cell] : m_visibleCells) {
        if (auto to = newPath(path))
            moved[*to] = std::move(cell);
    }
    m_visibleCells = std::move(moved);
    // The selection follows its row, and is cleared if that row was deleted.
    if (m_selected)
        m_selected = newPath(*m_selected);
    // The new content size must not place the rows yet: they move below, in
    // the animation.
    m_inLayout = true;
    rebuildGeometry();
    m_inLayout = false;

    bool animated = animation != TableViewRowAnimation::None;
    auto relayout = [this] {
        for (auto& [path, cell] : m_visibleCells)
            placeCell(*cell, path);
    };
    // The cells still have their old frames here, so the animation slides them to the new ones.
    if (animated)
        View::animateWithDuration(kRowAnimationDuration, relayout);
    else
        relayout();

    // The fade can finish after the table is gone, so the completion checks this before it touches
    // the table.
    std::weak_ptr<const void> alive = lifetime();
    for (auto& cell : leaving) {
        if (!animated) {
            enqueue(cell);
            continue;
        }
        View::animateWithDuration(
            kRowAnimationDuration, [cell] { cell->setAlpha(0); },
            [this, alive, cell](bool) {
                if (alive.expired())
                    return;
                // Made opaque again before pooling, or the next row to use the cell would be
                // invisible.
                cell->setAlpha(1);
                enqueue(cell);
            });
    }
    // Fills the gaps with cells for rows that are new or moved into view, and recycles cells whose
    // rows moved out.
    layoutVisibleRows();
}

} // namespace platform
