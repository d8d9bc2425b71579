/*
 * Acts as the root of a view tree: it stacks the root screen, presented screens and alerts, tracks
 * which responder has focus, and routes touches. Screens are inserted at the bottom or added on
 * top, and alerts are raised again after each presented screen. Touch input is first sorted by
 * phase into shared Touch objects that last from finger down to finger up, then delivered phase by
 * phase, to gesture recognisers before views. The key window is one pointer shared by all windows.
 */
#include "platform/ui/Window.h"

#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Event.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ViewController.h"

#include <algorithm>

namespace platform {

namespace {

// A second tap counts as part of the same gesture when it lands this close in
// time and place to the end of the first.
constexpr double kMultiTapInterval = 0.35;
constexpr double kMultiTapDistance = 40;

Window*& currentKeyWindow()
{
    static Window* window = nullptr;
    return window;
}

} // namespace

Window::Window(Size screenSize) : View(Rect{0, 0, screenSize.width, screenSize.height}), m_landscape(screenSize)
{
    // The window is its own window, like the views under it. The size passed in is kept as the
    // landscape size, which followOrientationOf() swaps for upright screens.
    m_window = this;
    setBackgroundColor(Color::black());
}

Window::~Window()
{
    if (currentKeyWindow() == this)
        currentKeyWindow() = nullptr;
    // Subviews must not keep a pointer to a window that is going.
    for (auto& child : subviews())
        child->setWindowRecursively(nullptr);
}

Window* Window::keyWindow()
{
    return currentKeyWindow();
}

void Window::makeKeyAndVisible()
{
    currentKeyWindow() = this;
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller)
{
    if (controller == m_root)
        return;
    // The old screen is held here until the function returns, so it outlives its own disappearance
    // callbacks although m_root is already empty.
    auto old = std::move(m_root);
    if (old) {
        old->beginAppearanceTransition(false, false);
        old->view().removeFromSuperview();
        old->endAppearanceTransition();
    }
    m_root = std::move(controller);
    if (!m_root)
        return;
    View& view = m_root->view();
    // The view gets its size before viewWillAppear runs, and goes in at index 0 so that it lies
    // beneath any presented screens and alerts.
    view.setFrame(bounds());
    m_root->beginAppearanceTransition(true, false);
    insertSubview(m_root->rootView(), 0);
    m_root->endAppearanceTransition();
}

void Window::followOrientationOf(const ViewController& screen)
{
    // Upright needs both answers: landscape right refused and portrait accepted. A screen that
    // accepts both, or neither, stays in landscape. A 480 by 320 window turns to 320 by 480.
    const bool upright = !screen.shouldAutorotateToInterfaceOrientation(InterfaceOrientation::LandscapeRight)
        && screen.shouldAutorotateToInterfaceOrientation(InterfaceOrientation::Portrait);
    setScreenSize(upright ? Size{m_landscape.height, m_landscape.width} : m_landscape);
}

void Window::setScreenSize(Size size)
{
    // The old bounds must be read before setFrame(), as they tell which children filled the
    // window. Those are resized with it; a child of any other frame is left as it is.
    const Rect before = bounds();
    if (before.size == size)
        return;
    const Rect after{0, 0, size.width, size.height};
    setFrame(after);
    for (const auto& child : subviews()) {
        if (child->frame() == before)
            child->setFrame(after);
    }
    setNeedsLayout();
}

void Window::addPresented(std::shared_ptr<ViewController> controller)
{
    m_presented.push_back(controller);
    addSubview(controller->rootView());
    restackOverlays();
}

void Window::removePresented(const ViewController& controller)
{
    // Drops only the window's hold on the controller; taking the view out of the tree is left to
    // the dismissing controller.
    std::erase_if(m_presented, [&](const auto& c) { return c.get() == &controller; });
}

void Window::showAlert(std::shared_ptr<AlertView> alert)
{
    if (!alert || std::find(m_alerts.begin(), m_alerts.end(), alert) != m_alerts.end())
        return;
    // Only the newest alert is seen. Showing B over A hides A, and removing B brings A back;
    // removing A while B is up leaves B as it is.
    if (!m_alerts.empty())
        m_alerts.back()->setHidden(true);
    m_alerts.push_back(alert);
    addSubview(alert);
    alert->setFrame(bounds());
}

void Window::removeAlert(const AlertView& alert)
{
    // Visibility must be asked before the erase, which changes which alert is last.
    const bool wasVisible = visibleAlert() == &alert;
    std::erase_if(m_alerts, [&](const auto& a) { return a.get() == &alert; });
    if (wasVisible && !m_alerts.empty())
        m_alerts.back()->setHidden(false);
}

// Raising the alerts from oldest to newest keeps their order among themselves.
void Window::restackOverlays()
{
    // Alerts stay over every presented screen.
    for (auto& alert : m_alerts)
        bringSubviewToFront(*alert);
}

Responder* Window::firstResponder() const
{
    // The plain pointer is used only while its lifetime token holds, so a destroyed responder
    // reads as no focus.
    return m_firstResponderAlive.expired() ? nullptr : m_firstResponder;
}

// Passing null clears the focus. The result is false only when the current responder declines to
// resign, in which case nothing changes.
bool Window::makeFirstResponder(Responder* responder)
{
    Responder* current = firstResponder();
    if (current == responder)
        return true;
    if (current && !current->canResignFirstResponder())
        return false;
    // The new focus is stored before either callback, so a callback that asks firstResponder()
    // gets the new one.
    m_firstResponder = responder;
    m_firstResponderAlive = responder ? responder->lifetime() : std::weak_ptr<const void>();
    if (current)
        current->didResignFirstResponder();
    if (responder)
        responder->didBecomeFirstResponder();
    return true;
}

// Takes focus away from anything inside `view` without asking canResignFirstResponder(). A first
// responder that is not a View is left alone.
void Window::resignFirstResponderWithin(const View& view)
{
    auto* focused = dynamic_cast<View*>(firstResponder());
    if (!focused || !focused->isDescendantOf(view))
        return;
    m_firstResponder = nullptr;
    m_firstResponderAlive.reset();
    focused->didResignFirstResponder();
}

void Window::handleTouches(const std::vector<TouchInput>& inputs)
{
    // Pending layout is done first so that hit testing works on current frames.
    layoutIfNeeded();
    const double now = Animator::now();
    Touches began, moved, ended, cancelled;
    for (const auto& input : inputs) {
        auto found = m_active.find(input.finger);
        if (input.phase == Touch::Phase::Began) {
            if (found != m_active.end()) {
                Log::format("Window: finger %d went down twice; ignored", input.finger);
                continue;
            }
            auto touch = std::make_shared<Touch>();
            touch->m_finger = input.finger;
            touch->m_location = touch->m_previous = input.location;
            touch->m_timestamp = now;
            touch->m_window = this;
            touch->m_phase = Touch::Phase::Began;
            // The view hit at the start is kept, weakly, for the touch's whole life, so later
            // moves go to it even when the finger has left it.
            View* hit = hitTest(input.location);
            if (hit)
                touch->m_view = hit->weak_from_this();
            // Time, place and view must all match. After a single tap ending at 10.00, a touch on
            // the same view at 10.30 and 30 away gets count 2; at 10.40 the gap exceeds 0.35 and
            // the count is 1 again.
            const bool again = m_lastTap.time >= 0 && now - m_lastTap.time <= kMultiTapInterval
                && input.location.distanceTo(m_lastTap.location) <= kMultiTapDistance && m_lastTap.view == hit;
            touch->m_tapCount = again ? m_lastTap.count + 1 : 1;
            // Recognisers are gathered from the hit view up through its ancestors, nearest first,
            // and fixed here: one enabled later does not join a touch already down.
            for (View* v = hit; v; v = v->superview()) {
                for (const auto& recognizer : v->gestureRecognizers()) {
                    if (recognizer->isEnabled())
                        touch->m_recognizers.push_back(recognizer);
                }
            }
            m_active.emplace(input.finger, touch);
            began.push_back(std::move(touch));
            continue;
        }
        if (found == m_active.end()) {
            Log::format("Window: finger %d is not down; ignored", input.finger);
            continue;
        }
        auto& touch = found->second;
        // Saved before the location is overwritten, so handlers can work out how far the finger
        // moved.
        touch->m_previous = touch->m_location;
        // A cancelled touch stays where it last was.
        if (input.phase != Touch::Phase::Cancelled)
            touch->m_location = input.location;
        touch->m_timestamp = now;
        touch->m_phase = input.phase;
        switch (input.phase) {
        case Touch::Phase::Moved:
        case Touch::Phase::Stationary:
            moved.push_back(touch);
            break;
        case Touch::Phase::Ended:
            ended.push_back(touch);
            // The interval for a further tap runs from the lifting of the finger, not from its
            // landing.
            m_lastTap = {input.location, now, touch->m_tapCount, touch->view()};
            break;
        case Touch::Phase::Cancelled:
            cancelled.push_back(touch);
            break;
        // Began was dealt with above and never gets here; the case only completes the switch.
        case Touch::Phase::Began:
            break;
        }
    }

    // Ended and cancelled touches are still in m_active here, so the event lists them along with
    // the fingers that stay down.
    Touches all;
    for (const auto& [finger, touch] : m_active)
        all.push_back(touch);
    const Event event(now, all);
    auto self = shared_from_this(); // a touch handler may let go of the window
    deliver(began, event, &Responder::touchesBegan, &GestureRecognizer::touchesBegan);
    deliver(moved, event, &Responder::touchesMoved, &GestureRecognizer::touchesMoved);
    deliver(ended, event, &Responder::touchesEnded, &GestureRecognizer::touchesEnded);
    deliver(cancelled, event, &Responder::touchesCancelled, &GestureRecognizer::touchesCancelled);

    // Removed only after delivery; from then on the same finger number can start a new touch.
    for (const auto& touch : ended)
        m_active.erase(touch->m_finger);
    for (const auto& touch : cancelled)
        m_active.erase(touch->m_finger);
}

// Delivers one phase; the two member pointers pick the handler, so the four phases share the same
// rules. Recognisers go first because one that takes over can withhold touches from the views in
// the same round.
void Window::deliver(const Touches& touches, const Event& event, Delivery toView, RecognizerDelivery toRecognizer)
{
    if (touches.empty())
        return;
    // Recognisers first, each with its own touches.
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    for (const auto& touch : touches) {
        for (const auto& r : touch->m_recognizers) {
            if (std::find(recognizers.begin(), recognizers.end(), r) == recognizers.end())
                recognizers.push_back(r);
        }
    }
    for (const auto& recognizer : recognizers) {
        Touches mine;
        for (const auto& touch : touches) {
            if (std::find(touch->m_recognizers.begin(), touch->m_recognizers.end(), recognizer)
                != touch->m_recognizers.end())
                mine.push_back(touch);
        }
        // The state is compared across the call to spot the moment of taking over. Possible to
        // Began counts, while Began to a later state does not, so the cancelling happens once per
        // gesture.
        const auto before = recognizer->state();
        (recognizer.get()->*toRecognizer)(mine, event);
        const auto after = recognizer->state();
        const bool tookOver = before == GestureRecognizer::State::Possible
            && (after == GestureRecognizer::State::Recognized || after == GestureRecognizer::State::Began);
        if (tookOver && recognizer->cancelsTouchesInView()) {
            // The gesture is the recogniser's: the view's touches end as cancelled.
            Touches taken = mine;
            // The recogniser may hold fingers that are not in this batch: if two are down and only
            // one moved, the view must lose both.
            for (const auto& touch : recognizer->touches()) {
                if (std::find(taken.begin(), taken.end(), touch) == taken.end())
                    taken.push_back(touch);
            }
            for (const auto& touch : taken) {
                if (!touch->m_deliveredToView)
                    continue;
                // Clearing the flag before the call means a second recogniser taking over cannot
                // cancel the same touch again, and the view pass below leaves the touch out.
                touch->m_deliveredToView = false;
                if (auto view = touch->m_view.lock())
                    view->touchesCancelled({touch}, event);
            }
        }
    }

    // Then the views, the touches of one view together.
    std::vector<std::shared_ptr<View>> views;
    // The views are held by shared_ptr, so one that a handler removes from the tree survives until
    // its own touches are delivered.
    for (const auto& touch : touches) {
        if (!touch->m_deliveredToView)
            continue;
        auto view = touch->m_view.lock();
        if (view && std::find(views.begin(), views.end(), view) == views.end())
            views.push_back(std::move(view));
    }
    for (const auto& view : views) {
        Touches mine;
        for (const auto& touch : touches) {
            if (touch->m_deliveredToView && touch->m_view.lock() == view)
                mine.push_back(touch);
        }
        (view.get()->*toView)(mine, event);
    }

    // A recogniser whose touches have all ended and which is not waiting for more
    // starts afresh.
    for (const auto& recognizer : recognizers) {
        // A recogniser still in Possible is not reset, so one waiting for another tap keeps what
        // it has counted so far.
        const auto state = recognizer->state();
        if (recognizer->numberOfTouches() == 0 && state != GestureRecognizer::State::Possible)
            recognizer->reset();
    }
}

} // namespace platform
