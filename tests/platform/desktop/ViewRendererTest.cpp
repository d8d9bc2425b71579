/*
 * Draws small view trees into a list of batches and reads back corners, texture keys and the time
 * of the next frame, so no window or pixels are needed. Apart from the check of picture placement,
 * the tests go through the fixture's `render`, which refills one shared list and notes when the
 * next frame is due. A reference taken from it therefore shows the latest drawing, and tests that
 * compare two drawings copy the vertices first. Time is the fixture's clock, moved on with
 * `advance`.
 */
#include "platform/desktop/ViewRenderer.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"
#include "ColoredBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace platform;

namespace {

class ViewRendererTest : public testing_support::MainLoopTest {
protected:
    // At the default scale one point is one pixel, so the tests can compare corners with view
    // coordinates directly. The result refers to `list` and is overwritten by the next call.
    const DrawList& render(View& view, double scale = 1)
    {
        list.clear();
        Painter painter(list, Projection::scale(scale, scale), scale);
        ViewRenderer renderer(painter, clock.now());
        renderer.draw(view);
        motionDue = renderer.motionDue();
        return list;
    }

    DrawList list;
    // Empty when nothing drawn moves with time, otherwise the clock time at which the next frame
    // is wanted. Each `render` replaces it.
    std::optional<double> motionDue;
};


} // namespace

TEST_F(ViewRendererTest, SubviewsDrawBackToFrontAndHiddenOrInvisibleOnesNotAtAll)
{
    auto root = coloredBox({0, 0, 100, 100}, Color::white());
    root->addSubview(coloredBox({0, 0, 10, 10}, Color::red()));
    auto hidden = coloredBox({0, 0, 10, 10}, Color::green());
    hidden->setHidden(true);
    root->addSubview(hidden);
    // Not zero: 0.005 of 255 is still about 1, so this checks that a barely visible view is
    // skipped as well.
    auto faint = coloredBox({0, 0, 10, 10}, Color::green());
    faint->setAlpha(0.005);
    root->addSubview(faint);
    root->addSubview(coloredBox({0, 0, 10, 10}, Color::blue()));

    const auto v = render(*root).vertices();
    // Three boxes of four corners each. The two skipped boxes are green and would add four corners
    // apiece, so 0, 4 and 8 are the first corners of white, red and blue.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color, (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(v[4].color, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(v[8].color, (Rgba{0, 0, 255, 255}));
}

TEST_F(ViewRendererTest, ABoundsOriginScrollsTheSubviews)
{
    auto root = std::make_shared<View>(Rect{10, 10, 100, 100});
    root->setBounds({0, 30, 100, 100});
    root->addSubview(coloredBox({0, 40, 10, 10}, Color::red()));
    // The root has no background colour, so the first corner belongs to the child.
    const auto v = render(*root).vertices();
    EXPECT_FLOAT_EQ(v[0].x, 10);
    EXPECT_FLOAT_EQ(v[0].y, 20); // 10 (frame) + 40 (child) - 30 (scrolled)
}

TEST_F(ViewRendererTest, TextIsDrawnAtTheScreensPixelSizeInTheLabelsColour)
{
    Label label({0, 0, 200, 30});
    label.setText("Tiến lên");
    label.setFont(Font::boldSystemFont(14));
    label.setTextColor(Color::yellow());
    // The font is 14 points and the scale 2, hence the 28 pixels expected below.
    const auto& batches = render(label, 2).batches();
    ASSERT_EQ(batches.size(), 1u);
    // Gives null when the batch shows something other than text, so the key must be checked before
    // it is read.
    const auto* key = std::get_if<TextKey>(&batches[0].texture);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text, "Tiến lên");
    EXPECT_TRUE(key->bold);
    EXPECT_EQ(key->pixelSize, 28);
    EXPECT_EQ(batches[0].corners()[0].color, (Rgba{255, 255, 0, 255}));
}

