/*
 * Draws rectangles, borders and textures through a Painter into a DrawList, then checks the
 * vertices, triangles and batches collected there, so no window or pixel is involved. The painter
 * holds a current opacity, clip and projection that affect the draws after them, which is why the
 * order of calls matters in these tests. The list is declared before its painter because the
 * painter writes into it, and it is read once drawing is done.
 */
#include "platform/desktop/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

// Returns a copy, so a loop can range directly over the call's result.
std::vector<Vertex> allVertices(const DrawList& list) { return list.vertices(); }

} // namespace

TEST(Painter, OpacityMultipliesDownAndRestoreBringsItBack)
{
    DrawList list;
    Painter painter(list, Projection::identity(), 1);
    painter.save();
    painter.multiplyOpacity(0.5);
    painter.save();
    painter.multiplyOpacity(0.5);
    painter.fillRect({0, 0, 10, 10}, Color{1, 0, 0, 1});
    painter.restore();
    painter.fillRect({0, 0, 10, 10}, Color{0, 1, 0, 0.5});
    painter.restore();
    painter.fillRect({0, 0, 10, 10}, Color::white());

    const auto v = list.vertices();
    ASSERT_EQ(v.size(), 12u);
    // Nested opacities multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64. Each rectangle adds four
    // vertices, so indices 0, 4 and 8 each start a new one.
    EXPECT_EQ(v[0].color, (Rgba{255, 0, 0, 64}));
    // After one restore the opacity is 0.5 again, and the colour's own alpha of 0.5 brings it to
    // the same 64.
    EXPECT_EQ(v[4].color, (Rgba{0, 255, 0, 64}));
    EXPECT_EQ(v[8].color, (Rgba{255, 255, 255, 255}));
}

TEST(Painter, ClearColoursAndEmptyRectsDrawNothing)
{
    DrawList list;
    Painter painter(list, Projection::identity(), 1);
    painter.fillRect({0, 0, 10, 10}, Color::clear());
    painter.fillRect({0, 0, 0, 10}, Color::red());
    painter.strokeRect({0, 0, 10, 10}, 0, Color::red());
    // No restore follows, so this must come last: it hides even the opaque red fill below.
    painter.multiplyOpacity(0);
    painter.fillRect({0, 0, 10, 10}, Color::red());
    EXPECT_EQ(list.triangleCount(), 0u);
}

TEST(Painter, ClipFollowsTheTurnedOutlineOfTheClippingView)
{
    DrawList list;
    // Turned 45 degrees about the origin: the clip is a diamond on screen.
    Painter painter(list, Projection::fromTransform3D(Transform3D::fromAffine(AffineTransform::rotation(std::numbers::pi / 4))), 1);
    painter.clipTo({-10, -10, 20, 20});
    // Cancels the first turn for later drawing, while the clip must keep the outline it had when
    // it was set.
    painter.concat(Projection::fromTransform3D(Transform3D::fromAffine(AffineTransform::rotation(-std::numbers::pi / 4))));
    painter.fillRect({-20, -20, 40, 40}, Color::red()); // upright on screen, larger than the diamond
    const auto vertices = allVertices(list);
    ASSERT_FALSE(vertices.empty());
    // The clip's corner (10, 10) turns to a point about 14.14 from the origin on an axis, so the
    // diamond is where |x| + |y| is at most that.
    const double halfDiagonal = 10 * std::numbers::sqrt2;
    for (const Vertex& v : vertices)
        EXPECT_LE(std::abs(v.x) + std::abs(v.y), halfDiagonal + 1e-3);
}

TEST(Painter, BorderStaysInsideTheEdgeAndRoundsWithTheCorners)
{
    DrawList list;
    Painter painter(list, Projection::identity(), 1);
    painter.strokeRect({0, 0, 100, 60}, 4, Color::black(), 20);
    const auto vertices = allVertices(list);
    ASSERT_FALSE(vertices.empty());
    for (const Vertex& v : vertices) {
        EXPECT_GE(v.x, -1e-3);
        EXPECT_LE(v.x, 100 + 1e-3);
        EXPECT_GE(v.y, -1e-3);
        EXPECT_LE(v.y, 60 + 1e-3);
        // Nothing lands in the rounded-away corner.
        const double dx = std::max(0.0, 20.0 - v.x), dy = std::max(0.0, 20.0 - v.y);
        // Measures from the corner's centre (20, 20); a vertex at (0, 0) would give about 28.3 and
        // fail.
        EXPECT_LE(std::hypot(dx, dy), 20 + 1e-3);
    }
}

TEST(Painter, TexturesUnderPerspectiveAreCutIntoCellsWithMatchingTexturePositions)
{
    DrawList flat, turned;
    Painter(flat, Projection::identity(), 1).drawTexture(TextKey{"a", false, 12}, {0, 0, 80, 40});
    EXPECT_EQ(flat.triangleCount(), 2u);

    Transform3D t = Transform3D::rotation(0.8, 0, 1, 0).concatenating(Transform3D::perspective(-1.0 / 500));
    Painter painter(turned, Projection::fromTransform3D(t), 1);
    painter.drawTexture(TextKey{"a", false, 12}, {-40, -20, 80, 40});
    EXPECT_GT(turned.triangleCount(), 2u);
    for (const Vertex& v : allVertices(turned)) {
        EXPECT_GE(v.u, 0);
        EXPECT_LE(v.u, 1);
        EXPECT_GE(v.v, 0);
        EXPECT_LE(v.v, 1);
    }
}

TEST(Painter, EverythingBehindTheEyeIsLeftOut)
{
    DrawList list;
    // Nearly edge-on, the rectangle reaches about 100 in depth either way with the eye only 10
    // away, so it crosses the plane where the perspective divide has no finite result.
    Transform3D t = Transform3D::rotation(std::numbers::pi / 2 - 0.01, 0, 1, 0).concatenating(Transform3D::perspective(-1.0 / 10));
    Painter painter(list, Projection::fromTransform3D(t), 1);
    painter.fillRect({-100, -10, 200, 20}, Color::red());
    for (const Vertex& v : allVertices(list)) {
        EXPECT_TRUE(std::isfinite(v.x));
        EXPECT_TRUE(std::isfinite(v.y));
    }
}

TEST(Painter, UprightRectanglesBecomeSpritesAndTurnedOnesTriangles)
{
    DrawList list;
    Painter painter(list, Projection::scale(2, 2), 2);
    painter.drawTexture(TextKey{"a", false, 24}, {10, 10, 30, 20}, {0, 0, 1, 1}, Color::red());
    painter.concat(Projection::fromTransform3D(Transform3D::fromAffine(AffineTransform::rotation(0.3))));
    painter.fillRect({0, 0, 10, 10}, Color::red());
    const auto& batches = list.batches();
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_TRUE(batches[0].sprite);
    // The projection doubles 10 to 20, and the 30 x 20 size to 60 x 40.
    EXPECT_FLOAT_EQ(batches[0].sprite->x, 20);
    EXPECT_FLOAT_EQ(batches[0].sprite->width, 60);
    EXPECT_FLOAT_EQ(batches[0].sprite->height, 40);
    EXPECT_EQ(batches[0].sprite->color, (Rgba{255, 0, 0, 255}));
    EXPECT_FALSE(batches[1].sprite);
    EXPECT_EQ(batches[1].indices.size(), 6u);
}
