/*
 * Draws one small view tree twice per frame, once through a cache that lives from frame to frame
 * and once from nothing, and demands equal draw lists. `Scene` owns the views, the cache and both
 * lists: `frame` fills the lists and `expectSame` compares them, together with the time at which
 * each renderer wants its next frame. The tests change views between frames and compare again.
 * Equal lists would also come from a cache that reused nothing, so views that count their own
 * drawing show what was really skipped.
 */
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/ViewDrawCache.h"
#include "platform/desktop/ViewRenderer.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;

namespace {

// A view that counts how often it is asked to draw itself.
class CountingView : public View {
public:
    using View::View;
    void drawRect(GraphicsContext& context, const Rect& rect) override
    {
        // Only a real call to draw reaches this, so a frame put together from kept drawing leaves
        // the count as it was.
        ++drawn;
        context.fillRect(rect.insetBy(2, 2), Color::rgb(200, 40, 40));
    }
    int drawn = 0;
};

std::shared_ptr<View> colouredBox(const Rect& frame, const Color& color)
{
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(color);
    return view;
}

// Two lists that draw the same: the same parts and the same triangles and
// sprites, with the same textures, in the same order.
void expectSameDrawing(const DrawList& kept, const DrawList& fresh)
{
    // The loops index both lists by the size of the first, so a difference in size has to stop
    // here. ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(kept.parts().size(), fresh.parts().size());
    for (std::size_t i = 0; i < kept.parts().size(); ++i) {
        const DrawList::Part &a = kept.parts()[i], &b = fresh.parts()[i];
        EXPECT_EQ(a.id, b.id) << "part " << i;
        EXPECT_EQ(a.look, b.look) << "part " << i;
        // Compared exactly, without a tolerance: kept drawing has to give the very same numbers as
        // fresh drawing, not nearly the same.
        EXPECT_TRUE(a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY) << "part " << i;
    }
    ASSERT_EQ(kept.batches().size(), fresh.batches().size());
    for (std::size_t i = 0; i < kept.batches().size(); ++i) {
        const DrawList::Batch &a = kept.batches()[i], &b = fresh.batches()[i];
        EXPECT_EQ(DrawList::fingerprint(a.texture), DrawList::fingerprint(b.texture)) << "batch " << i;
        // For a sprite only its presence is compared here; positions, texture coordinates and
        // colours are compared corner by corner below.
        EXPECT_EQ(a.sprite.has_value(), b.sprite.has_value()) << "batch " << i;
        EXPECT_EQ(a.indices, b.indices) << "batch " << i;
        const auto p = a.corners(), q = b.corners();
        ASSERT_EQ(p.size(), q.size()) << "batch " << i;
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_TRUE(p[k].x == q[k].x && p[k].y == q[k].y && p[k].u == q[k].u && p[k].v == q[k].v && p[k].color == q[k].color)
                << "batch " << i << " corner " << k;
        }
    }
}

// A window's views: a clipping, rounded panel with a label, a picture, a box
// and a view that counts its drawing, and two views beside it.
struct Scene {
    Scene()
    {
        root->setBackgroundColor(Color::black());
        panel->setBackgroundColor(Color::rgb(29, 107, 58));
        panel->setCornerRadius(12);
        panel->setClipsToBounds(true);
        panel->setBorderWidth(2);
        panel->setBorderColor(Color::rgb(138, 90, 43));
        root->addSubview(panel);
        label->setText("Người chơi 1");
        label->setTextColor(Color::yellow());
        panel->addSubview(label);
        picture->setImage(Image::blank({40, 30}, "first"));
        panel->addSubview(picture);
        panel->addSubview(chip);
        panel->addSubview(counting);
        root->addSubview(other);
        root->addSubview(otherCounting);
    }

