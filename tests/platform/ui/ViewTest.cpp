/*
 * Checks the view tree and its geometry without any touches: sibling order, ownership, search,
 * frames under transforms, point conversion, window lookup, redraw tracking, properties set by
 * name, and custom drawing. Small integer tags stand for views, so an expected order can be
 * written as a list of numbers. Children are listed from back to front, and a view has one
 * superview at a time, so adding it elsewhere moves it.
 */
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/RecordingGraphicsContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <numbers>

using namespace platform;

namespace {

std::shared_ptr<View> tagged(int tag)
{
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    v->setTag(tag);
    return v;
}

// Reads the order from back to front: the last tag belongs to the topmost view.
std::vector<int> tags(const View& parent)
{
    std::vector<int> out;
    for (const auto& v : parent.subviews())
        out.push_back(v->tag());
    return out;
}

TEST(ViewTest, SubviewOrderFollowsEveryInsertionKind)
{
    View parent;
    auto a = tagged(1), b = tagged(2), c = tagged(3), d = tagged(4), e = tagged(5);
    parent.addSubview(a);
    parent.addSubview(b);
    parent.insertSubview(c, 0);
    EXPECT_EQ(tags(parent), (std::vector<int>{3, 1, 2}));
    // An index past the end appends (screens use fixed indexes that can exceed the count).
    parent.insertSubview(d, 58);
    EXPECT_EQ(tags(parent), (std::vector<int>{3, 1, 2, 4}));
    // Places the view directly beneath its sibling, so 5 comes just before 2 rather than at the
    // back.
    parent.insertSubviewBelow(e, *b);
    EXPECT_EQ(tags(parent), (std::vector<int>{3, 1, 5, 2, 4}));
    parent.insertSubviewAbove(c, *d); // moves c
    EXPECT_EQ(tags(parent), (std::vector<int>{1, 5, 2, 4, 3}));
    parent.bringSubviewToFront(*a);
    parent.sendSubviewToBack(*d);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 5, 2, 3, 1}));
    // Adding a view that is already there moves it to the top, as the platform does.
    parent.addSubview(e);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 2, 3, 1, 5}));
    parent.insertSubview(e, 1);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 5, 2, 3, 1}));
}

TEST(ViewTest, RemovedViewLivesOnWhileHeldAndMovesBetweenSuperviews)
{
    View first, second;
    auto card = tagged(7);
    // Watches the view without owning it, so the test can tell when the last owner lets go.
    std::weak_ptr<View> watch = card;
    first.addSubview(card);
    second.addSubview(card);
    EXPECT_TRUE(first.subviews().empty());
    EXPECT_EQ(card->superview(), &second);
    card->removeFromSuperview();
    EXPECT_EQ(card->superview(), nullptr);
    EXPECT_FALSE(watch.expired());
    second.addSubview(card);
    // From here the second parent holds the only owning reference, so removing its subviews
    // destroys the card.
    card.reset();
    second.removeAllSubviews();
    EXPECT_TRUE(watch.expired());
}

TEST(ViewTest, SubviewsOfKindAndTagSearch)
{
    View parent;
    parent.addSubview(std::make_shared<Label>());
    parent.addSubview(std::make_shared<Button>());
    auto image = std::make_shared<ImageView>();
    image->setTag(42);
    parent.addSubview(image);
    EXPECT_EQ(parent.subviewsOfKind<Label>().size(), 1u);
    // Matching includes derived types: the button counts as a Control, and all three children
    // count as View.
    EXPECT_EQ(parent.subviewsOfKind<Control>().size(), 1u);
    EXPECT_EQ(parent.subviewsOfKind<View>().size(), 3u);
    EXPECT_EQ(parent.viewWithTag(42), image.get());
    EXPECT_EQ(parent.viewWithTag(-1), nullptr);
}

TEST(ViewTest, FrameIsTheTransformedBoxAndTheCentreStays)
{
    View piece(Rect{100, 100, 40, 40});
    // The centre stays at 120 and the width grows to 40 * 1.2 = 48, so the left edge moves to 120
    // - 24 = 96. The bounds keep their unscaled size.
    piece.setTransform(AffineTransform::scale(1.2, 1.2));
    EXPECT_EQ(piece.center(), (Point{120, 120}));
    const Rect f = piece.frame();
    EXPECT_NEAR(f.origin.x, 96, 1e-9);
    EXPECT_NEAR(f.size.width, 48, 1e-9);
    EXPECT_EQ(piece.bounds().size, (Size{40, 40}));

    View slider(Rect{0, 0, 160, 24});
    // A quarter turn swaps the sides of the frame, so 160 by 24 becomes 24 by 160.
    slider.setTransform(AffineTransform::rotation(-std::numbers::pi / 2));
    EXPECT_NEAR(slider.frame().size.width, 24, 1e-9);
    EXPECT_NEAR(slider.frame().size.height, 160, 1e-9);
    // The comparison after this is exact, so dropping the transform must restore the first frame
    // with no leftover rounding error.
    slider.setTransform(AffineTransform::identity());
    EXPECT_EQ(slider.frame(), (Rect{0, 0, 160, 24}));
}

