#include "platform/desktop/ClipRegion.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/ScreenMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

void expectNear(Point actual, Point expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

Vertex at(float x, float y, float u = 0, float v = 0) { return {x, y, {255, 255, 255, 255}, u, v}; }

} // namespace

TEST(Projection, ChainsTranslationThenScale)
{
    const auto p = Projection::translation(10, 5).then(Projection::scale(2, 3));
    expectNear(*p.apply({1, 1}), {22, 18});
    EXPECT_TRUE(p.isAffine());
}

TEST(Projection, AffineTransformTurnsClockwiseOnScreen)
{
    const auto p = Projection::fromTransform3D(Transform3D::fromAffine(AffineTransform::rotation(std::numbers::pi / 2)));
    expectNear(*p.apply({1, 0}), {0, 1});
}

TEST(Projection, PerspectiveTurnAboutYNarrowsAndShrinksTheFarEdge)
{
    // A card turned 60 degrees about its vertical axis with the usual perspective:
    // its near edge grows, its far edge shrinks, and the turn is not affine.
    Transform3D t = Transform3D::perspective(-1.0 / 500);
    t = Transform3D::rotation(std::numbers::pi / 3, 0, 1, 0).concatenating(t);
    const auto p = Projection::fromTransform3D(t);
    EXPECT_FALSE(p.isAffine());
    const Point left = *p.apply({-50, -70}), leftBottom = *p.apply({-50, 70});
    const Point right = *p.apply({50, -70}), rightBottom = *p.apply({50, 70});
    const double leftHeight = leftBottom.y - left.y, rightHeight = rightBottom.y - right.y;
    EXPECT_NE(leftHeight, rightHeight);
    EXPECT_GT(std::max(leftHeight, rightHeight), 140);
    EXPECT_LT(std::min(leftHeight, rightHeight), 140);
    EXPECT_NEAR(right.x - left.x, 100 * std::cos(std::numbers::pi / 3), 15); // narrowed by the turn
    // The projection agrees with the layer's own 3-D mapping of the plane.
    expectNear(*p.apply({30, 20}), t.apply({30, 20}), 1e-9);
}

TEST(Projection, PointsBehindTheEyeAreNotProjected)
{
    Transform3D t = Transform3D::perspective(-1.0 / 100);
    t = Transform3D::rotation(std::numbers::pi / 3, 0, 1, 0).concatenating(t);
    const auto p = Projection::fromTransform3D(t);
    // sin(60) * x / 100 >= 1 puts the point at or behind the eye.
    EXPECT_FALSE(p.apply({-200, 0}).has_value());
    EXPECT_TRUE(p.apply({0, 0}).has_value());
}

TEST(ClipRegion, CutsAPolygonAndCarriesTexturePositions)
{
    const auto clip = ClipRegion::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // A quad from x = -10 to 10 with u from 0 to 1: only its right half shows.
    const auto visible = clip.clip({at(-10, 0, 0, 0), at(10, 0, 1, 0), at(10, 10, 1, 1), at(-10, 10, 0, 1)});
    ASSERT_EQ(visible.size(), 4u);
    for (const Vertex& v : visible) {
        EXPECT_GE(v.x, 0);
        EXPECT_NEAR(v.u, (v.x + 10) / 20, 1e-6);
    }
}

TEST(ClipRegion, WindingOfTheOutlineDoesNotMatter)
{
    const auto clockwise = ClipRegion::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto anticlockwise = ClipRegion::polygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    const std::vector<Vertex> tri{at(5, 5), at(20, 5), at(5, 20)};
    EXPECT_EQ(clockwise.clip(tri).size(), anticlockwise.clip(tri).size());
    EXPECT_FALSE(anticlockwise.clip(tri).empty());
}

TEST(ClipRegion, TurnedClipCutsAlongItsTurnedEdges)
{
    // A diamond: the square's corner at (9, 1) lies outside it.
    const auto diamond = ClipRegion::polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    const auto visible = diamond.clip({at(0, 0), at(10, 0), at(10, 10), at(0, 10)});
    ASSERT_GE(visible.size(), 4u);
    for (const Vertex& v : visible)
        EXPECT_NEAR(std::abs(v.x - 5) + std::abs(v.y - 5), 5, 1e-4);
}

TEST(ClipRegion, IntersectionsNarrowAndDisjointOnesAreEmpty)
{
    const auto a = ClipRegion::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto b = ClipRegion::polygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    const auto c = ClipRegion::polygon({{20, 20}, {30, 20}, {30, 30}});
    EXPECT_EQ(a.intersected(ClipRegion::unbounded()).corners().size(), 4u);
    const auto ab = a.intersected(b);
    EXPECT_FALSE(ab.isEmpty());
    EXPECT_TRUE(ab.clip({at(1, 1), at(4, 1), at(1, 4)}).empty());
    EXPECT_FALSE(ab.clip({at(6, 6), at(9, 6), at(6, 9)}).empty());
    EXPECT_TRUE(a.intersected(c).isEmpty());
    EXPECT_TRUE(a.intersected(c).clip({at(1, 1), at(4, 1), at(1, 4)}).empty());
}

TEST(ScreenMapping, FitsTheScreenKeepingItsShapeAndCentres)
{
    const ScreenMapping wide({480, 320}, 1280, 640); // wider than 3:2: bars left and right
    EXPECT_DOUBLE_EQ(wide.scale(), 2);
    expectNear(wide.toPixels({0, 0}), {160, 0});
    expectNear(wide.toPoints(1120, 640), {480, 320});
    expectNear(*wide.projection().apply({240, 160}), {640, 320});

    const ScreenMapping tall({1024, 768}, 512, 768); // taller: bars above and below
    EXPECT_DOUBLE_EQ(tall.scale(), 0.5);
    expectNear(tall.toPixels({0, 0}), {0, 192});
    expectNear(tall.toPoints(0, 100), {0, -184}); // on the bar: outside the screen
}
