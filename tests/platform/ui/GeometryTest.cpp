/*
 * Checks the arithmetic of rectangles, flat transforms and 3D transforms on values small enough to
 * work out by hand. Results that pass through sines, cosines or an inverse are compared with a
 * tolerance or by bounds.
 */
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Transform3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

TEST(GeometryTest, FrameOfAQuarterTurnedRectIsItsBoundingBox)
{
    // A 160 x 24 slider turned by -pi/2 about its centre reads 24 x 160.
    const Rect local{-80, -12, 160, 24};
    const Rect turned = local.applying(AffineTransform::rotation(-std::numbers::pi / 2));
    EXPECT_NEAR(turned.width(), 24, 1e-9);
    EXPECT_NEAR(turned.height(), 160, 1e-9);
    EXPECT_NEAR(turned.midX(), 0, 1e-9);
}

TEST(GeometryTest, ContainsCountsTheNearEdgesOnlyAndInclusiveCountsBoth)
{
    const Rect r{10, 10, 20, 20};
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_FALSE(r.contains({30, 20}));
    // The far corner (30, 30) counts here, while contains() stops short of 30 on both axes.
    EXPECT_TRUE(r.containsInclusive({30, 30}));
    EXPECT_FALSE(r.containsInclusive({30.5, 30}));
    // A negative size covers the same area.
    EXPECT_TRUE((Rect{30, 30, -20, -20}).contains({15, 15}));
}

TEST(GeometryTest, TransformsConcatenateInOrderAndInvert)
{
    const auto t = AffineTransform::scale(2, 2).concatenating(AffineTransform::translation(5, 0));
    // The scale comes first: (1, 1) becomes (2, 2), then moves to (7, 2). The other order would
    // give (12, 2).
    EXPECT_EQ(t.apply(Point{1, 1}), (Point{7, 2}));
    const Point back = t.inverted().apply(Point{7, 2});
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    // A scale of 0 has no inverse, and the identity is returned in its place.
    EXPECT_TRUE(AffineTransform::scale(0, 1).inverted().isIdentity());
}

TEST(GeometryTest, InterpolationTurnsThroughTheAngleInsteadOfShrinking)
{
    const auto from = AffineTransform::identity();
    const auto to = AffineTransform::rotation(std::numbers::pi / 2).scaledBy(2, 2);
    // Angle and scale are blended apart, giving 45 degrees and 1.5. Averaging the matrix entries
    // would give a scale of about 1.12.
    const auto half = AffineTransform::interpolate(from, to, 0.5).decompose();
    EXPECT_NEAR(half.rotation, std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(half.scaleX, 1.5, 1e-9);
    EXPECT_NEAR(half.scaleY, 1.5, 1e-9);
}

TEST(GeometryTest, PerspectiveTurnAboutTheVerticalAxisNarrowsAndSkewsTheCard)
{
    const auto t = Transform3D::rotation(std::numbers::pi / 3, 0, 1, 0).concatenating(Transform3D::perspective(-0.001));
    const Point left = t.apply({-30, -40});
    const Point right = t.apply({30, -40});
    // Half as wide seen from the front, and the edge turned towards us looks taller.
    EXPECT_LT(right.x - left.x, 40);
    // The card is 60 wide and cos 60° is 0.5, so about 30 is expected, with perspective shifting
    // it slightly.
    EXPECT_GT(right.x - left.x, 20);
    EXPECT_NE(std::fabs(left.y), std::fabs(right.y));
    EXPECT_FALSE(t.isAffine());
    EXPECT_TRUE(Transform3D::fromAffine(AffineTransform::scale(1.2, 1.2)).isAffine());
}

} // namespace
