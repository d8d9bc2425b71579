/*
 * Runs a table of 40-point rows in a 200-point view against a list that is both its data source
 * and its delegate. The table asks the list for counts, heights and cells, and the list records
 * selection and deletion callbacks in calls, so tests can check their order as well as the result.
 * Names must be changed before the table is told to reload, insert or delete, since it reads the
 * counts back. The last tests lay out single cells without a table, to check where the picture and
 * the text lines go.
 */
#include "TouchFixture.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TableViewTypes.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphicsContext.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A list of names shown one per row, 40 points high, like the lobby's lists.
class NameList : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::string> names;
    bool cellPerRow = false; // "cellSubRanking_%d": each row keeps its own cell
    bool editable = false;
    int cellsMade = 0;
    int sections = 1;
    std::vector<std::string> calls;
    // When set, this path is selected in place of the tapped one.
    std::optional<IndexPath> redirect;
    bool refuseSelection = false;

    int numberOfSectionsInTableView(TableView&) override { return sections; }
    int tableViewNumberOfRowsInSection(TableView&, int) override { return static_cast<int>(names.size()); }
    // Asks the table's pool first and makes a cell only when none is waiting under the identifier.
    // With a shared identifier the text is written on each request, because the cell may last have
    // shown another row. With cellPerRow it is written only on creation, so a returning cell shows
    // whatever it held.
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table, IndexPath path) override
    {
        std::string id = cellPerRow ? "row_" + std::to_string(path.row) : "NameCell";
        auto cell = table.dequeueReusableCellWithIdentifier(id);
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, id);
            ++cellsMade;
            if (cellPerRow)
                cell->textLabel().setText(names[static_cast<std::size_t>(path.row)]);
        }
        if (!cellPerRow)
            cell->textLabel().setText(names[static_cast<std::size_t>(path.row)]);
        return cell;
    }
    bool tableViewCanEditRowAtIndexPath(TableView&, IndexPath) override { return editable; }
    // The name is erased before the table is told, so the new count already agrees with the one
    // deleted row; in the other order the counts would not match.
    void tableViewCommitEditingStyleForRowAtIndexPath(TableView& table, TableViewCellEditingStyle, IndexPath path) override
    {
        calls.push_back("commit " + std::to_string(path.row));
        names.erase(names.begin() + path.row);
        table.deleteRowsAtIndexPaths({path}, TableViewRowAnimation::Fade);
    }
    std::optional<double> tableViewHeightForRowAtIndexPath(TableView&, IndexPath) override { return 40.0; }
    std::optional<IndexPath> tableViewWillSelectRowAtIndexPath(TableView&, IndexPath path) override
    {
        calls.push_back("willSelect " + std::to_string(path.row));
        // Refusal is tested first, so it wins over a redirect.
        if (refuseSelection)
            return std::nullopt;
        return redirect.value_or(path);
    }
    void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath path) override
    {
        calls.push_back("didSelect " + std::to_string(path.row));
    }
    void tableViewDidDeselectRowAtIndexPath(TableView&, IndexPath path) override
    {
        calls.push_back("didDeselect " + std::to_string(path.row));
    }
    std::string tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, IndexPath) override
    {
        return "Xoá";
    }
};

std::vector<std::string> names(int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back("player " + std::to_string(i));
    return out;
}

class TableViewTest : public TouchFixture {
protected:
    TableViewTest()
    {
        // The names are in place before reloadData, giving 20 rows of 40 points: 800 of content in
        // a 200-point view, so the largest offset is 600.
        list.names = names(20);
        table = std::make_shared<TableView>(Rect{0, 0, 480, 200});
        table->setDataSource(&list);
        table->setDelegate(&list);
        window->addSubview(table);
        table->reloadData();
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& cell : table->visibleCells())
            texts.push_back(cell->textLabel().text());
        return texts;
    }

    NameList list;
    std::shared_ptr<TableView> table;
};