    // One frame drawn with the cache at `now` and, beside it, the same frame
    // drawn afresh (which is not counted as drawing).
    void frame(double now)
    {
        // Cleared on every frame, so whatever the list holds afterwards was put there in this
        // frame, from the cache or by drawing.
        kept.clear();
        {
            Painter painter(kept, Projection::scale(1.5, 1.5), 1.5);
            ViewRenderer renderer(painter, now, &cache);
            renderer.draw(*root);
            keptMotion = renderer.motionDue();
        }
        // Comes once per cached frame, after the whole tree has been drawn and before the uncached
        // drawing, which is given no cache.
        cache.endFrame();
        // Both drawings use the same view objects, so the fresh one raises the counts too. Without
        // putting them back, two frames with one real draw would read 3 instead of 1: one from the
        // cached drawing and two from the fresh ones.
        const int counted = counting->drawn, otherCounted = otherCounting->drawn;
        fresh.clear();
        Painter painter(fresh, Projection::scale(1.5, 1.5), 1.5);
        ViewRenderer renderer(painter, now);
        renderer.draw(*root);
        freshMotion = renderer.motionDue();
        counting->drawn = counted;
        otherCounting->drawn = otherCounted;
    }

    void expectSame() const
    {
        expectSameDrawing(kept, fresh);
        EXPECT_EQ(keptMotion, freshMotion) << "the next frame is asked for as before";
    }

    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 480, 320});
    // At the scale of 1.5 the left edge falls at 30.75 pixels, so positions between whole pixels
    // are part of the comparison.
    std::shared_ptr<View> panel = std::make_shared<View>(Rect{20.5, 30, 260, 180});
    std::shared_ptr<Label> label = std::make_shared<Label>(Rect{10, 10, 200, 24});
    std::shared_ptr<ImageView> picture = std::make_shared<ImageView>(Rect{10, 50, 40, 30});
    std::shared_ptr<View> chip = colouredBox({120.3, 60, 30, 30}, Color::blue());
    std::shared_ptr<CountingView> counting = std::make_shared<CountingView>(Rect{200, 120, 40, 40});
    std::shared_ptr<View> other = colouredBox({300, 200, 60, 40}, Color::red());
    std::shared_ptr<CountingView> otherCounting = std::make_shared<CountingView>(Rect{400, 250, 40, 40});
    DrawList kept, fresh;
    std::optional<double> keptMotion, freshMotion;
    // Declared after the views, so it is destroyed before the scene lets go of them.
    ViewDrawCache cache;
};

using ViewDrawCacheTest = testing_support::MainLoopTest;

} // namespace