TEST(ViewTest, PointsConvertBetweenNestedAndTransformedViews)
{
    auto window = std::make_shared<Window>(Size{480, 320});
    auto board = std::make_shared<View>(Rect{40, 20, 200, 200});
    auto cell = std::make_shared<View>(Rect{10, 10, 20, 20});
    window->addSubview(board);
    board->addSubview(cell);
    // A null view stands for window coordinates: 40 + 10 across and 20 + 10 down.
    EXPECT_EQ(cell->convertPointTo({0, 0}, nullptr), (Point{50, 30}));
    EXPECT_EQ(board->convertPointFrom({50, 30}, nullptr), (Point{10, 10}));
    EXPECT_EQ(cell->convertPointTo({5, 5}, board.get()), (Point{15, 15}));

    board->setTransform(AffineTransform::scale(2, 2));
    // Scaled about the board's centre (140, 120).
    const Point p = cell->convertPointTo({0, 0}, nullptr);
    // The cell's corner is 90 points left of the board's own centre at 100, and scaling doubles
    // that: 140 - 180 = -40. Down the page it is 120 - 180 = -60.
    EXPECT_NEAR(p.x, 140 + (10 - 100) * 2, 1e-9);
    EXPECT_NEAR(p.y, 120 + (10 - 100) * 2, 1e-9);
    const Point back = cell->convertPointFrom(p, nullptr);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(ViewTest, WindowIsKnownThroughTheWholeSubtree)
{
    auto window = std::make_shared<Window>(Size{480, 320});
    auto panel = std::make_shared<View>();
    auto label = std::make_shared<Label>();
    // The label joins the panel before the panel has a window, so the window must be found for
    // views deeper in the tree as well.
    panel->addSubview(label);
    EXPECT_EQ(label->window(), nullptr);
    window->addSubview(panel);
    EXPECT_EQ(label->window(), window.get());
    panel->removeFromSuperview();
    EXPECT_EQ(label->window(), nullptr);
}

TEST(ViewTest, SettersThatChangeNothingLeaveTheDisplayAlone)
{
    View v(Rect{0, 0, 10, 10});
    v.setAlpha(0.5);
    // The counter is static and so shared by all views, which is why the last check asks only for
    // a larger value, not for exactly one more.
    const auto before = View::displayGeneration();
    v.setAlpha(0.5);
    v.setHidden(false);
    v.setFrame({0, 0, 10, 10});
    EXPECT_EQ(View::displayGeneration(), before);
    v.setHidden(true);
    EXPECT_GT(View::displayGeneration(), before);
}

TEST(ViewTest, PropertiesAreSetByNameAndBadValuesAreRefused)
{
    auto button = std::make_shared<Button>();
    EXPECT_TRUE(button->setProperty("tag", 3));
    EXPECT_TRUE(button->setProperty("title", "Start"));
    EXPECT_TRUE(button->setProperty("backgroundColor", "#1BAF39"));
    EXPECT_EQ(button->tag(), 3);
    EXPECT_EQ(button->titleForState(ControlStates::Normal), "Start");
    // The hex pairs 1B, AF and 39 are 27, 175 and 57.
    EXPECT_EQ(button->backgroundColor(), Color::rgb(27, 175, 57));
    // An unknown name is reported by returning false, while a known name with a value of the wrong
    // type throws.
    EXPECT_FALSE(button->setProperty("noSuchThing", 1));
    EXPECT_THROW(button->setProperty("alpha", "high"), std::invalid_argument);
}

TEST(ViewTest, AViewWithItsOwnDrawingDrawsIntoTheContextGiven)
{
    // A grid board drawn with 1-point black lines, as a board view does.
    class Grid : public View {
    public:
        using View::View;
        void drawRect(GraphicsContext& context, const Rect& rect) override
        {
            for (int i = 0; i <= 2; ++i)
                context.strokeLine({rect.minX() + i * 10.0, rect.minY()}, {rect.minX() + i * 10.0, rect.maxY()}, 1,
                    Color::black());
        }
    };
    Grid grid(Rect{5, 5, 20, 20});
    testing_support::RecordingGraphicsContext context;
    // Passes the bounds, which start at 0,0, so the lines are recorded from there and not from the
    // frame's origin at 5,5. Three lines at steps of 10 cover the width of 20, both edges
    // included.
    grid.drawRect(context, grid.bounds());
    EXPECT_EQ(context.calls, (std::vector<std::string>{"line 0,0 -> 0,20 w1 #000000ff", "line 10,0 -> 10,20 w1 #000000ff",
                                 "line 20,0 -> 20,20 w1 #000000ff"}));
}

} // namespace
