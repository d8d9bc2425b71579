/*
 * Checks the arithmetic that stacks headers, rows and footers into vertical spans and finds rows
 * again from a y position or a band. Most tests share one small layout, rebuilt from callbacks
 * that stand in for a data source, so no view is needed.
 */
#include "platform/ui/TableViewGeometry.h"

#include <gtest/gtest.h>

using platform::IndexPath;
using platform::TableViewGeometry;

namespace {

// Two sections: a 20-point header, rows of 40, 80, 40 and a 10-point footer; then
// a section of two 50-point rows with no header or footer.
TableViewGeometry twoSections()
{
    TableViewGeometry geometry;
    // The callbacks give, in order, the rows in a section, its header height, its footer height
    // and the height of a row.
    geometry.rebuild({
        2,
        [](int section) { return section == 0 ? 3 : 2; },
        [](int section) { return section == 0 ? 20.0 : 0.0; },
        [](int section) { return section == 0 ? 10.0 : 0.0; },
        [](IndexPath p) { return p.section == 1 ? 50.0 : (p.row == 1 ? 80.0 : 40.0); },
    });
    return geometry;
}

TEST(TableViewGeometryTest, RowsFollowHeadersAndFootersSectionBySection)
{
    TableViewGeometry g = twoSections();
    EXPECT_EQ(g.contentHeight(), 20 + 40 + 80 + 40 + 10 + 50 + 50);
    EXPECT_EQ(g.rowSpan({0, 0}).y, 20);
    // 20 of header, 40 and 80 of rows: row 2 starts at 140 and ends at 180, where the footer
    // begins.
    EXPECT_EQ(g.rowSpan({0, 2}).y, 140);
    EXPECT_EQ(g.rowSpan({0, 2}).height, 40);
    EXPECT_EQ(g.footerSpan(0).y, 180);
    EXPECT_EQ(g.rowSpan({1, 0}).y, 190);
    EXPECT_EQ(g.rowSpan({1, 1}).y, 240);
    EXPECT_EQ(g.rowSpan({5, 0}).height, 0); // outside the table: nothing
}

TEST(TableViewGeometryTest, RowAtAPointSkipsHeadersFootersAndTheOutside)
{
    TableViewGeometry g = twoSections();
    // A span holds its top edge but not its bottom one: 59.9 is still row 0, 60 is already row 1,
    // and 290, the full height, is outside.
    struct Case {
        double y;
        std::optional<IndexPath> row;
    } cases[] = {
        {-1, std::nullopt}, {5, std::nullopt}, {20, IndexPath{0, 0}}, {59.9, IndexPath{0, 0}},
        {60, IndexPath{0, 1}}, {179, IndexPath{0, 2}}, {185, std::nullopt}, {190, IndexPath{1, 0}},
        {289, IndexPath{1, 1}}, {290, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.rowAt(c.y), c.row) << "y " << c.y;
}

TEST(TableViewGeometryTest, RowsBetweenListsOnlyTheRowsCrossingTheBand)
{
    TableViewGeometry g = twoSections();
    // Row 0 starts at 20, so a band ending there only touches it and lists nothing; likewise 60 to
    // 140 lists row 1 alone.
    EXPECT_EQ(g.rowsBetween(0, 20), std::vector<IndexPath>{});
    EXPECT_EQ(g.rowsBetween(50, 150), (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(g.rowsBetween(60, 140), (std::vector<IndexPath>{{0, 1}}));
    EXPECT_EQ(g.rowsBetween(175, 200), (std::vector<IndexPath>{{0, 2}, {1, 0}}));
    EXPECT_EQ(g.sectionsWithHeaderBetween(0, 10), std::vector<int>{0});
    EXPECT_EQ(g.sectionsWithHeaderBetween(30, 300), std::vector<int>{});
    EXPECT_EQ(g.sectionsWithFooterBetween(150, 300), std::vector<int>{0});
}

TEST(TableViewGeometryTest, NegativeCountsAndHeightsFromADataSourceCountAsZero)
{
    TableViewGeometry g;
    // The null callbacks are the header and footer heights; a missing one is allowed and adds no
    // height.
    g.rebuild({1, [](int) { return -4; }, nullptr, nullptr, [](IndexPath) { return 10.0; }});
    EXPECT_EQ(g.numberOfRows(0), 0);
    g.rebuild({1, [](int) { return 2; }, [](int) { return -30.0; }, nullptr, [](IndexPath) { return -10.0; }});
    EXPECT_EQ(g.contentHeight(), 0);
    EXPECT_TRUE(g.rowsBetween(-100, 100).empty());
}

} // namespace