// Whatever changes, a frame drawn partly from what views drew before is the
// frame drawn afresh, so the damage found from it misses nothing.
TEST_F(ViewDrawCacheTest, AFrameFromKeptDrawingIsTheFrameDrawnAfresh)
{
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    // Some changes are chosen for where they land. The chip is 30 x 30, so centred at (250, 170)
    // it reaches 265 x 185 and sticks out of the 260 x 180 panel by 5 on two sides: it is cut, not
    // gone. Bringing the label to the front covers nothing new, but it alters the order of the
    // batches, which is compared too.
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"a text", [](Scene& s) { s.label->setText("Người chơi 2 đã rời bàn"); }},
        {"a text's colour", [](Scene& s) { s.label->setTextColor(Color::white()); }},
        {"a picture", [](Scene& s) { s.picture->setImage(Image::blank({40, 30}, "second")); }},
        {"a colour", [](Scene& s) { s.chip->setBackgroundColor(Color::green()); }},
        {"an alpha", [](Scene& s) { s.chip->setAlpha(0.5); }},
        {"hidden", [](Scene& s) { s.chip->setHidden(true); }},
        {"moved", [](Scene& s) { s.chip->setCenter({200.7, 20}); }},
        {"moved out of the clip", [](Scene& s) { s.chip->setCenter({250, 170}); }},
        {"removed", [](Scene& s) { s.chip->removeFromSuperview(); }},
        {"added", [](Scene& s) { s.panel->addSubview(colouredBox({5, 5, 20, 20}, Color::white())); }},
        {"brought to the front", [](Scene& s) { s.panel->bringSubviewToFront(*s.label); }},
        {"moved to another parent", [](Scene& s) { s.other->addSubview(s.chip); }},
        {"the parent moved", [](Scene& s) { s.panel->setCenter({200, 150.25}); }},
        {"the parent faded", [](Scene& s) { s.panel->setAlpha(0.4); }},
        {"the parent turned", [](Scene& s) { s.panel->setTransform(AffineTransform::rotation(0.2)); }},
        {"the parent scrolled", [](Scene& s) { s.panel->setBounds({0, 25, 260, 180}); }},
        {"the parent no longer clips", [](Scene& s) { s.panel->setClipsToBounds(false); }},
        {"the parent hidden", [](Scene& s) { s.panel->setHidden(true); }},
        {"the window's root recoloured", [](Scene& s) { s.root->setBackgroundColor(Color::white()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that no change builds on the one before.
        Scene scene;
        scene.frame(clock.now());
        // The second frame is the first that can be drawn from something kept.
        scene.frame(clock.now());
        scene.expectSame();
        c.change(scene);
        // Lets the main loop finish whatever the change has queued there before the next frame is
        // drawn.
        runUntilIdle();
        scene.frame(clock.now());
        scene.expectSame();
        // What was kept while drawing the changed frame is used in its turn here, so a wrong entry
        // stored then would show now.
        scene.frame(clock.now());
        scene.expectSame();
    }
}

// A view is drawn again only when it or a view around it changed; views
// beside the change are put in the frame as they were.
TEST_F(ViewDrawCacheTest, OnlyTheViewsThatChangedDrawAgain)
{
    Scene scene;
    scene.frame(clock.now());
    scene.frame(clock.now());
    EXPECT_EQ(scene.counting->drawn, 1);
    EXPECT_EQ(scene.otherCounting->drawn, 1);

    // The chip shares its parent with `counting`, so a cache that dropped the whole panel for a
    // change inside it would raise that count.
    scene.chip->setBackgroundColor(Color::green());
    scene.frame(clock.now());
    EXPECT_EQ(scene.counting->drawn, 1) << "a sibling's change";
    EXPECT_EQ(scene.otherCounting->drawn, 1);

    // Nothing about the view differs here; the request alone has to be enough to have it drawn
    // again.
    scene.counting->setNeedsDisplay();
    scene.frame(clock.now());
    EXPECT_EQ(scene.counting->drawn, 2) << "its own change";
    EXPECT_EQ(scene.otherCounting->drawn, 1);

    // `counting` sits inside the panel and lands elsewhere in the window, while `otherCounting`
    // hangs from the root and stays put.
    scene.panel->setCenter({200, 150});
    scene.frame(clock.now());
    EXPECT_EQ(scene.counting->drawn, 3) << "its parent moved";
    EXPECT_EQ(scene.otherCounting->drawn, 1);
    scene.expectSame();
}

// What moves with the clock alone (an animation in flight, a cycling picture)
// is drawn afresh each frame, and asks for its next frame as before.
TEST_F(ViewDrawCacheTest, WhatMovesWithTheClockIsDrawnAfreshEveryStep)
{
    Scene scene;
    scene.picture->setAnimationImages({Image::blank({40, 30}, "up"), Image::blank({40, 30}, "down")});
    scene.picture->setAnimationDuration(0.4);
    scene.picture->startAnimating();
    // Drawn before the animation starts, so the cache already holds the chip and the counting view
    // at rest and must not go on showing them that way.
    scene.frame(clock.now());
    View::animateWithDuration(1, [&] {
        scene.chip->setCenter({40, 150});
        scene.counting->setAlpha(0.2);
    });
    runUntilIdle();
    // Seven frames 0.2 apart cover 1.2 seconds, past the end of the one-second animation, so the
    // return to rest is compared as well. The two pictures share 0.4 seconds, so each step also
    // brings the other picture.
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step);
        scene.frame(clock.now());
        scene.expectSame();
        advance(0.2);
    }
    scene.picture->stopAnimating();
    scene.frame(clock.now());
    scene.expectSame();
    // Tests that the optional is empty: with the animation over and the picture stopped, no
    // further frame is asked for.
    EXPECT_FALSE(scene.keptMotion);
}