namespace {

// A view that draws its own words, as the chat's emoticon lines do.
class OwnWordsView : public View {
public:
    using View::View;
    void drawRect(GraphicsContext& context, const Rect&) override
    {
        context.drawText("Rời bàn", {0, 0}, Font::systemFont(14), Color::white());
    }
};

} // namespace

// Text in a view scaled up, a label's or a view's own, is drawn from glyphs of
// the size it shows, kept to quarter steps and at most four times the
// window's; text scaled down keeps the window's size.
TEST_F(ViewRendererTest, TextInAScaledViewIsDrawnAtTheSizeItShows)
{
    // A scale of 2.4 goes to the quarter step 2.5, and 2.5 x 14 is 35. A scale of 10 stops at 4,
    // giving 56, and 0.5 counts as 1, giving 14.
    const struct {
        double viewScale;
        int pixelSize;
    } cases[] = { { 2.4, 35 }, { 1.0, 14 }, { 0.5, 14 }, { 10, 56 } };
    for (const bool ownDrawing : { false, true }) {
        for (const auto& c : cases) {
            // The stage has no background, so the text is the only batch.
            auto stage = std::make_shared<View>(Rect{0, 0, 200, 30});
            stage->setTransform(AffineTransform::scale(c.viewScale, c.viewScale));
            if (ownDrawing) {
                stage->addSubview(std::make_shared<OwnWordsView>(Rect{0, 0, 200, 30}));
            } else {
                auto label = std::make_shared<Label>(Rect{0, 0, 200, 30});
                label->setText("Rời bàn");
                label->setFont(Font::systemFont(14));
                stage->addSubview(label);
            }
            const auto& batches = render(*stage).batches();
            ASSERT_EQ(batches.size(), 1u) << c.viewScale << (ownDrawing ? " own" : " label");
            const auto* key = std::get_if<TextKey>(&batches[0].texture);
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->pixelSize, c.pixelSize) << c.viewScale << (ownDrawing ? " own" : " label");
        }
    }
}

TEST_F(ViewRendererTest, StretchablePictureKeepsItsCapsAtNaturalSize)
{
    // Caps of 10 and 5 leave a middle of one column and one row in a 21 x 11 picture: 21 - 10 - 10
    // and 11 - 5 - 5. Only that middle is stretched.
    auto image = Image::blank({21, 11}, "button")->stretchable(10, 5);
    ImageView view(image);
    view.setFrame({0, 0, 121, 41});
    const auto v = render(view).vertices();
    // Cells run from top left to bottom right, four corners each, and a cell's corners go top
    // left, top right, bottom right. So 1 and 2 belong to the first cell, and 32 and 34 to the
    // ninth.
    ASSERT_EQ(v.size(), 9u * 4); // nine cells
    // The top-left cell: 10 x 5 points showing the first 10 x 5 pixels.
    EXPECT_FLOAT_EQ(v[1].x, 10);
    EXPECT_FLOAT_EQ(v[2].y, 5);
    EXPECT_FLOAT_EQ(v[1].u, 10.0f / 21);
    // The bottom-right cell ends at the far corner, showing the last pixels.
    EXPECT_FLOAT_EQ(v[32].x, 111);
    EXPECT_FLOAT_EQ(v[34].x, 121);
    EXPECT_FLOAT_EQ(v[34].y, 41);
    // The right cap is the last 10 of 21 columns, so it begins at column 11, as it begins at 121 -
    // 10 = 111 in the view.
    EXPECT_FLOAT_EQ(v[32].u, 11.0f / 21);
}

