#pragma once

namespace platform {
class View;
}

// The waiting state of a screen or a popup: a large spinning indicator at the
// centre of a view, over its content, on a dark rounded backing. Touches are
// not blocked.
class LoadingSpinner {
public:
    static constexpr double kSize = 50;
    static constexpr double kCornerRadius = 10;
    static constexpr double kBackingAlpha = 0.6;

    // Shows the spinner over `view`, in place of an earlier one.
    static void show(platform::View& view);
    // Removes every spinner of `view`.
    static void hide(platform::View& view);
    static bool isShown(const platform::View& view);
};