TEST_F(TableViewTest, OnlyTheRowsOnScreenHaveCellsAndScrollingReusesThem)
{
    EXPECT_EQ(table->contentSize(), (Size{480, 800}));
    EXPECT_EQ(list.cellsMade, 5); // 200 points of 40-point rows
    EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 0}));
    // The view now spans 100 to 300: row 2 (80 to 120) and row 7 (280 to 320) are both cut, so six
    // rows show and one cell is added to the first five.
    table->setContentOffset({0, 100}); // rows 2..7 cross the view
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"player 2", "player 3", "player 4", "player 5", "player 6", "player 7"}));
    // The view spans 600 to 800, exactly rows 15 to 19, and the six cells already made are enough.
    table->setContentOffset({0, 600});
    EXPECT_EQ(shownTexts().front(), "player 15");
    EXPECT_EQ(list.cellsMade, 6);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 15})->frame(), (Rect{0, 600, 480, 40}));
}

TEST_F(TableViewTest, TenThousandRowsScrollTopToBottomOnTheCellsOfOneScreen)
{
    list.names = names(10000);
    table->reloadData();
    int mostShown = 0;
    // A step of 70 is no multiple of the row height, so the rows are cut at varying places. The
    // last offset reached is 399770, where the view ends at 399970 and row 9999, starting at
    // 399960, is already in sight.
    for (double y = 0; y <= table->maximumContentOffset().y; y += 70) {
        table->setContentOffset({0, y});
        mostShown = std::max(mostShown, static_cast<int>(table->visibleCells().size()));
    }
    EXPECT_EQ(table->visibleCells().back()->textLabel().text(), "player 9999");
    EXPECT_EQ(mostShown, 6); // 200 points of 40-point rows, cut at both ends
    EXPECT_EQ(list.cellsMade, mostShown);
}

TEST_F(TableViewTest, AReusedCellKeepsWhatItHeldUntilTheDataSourceChangesIt)
{
    list.cellPerRow = true;
    // The reload asks for cells under the new "row_N" identifiers, which the earlier "NameCell"
    // cells cannot serve.
    table->reloadData();
    auto first = table->cellForRowAtIndexPath({0, 0});
    first->textLabel().setText("changed by hand");
    table->setContentOffset({0, 600});
    table->setContentOffset({0, 0});
    // The row's own cell comes back as it was left, not refilled.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), first);
    EXPECT_EQ(first->textLabel().text(), "changed by hand");
    // A reload does not empty the pools either.
    list.names[0] = "renamed";
    // The row's cell is found again under "row_0", and as the list fills such cells only when
    // making them, "renamed" never reaches the label.
    table->reloadData();
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->textLabel().text(), "changed by hand");
}