TEST_F(ViewRendererTest, PicturesArePlacedByContentMode)
{
    const Size image{20, 10};
    const Rect bounds{0, 0, 100, 100};
    struct Case {
        ContentMode mode;
        Rect expected;
    };
    // Fit takes the smaller of 100/20 and 100/10, so 5: 100 x 50, centred at y = 25. Fill takes
    // the larger, 10: 200 x 100, centred at x = -50. The other modes keep 20 x 10 and only place
    // it, so the centre is at (40, 45).
    const Case cases[] = {
        {ContentMode::ScaleToFill, {0, 0, 100, 100}},
        {ContentMode::ScaleAspectFit, {0, 25, 100, 50}},
        {ContentMode::ScaleAspectFill, {-50, 0, 200, 100}},
        {ContentMode::Center, {40, 45, 20, 10}},
        {ContentMode::Bottom, {40, 90, 20, 10}},
        {ContentMode::TopRight, {80, 0, 20, 10}},
        {ContentMode::Left, {0, 45, 20, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewRenderer::placeImage(image, bounds, c.mode), c.expected) << static_cast<int>(c.mode);
}

TEST_F(ViewRendererTest, AnAnimationDrawsThePresentedValueAndCountsAsMotion)
{
    auto view = coloredBox({0, 0, 10, 10}, Color::black());
    render(*view);
    EXPECT_EQ(motionDue, std::nullopt);

    // With a linear curve half the time means half the alpha, 127.5 of 255, which the tolerance
    // below allows for. Another curve could be elsewhere at that moment.
    View::animateWithDuration(1.0, AnimationOptions{0, AnimationCurve::Linear}, [&] { view->setAlpha(0); });
    advance(0.5);
    const auto v = render(*view).vertices();
    EXPECT_NEAR(v[0].color.a, 128, 2);
    EXPECT_EQ(motionDue, clock.now()) << "the next frame is already due";

    // Now 1.1 seconds in, past the end: the alpha has reached 0, so nothing is drawn and no frame
    // is asked for.
    advance(0.6);
    EXPECT_TRUE(render(*view).batches().empty());
    EXPECT_EQ(motionDue, std::nullopt);
}

namespace {

// A view with its own drawing, as the emoticon label has.
class Sketch : public View {
public:
    using View::View;
    void drawRect(GraphicsContext& context, const Rect& rect) override
    {
        context.fillRect({0, 0, rect.size.width, 5}, Color::red());
        context.drawText("ạ", {2, 6}, Font::systemFont(10), Color::blue());
    }
};

} // namespace

TEST_F(ViewRendererTest, AViewsOwnDrawingLandsInItsBoundsOverItsBackgroundAndUnderItsSubviews)
{
    Sketch sketch({30, 40, 50, 20});
    sketch.setBackgroundColor(Color::white());
    sketch.addSubview(coloredBox({0, 0, 5, 5}, Color::green()));
    const auto& batches = render(sketch).batches();
    // Background, strip, text and subview, in the order they are painted; the checks below rely on
    // these positions.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].corners()[0].color, (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(batches[1].corners()[0].color, (Rgba{255, 0, 0, 255}));
    // The strip's far corner is the frame's origin plus its size: 30 + 50 and 40 + 5. The text
    // starts at 30 + 2.
    EXPECT_FLOAT_EQ(batches[1].corners()[2].x, 80); // the red strip spans the width, moved with the frame
    EXPECT_FLOAT_EQ(batches[1].corners()[2].y, 45);
    EXPECT_EQ(std::get<TextKey>(batches[2].texture).text, "ạ");
    EXPECT_FLOAT_EQ(batches[2].corners()[0].x, 32);
    EXPECT_EQ(batches[3].corners()[0].color, (Rgba{0, 255, 0, 255}));
}

TEST_F(ViewRendererTest, APictureAViewDrawsItselfKeepsItsCapsAsInAPictureView)
{
    // A text field draws its box in its own drawing; a rounded rim must not smear.
    struct Box : View {
        using View::View;
        void drawRect(GraphicsContext& context, const Rect& rect) override { context.drawImage(*picture, rect); }
        std::shared_ptr<const Image> picture = Image::blank({21, 11}, "box")->stretchable(10, 5);
    };
    Box box(Rect{0, 0, 121, 41});
    // Copied, because the second `render` below clears the list. The picture view has the same
    // size and the same picture, so every corner has to agree.
    const auto drawn = render(box).vertices();
    ImageView view(box.picture);
    view.setFrame(box.bounds());
    const auto shown = render(view).vertices();
    ASSERT_EQ(drawn.size(), 9u * 4);
    ASSERT_EQ(drawn.size(), shown.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_FLOAT_EQ(drawn[i].x, shown[i].x) << i;
        EXPECT_FLOAT_EQ(drawn[i].y, shown[i].y) << i;
        EXPECT_FLOAT_EQ(drawn[i].u, shown[i].u) << i;
        EXPECT_FLOAT_EQ(drawn[i].v, shown[i].v) << i;
    }
}

TEST_F(ViewRendererTest, ATurningSpinnerStepsASpokeAtATimeAndAsksForTheNextStep)
{
    ActivityIndicator spinner(Rect{0, 0, 20, 20}, ActivityIndicator::Style::Gray);
    render(spinner);
    EXPECT_EQ(motionDue, std::nullopt) << "stopped";

    spinner.startAnimating();
    advance(1.0 / 24); // half way through a notch
    const auto first = render(spinner).vertices();
    // Notches are counted from the clock's zero, twelve to a second, not from the start of the
    // spinning. A reading of 1/24 gives notch 0 and a next step at 1/12.
    const double step = std::floor(clock.now() * 12);
    ASSERT_TRUE(motionDue);
    EXPECT_NEAR(*motionDue, (step + 1) / 12, 1e-9);

    // One whole notch, from the middle of one to the middle of the next, so rounding can't leave
    // the spinner on the same spoke.
    advance(1.0 / 12);
    const auto second = render(spinner).vertices();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first[0].x, second[0].x) << "turned by a spoke";
}

TEST_F(ViewRendererTest, AScrollViewThatHasJustScrolledShowsItsIndicatorOverItsContent)
{
    ScrollView scroller(Rect{0, 0, 100, 100});
    scroller.addSubview(coloredBox({0, 0, 100, 400}, Color::white()));
    // The subview is 400 high, but no content size has been set yet, and without one the scroller
    // shows no indicator.
    render(scroller);
    EXPECT_EQ(list.batches().size(), 1u) << "content fits: no indicator";

    scroller.setContentSize({100, 400});
    // The lowest offset there is: 400 of content less the 100 that show.
    scroller.setContentOffset({0, 300}, true); // scrolled to the bottom
    advance(0.35); // the scroll has just ended
    const auto v = render(scroller).vertices();
    // The content takes four corners, so anything beyond them is the indicator, and being drawn
    // over the content it comes last.
    ASSERT_GT(v.size(), 4u);
    const Vertex& last = v.back();
    EXPECT_GT(last.x, 90) << "at the right edge";
    EXPECT_GT(last.y, 50) << "low down, as the content is scrolled to its end";
    EXPECT_EQ(last.color.a, 115);

    advance(ScrollView::kIndicatorLinger);
    EXPECT_EQ(render(scroller).vertices().size(), 4u) << "at rest: no indicator";
}

TEST_F(ViewRendererTest, ACyclingPictureAsksToBeDrawnAgainWhenItsNextPictureIsDue)
{
    ImageView badge(Rect{0, 0, 20, 20});
    // Two pictures share 0.4 seconds, so each shows for 0.2. After 0.05 the change is 0.15 away.
    badge.setAnimationImages({Image::blank({20, 20}, "a"), Image::blank({20, 20}, "b")});
    badge.setAnimationDuration(0.4);
    badge.startAnimating();
    advance(0.05);
    render(badge);
    ASSERT_TRUE(motionDue);
    EXPECT_NEAR(*motionDue - clock.now(), 0.15, 1e-9);
    badge.stopAnimating();
    render(badge);
    EXPECT_EQ(motionDue, std::nullopt);
}
