#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Transform3D.h"

#include <variant>

namespace platform {

// A value an animation moves between: an opacity or angle, a position, bounds,
// or a transform.
using AnimationValue = std::variant<double, Point, Rect, Transform3D>;

// What an animation moves. The first four are a view's own properties; the
// last two exist only as key paths of a layer animation.
enum class AnimatedProperty { Center, Bounds, Alpha, Transform, RotationY, TranslationZ };

} // namespace platform