TEST_F(TableViewTest, ATapSelectsTheRowAndTellsTheDelegateInOrder)
{
    tap({100, 50}); // row 1
    EXPECT_EQ(list.calls, (std::vector<std::string>{"willSelect 1", "didSelect 1"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    list.calls.clear();
    // The new row is approved before the old one is let go, so a refusal can come while the old
    // selection still stands.
    tap({100, 130}); // row 3
    EXPECT_EQ(list.calls, (std::vector<std::string>{"willSelect 3", "didDeselect 1", "didSelect 3"}));
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    table->deselectRowAtIndexPath({0, 3}, true);
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(TableViewTest, ASelectedRowIsDrawnSelectedUnlessItsCellShowsNoSelection)
{
    auto cell = table->cellForRowAtIndexPath({0, 1});
    // Draws the cell into a fresh recording context each time, so the result holds the calls of
    // one drawing only.
    auto drawing = [&] {
        testing_support::RecordingGraphicsContext context;
        cell->drawRect(context, cell->bounds());
        return context.calls;
    };
    EXPECT_EQ(drawing().size(), 1u); // the separator only
    // Selected, the cell first fills its whole 480x40 area; with the None style that fill is gone,
    // though the row stays selected.
    tap({100, 50});
    EXPECT_EQ(drawing().front(), "fill 0,0 480x40 #058cf5ff");
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    EXPECT_EQ(drawing().size(), 1u);
}

TEST_F(TableViewTest, SelectionCanBeRefusedOrRedirectedAndNeedsATapNotADrag)
{
    list.refuseSelection = true;
    tap({100, 50});
    EXPECT_FALSE(table->indexPathForSelectedRow());
    list.refuseSelection = false;
    // The tap lands on row 1, but the delegate's answer decides which row is selected.
    list.redirect = IndexPath{0, 4};
    tap({100, 50});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
    list.calls.clear();
    // The finger travels 90 points upwards, so the touch is no tap and not even willSelect is
    // asked.
    drag({100, 150}, {100, 60}, 4, 0);
    EXPECT_TRUE(list.calls.empty());
}

TEST_F(TableViewTest, ARowWhoseCellTakesNoTouchesCannotBeSelected)
{
    table->cellForRowAtIndexPath({0, 2})->setUserInteractionEnabled(false);
    // y 90 lies in row 2, which spans 80 to 120.
    tap({100, 90});
    EXPECT_TRUE(list.calls.empty());
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(TableViewTest, SwipeToDeleteShowsTheButtonAndATapOnItCommits)
{
    list.editable = true;
    // 100 points sideways against 2 down counts as a swipe. The y of 60 picks row 1, which spans
    // 40 to 80.
    drag({300, 60}, {200, 62}, 4, 0); // leftwards on row 1
    ASSERT_EQ(table->indexPathShowingDeleteConfirmation(), (IndexPath{0, 1}));
    auto swiped = table->cellForRowAtIndexPath({0, 1});
    EXPECT_EQ(swiped->deleteButtonTitle(), "Xoá");
    EXPECT_EQ(table->contentOffset().y, 0); // a swipe does not scroll

    // The button's frame is in the cell's coordinates; tap needs the window's.
    Rect button = swiped->convertRectTo(swiped->deleteButtonFrame(), nullptr);
    tap(button.center());
    EXPECT_EQ(list.calls, std::vector<std::string>{"commit 1"});
    EXPECT_EQ(list.names.size(), 19u);
    // The row fades out over 0.3 s while the rows below move up.
    EXPECT_EQ(swiped->superview(), table.get());
    // The table's rows are updated at once: row 1 is already the next player, while the deleted
    // cell stays a subview until its fade ends.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->textLabel().text(), "player 2");
    auto below = table->cellForRowAtIndexPath({0, 1});
    EXPECT_EQ(below->frame().minY(), 40);
    // frame gives the final place at once, and presentation gives what is on screen: the cell
    // starts at 80, the old place of row 2, and moves to 40.
    EXPECT_EQ(below->presentation().frame().minY(), 80); // shown still where it was
    // Halfway through the 0.3 s the cell must be strictly between the two places; the exact point
    // is left open, so the test does not depend on the easing.
    advance(0.15);
    EXPECT_GT(below->presentation().frame().minY(), 40);
    EXPECT_LT(below->presentation().frame().minY(), 80);
    advance(0.15);
    EXPECT_EQ(swiped->superview(), nullptr);
    EXPECT_EQ(table->contentSize().height, 19 * 40);
}

TEST_F(TableViewTest, ATapBesideTheDeleteButtonOnlyHidesIt)
{
    list.editable = true;
    drag({300, 60}, {200, 62}, 4, 0);
    // Still row 1, but left of the button: the tap is used up by hiding it, so no selection
    // callback is recorded.
    tap({50, 60});
    EXPECT_FALSE(table->indexPathShowingDeleteConfirmation());
    EXPECT_TRUE(list.calls.empty());
    list.editable = false;
    drag({300, 60}, {200, 62}, 4, 0); // a row that cannot be edited just scrolls sideways: nothing
    EXPECT_FALSE(table->indexPathShowingDeleteConfirmation());
}

TEST_F(TableViewTest, InsertedRowsFadeInAndCountsThatDoNotAddUpReload)
{
    list.names.insert(list.names.begin(), "new friend");
    table->insertRowsAtIndexPaths({{0, 0}}, TableViewRowAnimation::Fade);
    auto cell = table->cellForRowAtIndexPath({0, 0});
    EXPECT_EQ(cell->textLabel().text(), "new friend");
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->textLabel().text(), "player 0");
    EXPECT_EQ(table->contentSize().height, 21 * 40);

    testing_support::LogCapture log;
    // The list falls from 21 names to 19 while one deleted row is named, which would leave 20. The
    // table logs the mismatch and takes the data source's count.
    list.names.pop_back();
    list.names.pop_back();
    table->deleteRowsAtIndexPaths({{0, 3}}, TableViewRowAnimation::Fade); // two went, one named
    EXPECT_TRUE(log.contains("do not match the data source"));
    EXPECT_EQ(table->numberOfRowsInSection(0), 19);
}

TEST_F(TableViewTest, ScrollingToARowPlacesItAsAsked)
{
    // Row 10 spans 400 to 440. Top puts its start at the view's top, 400; Bottom puts its end at
    // the view's bottom, 440 - 200 = 240; Middle matches the centres, 420 - 100 = 320.
    table->scrollToRowAtIndexPath({0, 10}, TableViewScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y, 400);
    table->scrollToRowAtIndexPath({0, 10}, TableViewScrollPosition::Bottom, false);
    EXPECT_EQ(table->contentOffset().y, 240);
    table->scrollToRowAtIndexPath({0, 10}, TableViewScrollPosition::Middle, false);
    EXPECT_EQ(table->contentOffset().y, 320);
    // Row 19 starts at 760, past the largest offset of 800 - 200 = 600.
    table->scrollToRowAtIndexPath({0, 19}, TableViewScrollPosition::Top, false); // clamped at the end
    EXPECT_EQ(table->contentOffset().y, 600);
    testing_support::LogCapture log;
    // Row 20 is one past the end: the request is logged and the offset stays as it was.
    table->scrollToRowAtIndexPath({0, 20}, TableViewScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y, 600);
    EXPECT_TRUE(log.contains("does not have"));
}

// A table of groups with 20-point custom headers, like the room list.
class Groups : public NameList {
public:
    std::optional<double> tableViewHeightForHeaderInSection(TableView&, int) override { return 20.0; }
    // Makes a new label at each call and leaves its frame to the table, which places it across the
    // full width.
    std::shared_ptr<View> tableViewViewForHeaderInSection(TableView&, int section) override
    {
        auto label = std::make_shared<Label>();
        label->setText("group " + std::to_string(section));
        return label;
    }
};

TEST_F(TableViewTest, SectionHeadersSitAboveTheirRowsAndStayInViewWhileTheirSectionDoes)
{
    Groups groups;
    // The row count ignores the section, so each of the three sections shows the same three names.
    groups.names = names(3);
    groups.sections = 3;
    table->setDataSource(&groups);
    table->setDelegate(&groups);
    table->reloadData();
    // A section is 20 + 3 * 40 = 140 points high, so section 1 starts at 140 and its first row at
    // 160.
    EXPECT_EQ(table->contentSize().height, 3 * (20 + 3 * 40));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}).minY(), 140 + 20);
    auto header = std::dynamic_pointer_cast<Label>(table->headerViewForSection(1));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), "group 1");
    EXPECT_EQ(header->frame(), (Rect{0, 140, 480, 20}));
    // Section 1 spans 140 to 280, so its header moves from 140 down to the view's top at 150.
    // Section 0 has ended at 140 and its header is no longer kept.
    table->setContentOffset({0, 150}); // inside section 1: its header is pinned at the top
    EXPECT_EQ(table->headerViewForSection(1)->frame().minY(), 150);
    EXPECT_EQ(table->headerViewForSection(0), nullptr);
}

