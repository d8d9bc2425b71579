#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

class View;

// The views marked for display or layout (View::setNeedsDisplay(),
// setNeedsLayout()) since the renderer last asked, for a renderer that lays
// out and draws only them again. Main thread only.
class ViewMarks {
public:
    // More marked views than this are not followed one by one.
    static constexpr std::size_t most = 16;

    static void mark(View& view);
    // A view that goes is no longer marked.
    static void forget(View& view);
    // The views marked since the last call, in the order they were first
    // marked; nothing when more than `most` were.
    static std::optional<std::vector<View*>> take();
};

} // namespace platform
