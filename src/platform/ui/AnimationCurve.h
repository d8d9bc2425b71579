#pragma once

namespace platform {

// The platform's timing curves, with its values.
enum class AnimationCurve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3 };

// How far along a curve an animation is after `t` (0..1) of its time.
double animationProgress(AnimationCurve curve, double t);

} // namespace platform