TEST_F(TableViewTest, ACellMadeFromALayoutFileCarriesItsReuseIdentifier)
{
    auto cell = std::make_shared<TableViewCell>();
    // Sets the identifier by property name, since a cell built without arguments had no chance to
    // get it from its constructor.
    ASSERT_TRUE(cell->setProperty("reuseIdentifier", nlohmann::json("CellHistoryChat")));
    EXPECT_EQ(cell->reuseIdentifier(), "CellHistoryChat");
    EXPECT_TRUE(InterfaceLoader::isClassRegistered("TableViewCell"));
    EXPECT_TRUE(InterfaceLoader::isClassRegistered("TableView"));
}

// A picture the cell places itself keeps its natural size in a row tall enough
// for it, and is scaled down, keeping its shape, into a lower row, 3 points clear
// of the row's edges; it is placed again when the row's height changes. A
// picture the screen placed keeps its frame.
TEST(TableViewCellTest, APictureTallerThanItsRowIsScaledIntoIt)
{
    // The room is the row less 3 points at top and bottom. A 60x30 picture in a row of 20 has 14
    // points of height, so its width becomes 28. A 44-point picture just fits a row of 50 and is
    // not scaled. A smaller one is centred: (50 - 11) / 2 = 19.5.
    struct Case {
        Size picture;
        double row;
        Rect placed;
    } cases[] = {
        {{60, 60}, 40, {10, 3, 34, 34}},
        {{60, 30}, 20, {10, 3, 28, 14}},
        {{56, 44}, 50, {10, 3, 56, 44}},
        {{10, 11}, 50, {10, 19.5, 10, 11}},
        {{60, 60}, 80, {10, 10, 60, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width << "x" << c.picture.height << " in " << c.row);
        TableViewCell cell(TableViewCellStyle::Subtitle);
        cell.imageView().setImage(Image::blank(c.picture));
        cell.setFrame({0, 0, 320, c.row});
        cell.layoutIfNeeded();
        EXPECT_EQ(cell.imageView().frame(), c.placed);
    }
    TableViewCell cell;
    cell.imageView().setImage(Image::blank({60, 60}));
    cell.setFrame({0, 0, 320, 40});
    cell.layoutIfNeeded();
    // The low row had shrunk the picture to 34x34. Getting 60x60 back shows that the size is
    // worked out from the image each time, not from the frame of the last layout.
    cell.setFrame({0, 0, 320, 80});
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.imageView().frame(), (Rect{10, 10, 60, 60}));
    // A frame set from outside ends the cell's own placing: the next layout, in a row of another
    // height, must leave it alone.
    cell.imageView().setFrame({5, 5, 30, 30});
    cell.setFrame({0, 0, 320, 40});
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.imageView().frame(), (Rect{5, 5, 30, 30}));
}

