#pragma once

#include "platform/ui/AnimationCurve.h"
#include "platform/ui/AnimationValue.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class AnimationGroup;

// One property of one view in motion: from where it was shown to its new value.
struct PropertyAnimation {
    AnimatedProperty property = AnimatedProperty::Center;
    AnimationValue from;
    // Absent: moves towards the model value (a key-path animation without a
    // target value).
    std::optional<AnimationValue> to;
    double begin = 0;
    double duration = 0;
    double repeatCount = 1;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    bool allowsUserInteraction = false;
    // A key-path animation shows its values only while it runs and never
    // touches the model; a block animation shows `from` during its delay.
    bool isLayerAnimation = false;
    std::string key;
    std::shared_ptr<AnimationGroup> group;

    double end() const { return begin + duration * repeatCount; }
    // How far along its curve the animation is at `now`, or nothing before it
    // starts and after it ends.
    std::optional<double> progressAt(double now) const;
};

// Blends two values of the same kind; the first value when the kinds differ.
AnimationValue interpolateAnimationValue(const AnimationValue& from, const AnimationValue& to, double progress);

} // namespace platform
