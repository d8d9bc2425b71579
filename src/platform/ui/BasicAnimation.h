#pragma once

#include "platform/ui/AnimationCurve.h"
#include "platform/ui/AnimationValue.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace platform {

// A key-path animation added to a view's layer under a key. Unlike a view
// animation it changes only what is shown, never the model value: while it
// runs, the shown value moves from `fromValue` to `toValue`; afterwards the view
// shows its model value again.
//
// Key paths: "position" (Point), "opacity" (double), "bounds" (Rect),
// "transform" (Transform3D), "transform.rotation.y" and
// "transform.translation.z" (double; applied on top of the model transform, so a
// perspective term set there shows the turn in depth; given Transform3D values
// they move the whole transform, as "transform" does).
struct BasicAnimation {
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    std::string keyPath;
    std::optional<AnimationValue> fromValue; // absent: the value shown now
    std::optional<AnimationValue> toValue;   // absent: the model value
    double duration = 0.25;
    double delay = 0;
    double repeatCount = 1;
    AnimationCurve curve = AnimationCurve::Linear;
    // Told when the animation ends: finished is false when it was removed, or
    // replaced by another animation under the same key, before its end.
    std::function<void(bool finished)> didStop;
};

} // namespace platform
