/*
 * Keeps a stack of screens and shows the top one's view inside a container view. The methods that
 * change the stack first finish a running slide, then edit the stack and hand the old top to
 * showTop(). That records a Transition and starts the life-cycle calls; finishTransition()
 * consumes the record and ends them, either at once or when the slide completes. m_transition is
 * non-null just between those two steps. When the controller itself appears or disappears,
 * forwardAppearanceTransition() passes this on to the top screen.
 */
#include "platform/ui/NavigationController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The navigation controller's view: the screens' container at the back, and
// whatever the application adds (a top bar, menu buttons) above every screen.
class NavigationView : public View {
public:
    // The base View is constructed before the member, so bounds() already reflects the frame here.
    explicit NavigationView(const Rect& frame) : View(frame), container(std::make_shared<View>(bounds()))
    {
        addSubview(container);
    }
    std::string_view className() const override { return "NavigationView"; }
    // Keeps the container filling the view when the view is resized.
    void layoutSubviews() override { container->setFrame(bounds()); }

    std::shared_ptr<View> container;
};

} // namespace

// Owns both screens, so a popped one survives until its slide ends even if the caller drops it.
// `from` may be null; `to` is not, as showTop() returns early without a top screen.
struct NavigationController::Transition {
    std::shared_ptr<ViewController> from;
    std::shared_ptr<ViewController> to;
    bool animated = false;
    bool shown = false; // the navigation controller was on screen: life-cycle calls run
    // Lets a slide's completion tell its own transition from a later one.
    std::uint64_t serial = 0;
};

NavigationController::NavigationController(std::shared_ptr<ViewController> root)
{
    if (root) {
        adopt(*root);
        m_stack.push_back(std::move(root));
    }
}

// Screens are shared and may outlive the controller, so their pointer back to it is cleared.
NavigationController::~NavigationController()
{
    for (auto& screen : m_stack)
        release(*screen);
}

void NavigationController::loadView()
{
    const Size screen = Device::screenSize();
    auto root = std::make_shared<NavigationView>(Rect{0, 0, screen.width, screen.height});
    // A plain pointer: the container is owned by the view handed to setView().
    m_container = root->container.get();
    setView(std::move(root));
}

View& NavigationController::screenContainer()
{
    // Called for its effect: m_container is null until loadView() has run.
    view();
    return *m_container;
}

void NavigationController::adopt(ViewController& screen)
{
    screen.setParentViewController(this);
}

