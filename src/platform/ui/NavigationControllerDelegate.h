#pragma once

namespace platform {

class NavigationController;
class ViewController;

// Told before and after each screen a navigation controller shows, the first
// (root) screen included.
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShowViewController(NavigationController& navigation, ViewController& screen, bool animated)
    {
        (void)navigation;
        (void)screen;
        (void)animated;
    }
    virtual void didShowViewController(NavigationController& navigation, ViewController& screen, bool animated)
    {
        (void)navigation;
        (void)screen;
        (void)animated;
    }
};

} // namespace platform
