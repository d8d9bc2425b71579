#include "platform/desktop/DamageTracker.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/ViewRenderer.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"
#include "ColoredBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using Area = DamageTracker::Area;

namespace {


// The pixels a view at `frame` (whole points, scale 1) is redrawn over.
Area damageOf(const Rect& frame)
{
    return {static_cast<int>(frame.minX()) - 1, static_cast<int>(frame.minY()) - 1, static_cast<int>(frame.maxX()) + 1,
        static_cast<int>(frame.maxY()) + 1};
}

std::vector<Area> sorted(std::vector<Area> areas)
{
    std::sort(areas.begin(), areas.end(), [](const Area& a, const Area& b) {
        return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
    });
    return areas;
}

// A 200 x 100 window: a grey page with a red box, a blue box and a label far
// apart, so that each change's damage can be told from the others'.
class DamageTrackerTest : public testing_support::MainLoopTest {
protected:
    DamageTrackerTest()
    {
        root->addSubview(red);
        root->addSubview(blue);
        root->addSubview(label);
        label->setText("ten");
        label->setBackgroundColor(Color::white()); // drawn over its whole frame
        tracker.setWindowSize(200, 100);
        frame(); // the first frame draws everything
    }

    std::vector<Area> frame()
    {
        DrawList list;
        Painter painter(list, Projection::scale(1, 1), 1);
        ViewRenderer renderer(painter, clock.now());
        renderer.draw(*root);
        return tracker.update(list.parts());
    }

    std::shared_ptr<View> root = coloredBox({0, 0, 200, 100}, Color::white(0.5));
    std::shared_ptr<View> red = coloredBox({10, 10, 20, 20}, Color::red());
    std::shared_ptr<View> blue = coloredBox({150, 60, 20, 20}, Color::blue());
    std::shared_ptr<Label> label = std::make_shared<Label>(Rect{60, 70, 40, 20});
    DamageTracker tracker;
};

} // namespace

TEST_F(DamageTrackerTest, TheFirstFrameAndAFrameAfterTheWindowChangedSizeDrawEverything)
{
    DamageTracker fresh;
    fresh.setWindowSize(200, 100);
    DrawList list;
    EXPECT_EQ(fresh.update(list.parts()), (std::vector<Area>{{0, 0, 200, 100}}));

    tracker.setWindowSize(300, 100);
    EXPECT_EQ(frame(), (std::vector<Area>{{0, 0, 300, 100}}));
    EXPECT_TRUE(frame().empty());
    tracker.damageAll();
    EXPECT_EQ(frame(), (std::vector<Area>{{0, 0, 300, 100}}));
}

TEST_F(DamageTrackerTest, AFrameWhereNothingChangedDrawsNothing)
{
    EXPECT_TRUE(frame().empty());
    // Setting a value a view already has changes nothing drawn.
    red->setBackgroundColor(Color::red());
    blue->setFrame(blue->frame());
    EXPECT_TRUE(frame().empty());
}

TEST_F(DamageTrackerTest, EachChangeDamagesExactlyTheOldAndNewPlacesOfTheViewItChanged)
{
    const Rect redAt = red->frame(), blueAt = blue->frame(), labelAt = label->frame();
    struct Case {
        std::string change;
        std::function<void()> apply;
        std::vector<Area> damaged;
    };
    const std::vector<Case> cases{
        {"colour", [&] { red->setBackgroundColor(Color::green()); }, {damageOf(redAt)}},
        {"alpha", [&] { blue->setAlpha(0.5); }, {damageOf(blueAt)}},
        // A line of 17-point text is drawn with 5 points above and below its
        // line, room for marks over capitals and for tails.
        {"text", [&] { label->setText("eleven"); }, {damageOf(labelAt.insetBy(0, -5))}},
        {"hidden", [&] { red->setHidden(true); }, {damageOf(redAt)}},
        {"shown again", [&] { red->setHidden(false); }, {damageOf(redAt)}},
        {"moved", [&] { red->setFrame(redAt.offsetBy(0, 60)); }, {damageOf(redAt), damageOf(redAt.offsetBy(0, 60))}},
        {"moved back", [&] { red->setFrame(redAt); }, {damageOf(redAt), damageOf(redAt.offsetBy(0, 60))}},
        {"removed", [&] { blue->removeFromSuperview(); }, {damageOf(blueAt)}},
        {"added", [&] { root->addSubview(blue); }, {damageOf(blueAt)}},
        {"grown", [&] { red->setFrame({10, 10, 22, 21}); }, {damageOf({10, 10, 22, 21})}},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(sorted(frame()), sorted(c.damaged)) << c.change;
        EXPECT_TRUE(frame().empty()) << "nothing more after " << c.change;
    }
}

TEST_F(DamageTrackerTest, AViewUnderAChangedOneIsRedrawnThereBecauseItsAreaIsRedrawnWhole)
{
    // The area is redrawn with everything in it, so a damaged rectangle is all
    // that is needed even where views overlap: here the page under the box.
    red->setFrame({150, 60, 20, 20}); // onto the blue box, under it in order
    const auto areas = frame();
    EXPECT_EQ(sorted(areas), sorted({damageOf({10, 10, 20, 20}), damageOf({150, 60, 20, 20})}));
}

