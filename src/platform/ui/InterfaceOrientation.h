#pragma once

namespace platform {

// The platform's values.
enum class InterfaceOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeRight = 3, LandscapeLeft = 4 };

} // namespace platform
