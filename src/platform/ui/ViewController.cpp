/*
 * Runs a screen's life: its view is built on first use, its appearance callbacks fire in matched
 * pairs, and it can show another screen modally over the window. Anything that asks for the view
 * goes through rootView(), which loads it, ties it to the controller and runs viewDidLoad.
 * Appearance is a small state machine stepped by a begin call and, once the change is complete, an
 * end call. Presenting and dismissing drive two of these machines in opposite directions, one for
 * the modal screen and one for the outermost parent it covers.
 */
#include "platform/ui/ViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace platform {

ViewController::ViewController(std::string interfaceName) : m_interfaceName(std::move(interfaceName)) {}

ViewController::~ViewController()
{
    // The view may since have been given to another controller, so the back pointer is cleared
    // only while it still names this one.
    if (m_view && m_view->m_viewController == this)
        m_view->m_viewController = nullptr;
    if (m_presented)
        m_presented->m_presenting = nullptr;
}

const InterfaceTable& ViewController::baseInterfaceTable()
{
    static const InterfaceTable table = InterfaceTable("ViewController").outlet("view", &ViewController::m_view);
    return table;
}

View& ViewController::view()
{
    return *rootView();
}

const std::shared_ptr<View>& ViewController::rootView()
{
    // m_view is set before viewDidLoad runs, so a call to view() from inside viewDidLoad returns
    // at once instead of loading again.
    if (!m_view) {
        loadView();
        if (!m_view) {
            const Size screen = Device::screenSize();
            setView(std::make_shared<View>(Rect{0, 0, screen.width, screen.height}));
        }
        m_view->m_viewController = this;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::setView(std::shared_ptr<View> view)
{
    if (m_view && m_view->m_viewController == this)
        m_view->m_viewController = nullptr;
    m_view = std::move(view);
    if (m_view)
        m_view->m_viewController = this;
}

void ViewController::loadView()
{
    if (m_interfaceName.empty())
        return;
    auto top = InterfaceLoader::load(m_interfaceName, *this);
    // A file without a "view" outlet gives its first view.
    if (!m_view && !top.empty())
        setView(top.front());
}

void ViewController::didBindOutlet(std::string_view name, const std::shared_ptr<View>& view)
{
    // Held as a weak_ptr, so an outlet does not keep its view alive; binding the same name again
    // replaces the earlier entry.
    m_outlets.insert_or_assign(std::string(name), view);
    if (name == "view" && view)
        view->m_viewController = this;
}

std::shared_ptr<View> ViewController::outletNamed(std::string_view name) const
{
    auto found = m_outlets.find(name);
    return found == m_outlets.end() ? nullptr : found->second.lock();
}

NavigationController* ViewController::navigationController() const
{
    // The search starts at the parent, so a navigation controller asking for itself finds only one
    // that encloses it.
    for (ViewController* p = m_parent; p; p = p->m_parent) {
        if (auto* nav = dynamic_cast<NavigationController*>(p))
            return nav;
    }
    return nullptr;
}

Responder* ViewController::nextResponder() const
{
    if (m_view && m_view->superview())
        return m_view->superview();
    return nullptr;
}

Window* ViewController::responderWindow() const
{
    return m_view ? m_view->window() : nullptr;
}

// A repeated begin in the same direction is dropped, but the opposite one turns a running
// transition round. From Appearing, begin(false) goes to Disappearing and the next end to
// Disappeared, so viewDidAppear never runs for that showing.
void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared)
            return;
        // Loading first puts viewDidLoad ahead of viewWillAppear.
        rootView();
        m_appearance = Appearance::Appearing;
        m_transitionAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Disappeared)
            return;
        m_appearance = Appearance::Disappearing;
        m_transitionAnimated = animated;
        viewWillDisappear(animated);
    }
    forwardAppearanceTransition(true, appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    // The state changes before the callback, so isVisible() is already true inside viewDidAppear.
    // In a settled state this call does nothing.
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_transitionAnimated);
        forwardAppearanceTransition(false, true, m_transitionAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_transitionAnimated);
        forwardAppearanceTransition(false, false, m_transitionAnimated);
    }
}

ViewController& ViewController::fullScreenHost()
{
    ViewController* host = this;
    while (host->m_parent)
        host = host->m_parent;
    return *host;
}

void ViewController::presentModalViewController(std::shared_ptr<ViewController> controller, bool animated)
{
    Window* window = view().window();
    if (!controller || !window) {
        Log::print("ViewController: a screen can only present another while it is on screen");
        return;
    }
    if (m_presented) {
        Log::print("ViewController: already presenting a screen");
        return;
    }
    // m_presented owns the screen while it is up; the pointer back to the presenter is a plain
    // one, which the destructor and the dismissal clear.
    m_presented = controller;
    controller->m_presenting = this;
    ViewController& host = fullScreenHost();
    View& shown = controller->view();
    const Rect screen = window->bounds();
    shown.setFrame(screen);
    controller->beginAppearanceTransition(true, animated);
    host.beginAppearanceTransition(false, animated);
    window->addPresented(controller);
    // The closure owns the presented screen until the slide ends, but holds the host weakly, so a
    // host that has gone is simply skipped.
    auto done = [controller, host = host.weak_from_this()] {
        if (auto h = host.lock())
            h->endAppearanceTransition();
        controller->endAppearanceTransition();
    };
    if (!animated) {
        done();
        return;
    }
    // Slides up from below the screen.
    shown.setCenter({screen.midX(), screen.midY() + screen.size.height});
    // On a 480 by 320 screen the centre starts at y = 160 + 320 = 480 and slides to 160.
    View::animateWithDuration(kModalTransitionDuration, [&] { shown.setCenter(screen.center()); },
        [done](bool) { done(); });
}

void ViewController::dismissModalViewController(bool animated)
{
    if (!m_presented) {
        if (m_presenting)
            m_presenting->dismissModalViewController(animated);
        return;
    }
    // Emptying m_presented before any callback lets a callback present a new screen from here.
    auto controller = std::move(m_presented);
    controller->m_presenting = nullptr;
    ViewController& host = fullScreenHost();
    Window* window = controller->view().window();
    controller->beginAppearanceTransition(false, animated);
    host.beginAppearanceTransition(true, animated);
    // This only takes the screen off the window's list; its view stays in the tree until done()
    // removes it, so it can be seen sliding out.
    if (window)
        window->removePresented(*controller);
    auto done = [controller, host = host.weak_from_this()] {
        controller->view().removeFromSuperview();
        controller->endAppearanceTransition();
        if (auto h = host.lock())
            h->endAppearanceTransition();
    };
    if (!animated || !window) {
        done();
        return;
    }
    View& shown = controller->view();
    const Rect screen = window->bounds();
    View::animateWithDuration(kModalTransitionDuration,
        [&] { shown.setCenter({screen.midX(), screen.midY() + screen.size.height}); }, [done](bool) { done(); });
}

} // namespace platform