TEST_F(DamageTrackerTest, ViewsThatChangeTheirOrderAreRedrawnWhereTheyAre)
{
    auto over = coloredBox({140, 50, 20, 20}, Color::green());
    root->addSubview(over);
    frame();
    root->bringSubviewToFront(*blue);
    const auto areas = frame();
    // The blue box went over the green one: both places, and nothing of the others.
    ASSERT_FALSE(areas.empty());
    Area all;
    for (const Area& area : areas)
        all = all.united(area);
    EXPECT_TRUE(all.contains(damageOf(blue->frame())));
    EXPECT_FALSE(all.intersects(damageOf(red->frame())));
    EXPECT_FALSE(all.intersects(damageOf(label->frame())));
}

TEST_F(DamageTrackerTest, AnAnimationDamagesWhereTheViewIsShownAtEachFrame)
{
    View::animateWithDuration(1.0, AnimationOptions{0, AnimationCurve::Linear}, [&] { red->setCenter({20, 90}); });
    advance(0.5);
    // Half way: from where it stood to where it is shown now (centre 20, 55).
    EXPECT_EQ(sorted(frame()), sorted({damageOf({10, 10, 20, 20}), damageOf({10, 45, 20, 20})}));
    advance(0.6);
    // At its end, cut to the window's edge.
    EXPECT_EQ(sorted(frame()), sorted({damageOf({10, 45, 20, 20}), Area{9, 79, 31, 100}}));
    EXPECT_TRUE(frame().empty());
}

TEST_F(DamageTrackerTest, AChangeInsideAViewThatIsGoneDamagesNothingAndAChangedParentItsChildrenToo)
{
    red->setHidden(true);
    frame();
    red->setBackgroundColor(Color::green());
    EXPECT_TRUE(frame().empty()) << "a hidden view's change shows nowhere";

    auto child = coloredBox({2, 2, 4, 4}, Color::black());
    blue->addSubview(child);
    frame();
    blue->setAlpha(0.5); // fades the child with it
    EXPECT_EQ(frame(), (std::vector<Area>{damageOf(blue->frame())}));
}

// Views added over everything the window shows, with nothing else changed,
// are told apart from the rest: what lies under them need not be drawn again.
TEST_F(DamageTrackerTest, ViewsAddedOnTopOfAnUnchangedWindowAreToldWhereTheyBegin)
{
    const std::size_t shownParts = 4; // the page, two boxes and the label
    struct Case {
        std::string change;
        std::function<void()> apply;
        std::optional<std::size_t> addedOnTop;
    };
    auto popup = coloredBox({0, 0, 200, 100}, Color::white(0, 0.6));
    popup->addSubview(coloredBox({50, 20, 100, 60}, Color::white()));
    auto between = coloredBox({40, 40, 10, 10}, Color::green());
    const std::vector<Case> cases{
        {"a popup over the window", [&] { root->addSubview(popup); }, shownParts},
        {"and gone again", [&] { popup->removeFromSuperview(); }, std::nullopt},
        {"a popup over the window and a box moved", [&] { root->addSubview(popup); red->setFrame({10, 40, 20, 20}); }, std::nullopt},
        {"nothing", [] { }, std::nullopt},
        {"a box added under the popup", [&] { root->insertSubview(between, 1); }, std::nullopt},
        {"a box added inside the top one", [&] { popup->addSubview(coloredBox({60, 30, 10, 10}, Color::red())); }, shownParts + 3},
    };
    for (const Case& c : cases) {
        c.apply();
        frame();
        EXPECT_EQ(tracker.firstPartAddedOnTop(), c.addedOnTop) << c.change;
    }
    tracker.damageAll();
    root->addSubview(coloredBox({1, 1, 2, 2}, Color::red()));
    frame();
    EXPECT_EQ(tracker.firstPartAddedOnTop(), std::nullopt) << "the window drawn whole";
}

TEST(DamageAreas, OverlappingAreasJoinFarOnesStaySeparateAndAllIsCutToTheWindow)
{
    const Area window{0, 0, 100, 100};
    struct Case {
        std::vector<Area> given;
        std::vector<Area> expected;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{{10, 10, 20, 20}, {15, 15, 30, 30}}, {{10, 10, 30, 30}}},
        {{{10, 10, 20, 20}, {70, 70, 80, 80}}, {{10, 10, 20, 20}, {70, 70, 80, 80}}},
        {{{-5, -5, 10, 10}, {90, 90, 120, 120}}, {{0, 0, 10, 10}, {90, 90, 100, 100}}},
        {{{200, 200, 210, 210}}, {}},
        // Side by side: one box is no bigger than the two.
        {{{10, 10, 20, 20}, {20, 10, 30, 20}}, {{10, 10, 30, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sorted(DamageTracker::merged(c.given, window)), sorted(c.expected));

    std::vector<Area> many;
    for (int i = 0; i < 10; ++i)
        many.push_back({i * 10, i * 10, i * 10 + 2, i * 10 + 2});
    EXPECT_EQ(DamageTracker::merged(many, window, 8), (std::vector<Area>{{0, 0, 92, 92}})) << "more than the most: one box";
}