void NavigationController::release(ViewController& screen)
{
    // A screen that has meanwhile been given another parent keeps it.
    if (screen.parentViewController() == this)
        screen.setParentViewController(nullptr);
}

ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (!top)
        return nullptr;
    // Follows the whole chain: if the top presented A and A presented B, the result is B.
    while (top->modalViewController())
        top = top->modalViewController();
    return top;
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> screen, bool animated)
{
    if (!screen)
        return;
    // Tested before finishTransition(), so a refused push leaves a running slide alone.
    if (std::find(m_stack.begin(), m_stack.end(), screen) != m_stack.end()) {
        Log::print("NavigationController: a screen cannot be pushed twice");
        return;
    }
    finishTransition();
    auto from = m_stack.empty() ? nullptr : m_stack.back();
    adopt(*screen);
    m_stack.push_back(std::move(screen));
    showTop(std::move(from), animated, true);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated)
{
    if (m_stack.size() < 2)
        return nullptr;
    finishTransition();
    auto popped = m_stack.back();
    m_stack.pop_back();
    // Released after showTop(), so the screen still has its parent while it is told that it will
    // disappear.
    showTop(popped, animated, false);
    release(*popped);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated)
{
    if (m_stack.empty())
        return {};
    return popToViewController(*m_stack.front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const ViewController& screen, bool animated)
{
    auto at = std::find_if(m_stack.begin(), m_stack.end(), [&](const auto& s) { return s.get() == &screen; });
    if (at == m_stack.end() || at + 1 == m_stack.end())
        return {};
    finishTransition();
    // With the stack [A, B, C, D] and `screen` B, popped becomes [C, D] in stack order, the stack
    // becomes [A, B], and the slide goes from D to B.
    std::vector<std::shared_ptr<ViewController>> popped(at + 1, m_stack.end());
    m_stack.erase(at + 1, m_stack.end());
    // Only the screen on top was shown; the ones under it just leave the stack.
    showTop(popped.back(), animated, false);
    for (auto& p : popped)
        release(*p);
    return popped;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> screens, bool animated)
{
    finishTransition();
    auto from = m_stack.empty() ? nullptr : m_stack.back();
    // Releasing comes before adopting: a screen present in both the old and new stacks would
    // otherwise lose its parent.
    for (auto& s : m_stack)
        release(*s);
    m_stack = std::move(screens);
    for (auto& s : m_stack)
        adopt(*s);
    // The same screen stays on top, so its view is left in place and no life-cycle calls are made.
    if (!m_stack.empty() && m_stack.back() == from)
        return;
    showTop(std::move(from), animated, true);
}

// The stack has already changed when this runs, which is why the old top comes in as `from`.
void NavigationController::showTop(std::shared_ptr<ViewController> from, bool animated, bool forward)
{
    auto to = m_stack.empty() ? nullptr : m_stack.back();
    if (!to || !isViewLoaded()) {
        // Not built yet: the top screen is put in place when the view loads.
        if (from && from->isViewLoaded())
            from->view().removeFromSuperview();
        return;
    }
    // A screen that stands upright turns the window before it is laid out.
    if (Window* screenWindow = view().window())
        screenWindow->followOrientationOf(*to);
    // Sized after the orientation step, since turning the window can change the bounds the screen
    // is laid out in.
    View& container = screenContainer();
    container.setFrame(view().bounds());
    View& shown = to->view();
    const Rect area = container.bounds();
    shown.setFrame(area);

    m_transition = std::make_unique<Transition>();
    m_transition->from = from;
    m_transition->to = to;
    m_transition->animated = animated;
    // Fixed at the start, so that the end calls match the begin calls even if visibility changes
    // during the slide.
    m_transition->shown = isVisible();
    m_transition->serial = ++m_transitionSerial;

    if (m_transition->shown) {
        if (m_delegate)
            m_delegate->willShowViewController(*this, *to, animated);
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    container.addSubview(to->rootView());

    // Without animation, without an old screen or while off screen there is nothing to slide, so
    // begin and end run back to back.
    if (!animated || !from || !m_transition->shown) {
        finishTransition();
        return;
    }
    // The new screen slides in from the right on a push, from the left on a pop;
    // the old one slides out the other way.
    const double width = area.size.width;
    const double direction = forward ? 1 : -1;
    // For a push in an area 320 wide, the new centre starts at 160 + 320 = 480 and moves to 160,
    // while the old one moves from 160 to -160.
    shown.setCenter({area.midX() + direction * width, area.midY()});
    View& leaving = from->view();
    const std::uint64_t serial = m_transition->serial;
    View::animateWithDuration(
        kTransitionDuration,
        [&] {
            shown.setCenter(area.center());
            leaving.setCenter({area.midX() - direction * width, area.midY()});
        },
        [this, alive = lifetime(), serial](bool) {
            // The lifetime test comes first because `this` may be gone. The serial stops a late
            // completion: if slide 4 was cut short by slide 5, the completion of 4 finds serial 5
            // and does nothing.
            if (!alive.expired() && m_transition && m_transition->serial == serial)
                finishTransition();
        });
}

void NavigationController::finishTransition()
{
    if (!m_transition)
        return;
    // Moved out before any callback, so a delegate or screen that pushes or pops from one finds no
    // transition to finish twice.
    auto t = std::move(m_transition);
    const Rect area = screenContainer().bounds();
    if (t->from && t->from != t->to && t->from->isViewLoaded()) {
        // Put the old screen back where it belongs for when it returns.
        View& leaving = t->from->view();
        leaving.removeFromSuperview();
        leaving.setCenter(area.center());
    }
    if (t->to->isViewLoaded())
        t->to->view().setCenter(area.center());
    if (t->shown) {
        if (t->from && t->from != t->to)
            t->from->endAppearanceTransition();
        t->to->endAppearanceTransition();
        if (m_delegate)
            m_delegate->didShowViewController(*this, *t->to, t->animated);
    }
}

void NavigationController::forwardAppearanceTransition(bool begin, bool appearing, bool animated)
{
    ViewController* top = topViewController();
    if (!top)
        return;
    if (begin) {
        if (appearing) {
            // A leftover transition is completed first, so its end calls do not mix with the
            // appearance beginning now.
            finishTransition();
            View& container = screenContainer();
            container.setFrame(view().bounds());
            // The top screen may not be in the container yet, for instance when the stack was
            // filled before the view was built.
            if (top->rootView()->superview() != &container) {
                top->view().setFrame(container.bounds());
                container.addSubview(top->rootView());
            }
            if (m_delegate)
                m_delegate->willShowViewController(*this, *top, animated);
        }
        top->beginAppearanceTransition(appearing, animated);
        return;
    }
    top->endAppearanceTransition();
    if (appearing && m_delegate)
        m_delegate->didShowViewController(*this, *top, animated);
}

} // namespace platform
