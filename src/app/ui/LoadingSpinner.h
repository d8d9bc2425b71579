#pragma once

namespace platform {
class View;
}

// The waiting state of a screen or a popup: a large spinning indicator at the
// centre of a view, over its content, on nothing of its own. Touches are not
// blocked.
class LoadingSpinner {
public:
    static constexpr double kSize = 50;

    // Shows the spinner over `view`, in place of an earlier one.
    static void show(platform::View& view);
    // Removes every spinner of `view`.
    static void hide(platform::View& view);
    static bool isShown(const platform::View& view);
};
