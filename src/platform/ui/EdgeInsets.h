#pragma once

namespace platform {

// Space kept around a scroll view's content, in points.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    constexpr bool operator==(const EdgeInsets&) const = default;
};

} // namespace platform
