#pragma once

#include "platform/ui/AffineTransform.h"
#include "platform/ui/Point.h"

#include <array>

namespace platform {

// A 4x4 transform in the platform's row-vector layout (m11..m44), with the
// perspective term m34 that card turns use. Like a view's affine transform it
// applies about the view's centre.
class Transform3D {
public:
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Transform3D identity() { return {}; }
    static Transform3D fromAffine(const AffineTransform& t);
    static Transform3D translation(double x, double y, double z);
    static Transform3D scale(double sx, double sy, double sz);
    // A turn of `radians` about the axis (x, y, z).
    static Transform3D rotation(double radians, double x, double y, double z);
    // The identity with the perspective term set: points further away (negative
    // z) look smaller. -1/500 is the usual choice.
    static Transform3D perspective(double m34);

    double& at(int row, int column) { return m[static_cast<std::size_t>((row - 1) * 4 + (column - 1))]; }
    double at(int row, int column) const { return m[static_cast<std::size_t>((row - 1) * 4 + (column - 1))]; }

    // This transform followed by `next`.
    Transform3D concatenating(const Transform3D& next) const;
    Transform3D rotatedBy(double radians, double x, double y, double z) const
    {
        return rotation(radians, x, y, z).concatenating(*this);
    }
    Transform3D translatedBy(double x, double y, double z) const { return translation(x, y, z).concatenating(*this); }

    bool isIdentity() const { return *this == Transform3D{}; }
    // True when it can be written as an affine transform (no depth, no perspective).
    bool isAffine() const;
    // The affine part (what a view's `transform` reads back).
    AffineTransform affine() const { return {m[0], m[1], m[4], m[5], m[12], m[13]}; }

    // Where a point in the plane z = 0 lands on screen, perspective included.
    Point apply(Point p) const;

    bool operator==(const Transform3D&) const = default;

    // Entry-by-entry blend: good for the small turns and depth moves the screens
    // make; a key-path turn ("transform.rotation.y") animates its angle instead.
    static Transform3D interpolate(const Transform3D& from, const Transform3D& to, double progress);
};

} // namespace platform
