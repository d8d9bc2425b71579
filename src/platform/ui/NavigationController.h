#pragma once

#include "platform/ui/NavigationControllerDelegate.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A stack of screens, the top one shown. Pushing or popping changes the stack
// at once; the life-cycle calls and the delegate follow the platform's order:
//   delegate willShow(new) -> old viewWillDisappear -> new viewWillAppear ->
//   (the slide, when animated) -> old viewDidDisappear -> new viewDidAppear ->
//   delegate didShow(new).
// A new change made while a slide runs first finishes that slide at once.
// Screens are shown only while the navigation controller itself is shown; each
// time it is shown (the first time, and again when a screen presented over it
// goes) its top screen appears and the delegate hears of it too.
class NavigationController : public ViewController {
public:
    explicit NavigationController(std::shared_ptr<ViewController> root);
    ~NavigationController() override;

    void pushViewController(std::shared_ptr<ViewController> screen, bool animated);
    // The popped screen; nothing when only the root is left.
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    // Pops the screens above `screen`; nothing when it is not in the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController& screen, bool animated);
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> screens, bool animated);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    // The top screen, or the screen it presented.
    ViewController* visibleViewController() const;

    NavigationControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(NavigationControllerDelegate* delegate) { m_delegate = delegate; }

    // Holds the shown screen's view, under anything added to view() itself (a
    // top bar stays over every screen).
    View& screenContainer();

    void loadView() override;

    // Whether a slide is under way.
    bool isTransitioning() const { return m_transition != nullptr; }

    static constexpr double kTransitionDuration = 0.35;

protected:
    void forwardAppearanceTransition(bool begin, bool appearing, bool animated) override;

private:
    struct Transition;

    void showTop(std::shared_ptr<ViewController> from, bool animated, bool forward);
    void finishTransition();
    void adopt(ViewController& screen);
    void release(ViewController& screen);

    std::vector<std::shared_ptr<ViewController>> m_stack;
    NavigationControllerDelegate* m_delegate = nullptr;
    std::unique_ptr<Transition> m_transition;
    View* m_container = nullptr;
    std::uint64_t m_transitionSerial = 0;
};

} // namespace platform