// The subtitle style's two lines, each as tall as its font, stand one on the
// other in the middle of the row, beside the picture.
TEST(TableViewCellTest, TheSubtitleLinesStandTogetherInTheRowsMiddle)
{
    for (const double row : {40.0, 44.0, 80.0}) {
        SCOPED_TRACE(row);
        TableViewCell cell(TableViewCellStyle::Subtitle);
        cell.imageView().setImage(Image::blank({60, 60}));
        cell.textLabel().setFont(Font::boldSystemFont(15));
        cell.detailTextLabel()->setFont(Font::systemFont(13));
        cell.setFrame({0, 0, 320, row});
        cell.layoutIfNeeded();
        const Rect title = cell.textLabel().frame();
        const Rect detail = cell.detailTextLabel()->frame();
        // Line heights are rounded up to whole points, so the expected heights are too.
        EXPECT_EQ(title.height(), std::ceil(Font::boldSystemFont(15).lineHeight()));
        EXPECT_EQ(detail.height(), std::ceil(Font::systemFont(13).lineHeight()));
        EXPECT_EQ(title.maxY(), detail.minY());
        // The space above the title equals the space below the detail line, which is what puts the
        // pair in the middle.
        EXPECT_DOUBLE_EQ(title.minY(), row - detail.maxY());
        EXPECT_GE(title.minY(), 3);
        EXPECT_EQ(title.minX(), cell.imageView().frame().maxX() + 10);
    }
}

} // namespace
