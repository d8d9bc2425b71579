/*
 * Scrolls and zooms content by moving the origin of the view's bounds. Touches arrive through the
 * tracking methods: a drag follows the finger, and its end picks a resting place that a timed
 * movement then runs to. Animated scrolls and zooms use the same movement, stepped by a repeating
 * run loop timer, and only one runs at a time. Offset changes made here go through
 * moveContentOffset, which tells the delegate. Delegate calls can change insets, start movements
 * or end tracking, so the order of steps around them matters.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Event.h"
#include "platform/ui/ScrollPanRecognizer.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(ScrollView)

namespace {

constexpr double kScrollAnimationDuration = 0.3;
constexpr double kPageSnapDuration = 0.3;
constexpr double kBounceBackDuration = 0.4;
constexpr double kFlingDuration = 0.8;
// A lift faster than this (points per second) counts as a fling.
constexpr double kFlingSpeed = 250;
// How far a fling carries on, as seconds of the speed at the lift.
constexpr double kFlingCarry = 0.35;
// Moves older than this at the lift do not count towards its speed.
constexpr double kVelocityWindow = 0.1;

// If low is above high, low wins, because the outer max is applied last.
double clamp(double value, double low, double high) { return std::max(low, std::min(value, high)); }

} // namespace

ScrollView::ScrollView() : ScrollView(Rect{}) {}

ScrollView::ScrollView(const Rect& frame) : View(frame)
{
    setClipsToBounds(true);
    // This recogniser is what calls the tracking methods; the view's own touch handlers only deal
    // with taps.
    addGestureRecognizer(std::make_shared<ScrollPanRecognizer>());
    registerScrollViewProperties();
}

// Both timers hold a bare `this`, so they are cancelled before the members go.
ScrollView::~ScrollView()
{
    stopMovement();
    if (m_indicatorTimer)
        RunLoop::main().cancel(m_indicatorTimer);
}

// Lets loaded layouts set these properties by name. Sizes, points and insets are JSON arrays, and
// at() throws when an element is missing. The values go through the ordinary setters, with the
// same checks and side effects as calls from code.
void ScrollView::registerScrollViewProperties()
{
    registerProperty<ScrollView>("contentSize", [](ScrollView& v, const nlohmann::json& j) {
        v.setContentSize({j.at(0).get<double>(), j.at(1).get<double>()});
    });
    registerProperty<ScrollView>("contentOffset", [](ScrollView& v, const nlohmann::json& j) {
        v.setContentOffset({j.at(0).get<double>(), j.at(1).get<double>()});
    });
    registerProperty<ScrollView>("contentInset", [](ScrollView& v, const nlohmann::json& j) {
        v.setContentInset({j.at(0).get<double>(), j.at(1).get<double>(), j.at(2).get<double>(), j.at(3).get<double>()});
    });
    registerProperty<ScrollView>("scrollEnabled", [](ScrollView& v, const nlohmann::json& j) { v.setScrollEnabled(j.get<bool>()); });
    registerProperty<ScrollView>("pagingEnabled", [](ScrollView& v, const nlohmann::json& j) { v.setPagingEnabled(j.get<bool>()); });
    registerProperty<ScrollView>("bounces", [](ScrollView& v, const nlohmann::json& j) { v.setBounces(j.get<bool>()); });
    registerProperty<ScrollView>("alwaysBounceVertical", [](ScrollView& v, const nlohmann::json& j) { v.setAlwaysBounceVertical(j.get<bool>()); });
    registerProperty<ScrollView>("alwaysBounceHorizontal", [](ScrollView& v, const nlohmann::json& j) { v.setAlwaysBounceHorizontal(j.get<bool>()); });
    registerProperty<ScrollView>("showsVerticalScrollIndicator", [](ScrollView& v, const nlohmann::json& j) { v.setShowsVerticalScrollIndicator(j.get<bool>()); });
    registerProperty<ScrollView>("showsHorizontalScrollIndicator", [](ScrollView& v, const nlohmann::json& j) { v.setShowsHorizontalScrollIndicator(j.get<bool>()); });
    registerProperty<ScrollView>("scrollsToTop", [](ScrollView& v, const nlohmann::json& j) { v.setScrollsToTop(j.get<bool>()); });
    registerProperty<ScrollView>("minimumZoomScale", [](ScrollView& v, const nlohmann::json& j) { v.setMinimumZoomScale(j.get<double>()); });
    registerProperty<ScrollView>("maximumZoomScale", [](ScrollView& v, const nlohmann::json& j) { v.setMaximumZoomScale(j.get<double>()); });
}

void ScrollView::setContentSize(Size size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    setNeedsDisplay();
    // Runs although the offset is the same, since a new size can change what the offset shows.
    contentOffsetDidChange();
}

// Takes the offset as given, without clamping it to the content, and ends a running movement
// without its end callback.
void ScrollView::setContentOffset(Point offset)
{
    stopMovement();
    moveContentOffset(offset);
}

void ScrollView::setContentOffset(Point offset, bool animated)
{
    // Asking for the current offset takes the direct path, so no timer starts and
    // scrollViewDidEndScrollingAnimation is not called.
    if (!animated || offset == contentOffset()) {
        setContentOffset(offset);
        return;
    }
    startMovement(Movement::Kind::Scrolling, offset, m_zoomScale, kScrollAnimationDuration);
}

// Moves by the least distance that shows the rect. With bounds from y 100 to 300, a rect from 350
// to 400 gives a target of 200.
void ScrollView::scrollRectToVisible(const Rect& rect, bool animated)
{
    Rect visible = bounds();
    Point target = visible.origin;
    if (rect.maxX() > visible.maxX())
        target.x = rect.maxX() - visible.width();
    if (rect.minX() < target.x)
        target.x = rect.minX();
    if (rect.maxY() > visible.maxY())
        target.y = rect.maxY() - visible.height();
    // Tested against the new target, so a rect taller than the view shows its top: one from 350 to
    // 650 first gives 450, then 350.
    if (rect.minY() < target.y)
        target.y = rect.minY();
    setContentOffset(clampedOffset(target), animated);
}

// The delegate hears only of real changes, and it is called last, when the bounds already hold the
// new offset.
void ScrollView::moveContentOffset(Point offset)
{
    if (offset == contentOffset())
        return;
    Rect b = bounds();
    b.origin = offset;
    setBounds(b);
    contentOffsetDidChange();
    if (m_delegate)
        m_delegate->scrollViewDidScroll(*this);
}

void ScrollView::setContentInset(const EdgeInsets& inset)
{
    if (inset == m_contentInset)
        return;
    m_contentInset = inset;
    setNeedsDisplay(); // the scroll indicator's place
    if (m_dragging)
        return; // the end of the drag works out where to settle
    if (m_movement && m_movement->kind == Movement::Kind::Decelerating) {
        // A bounce under way settles inside the new insets instead.
        m_movement->toOffset = clampedOffset(m_movement->toOffset);
        return;
    }
    // Scrolling and zooming movements keep their targets. At rest, the content moves at once if
    // the new insets leave it out of range: when a top inset of 60 goes, an offset of -60 becomes
    // 0.
    if (!m_movement) {
        Point clamped = clampedOffset(contentOffset());
        if (clamped != contentOffset())
            moveContentOffset(clamped);
    }
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows)
{
    if (shows == m_showsVerticalIndicator)
        return;
    m_showsVerticalIndicator = shows;
    setNeedsDisplay();
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows)
{
    if (shows == m_showsHorizontalIndicator)
        return;
    m_showsHorizontalIndicator = shows;
    setNeedsDisplay();
}

// Insets widen the range: a top inset of 60 lets the content rest at y -60.
Point ScrollView::minimumContentOffset() const { return {-m_contentInset.left, -m_contentInset.top}; }

Point ScrollView::maximumContentOffset() const
{
    Point low = minimumContentOffset();
    // Content 1000 high with a bottom inset of 20 in a view 400 high can scroll to 620. Content
    // that fits would give less than the minimum, so the max makes both limits equal and the range
    // never turns inside out.
    return {std::max(low.x, m_contentSize.width + m_contentInset.right - bounds().width()),
        std::max(low.y, m_contentSize.height + m_contentInset.bottom - bounds().height())};
}

Point ScrollView::clampedOffset(Point offset) const
{
    Point low = minimumContentOffset();
    Point high = maximumContentOffset();
    return {clamp(offset.x, low.x, high.x), clamp(offset.y, low.y, high.y)};
}

bool ScrollView::canScrollHorizontally() const
{
    // Always bouncing lets a drag move content that fits; it still settles back, as the limits do
    // not change.
    return m_alwaysBounceHorizontal || maximumContentOffset().x > minimumContentOffset().x;
}

bool ScrollView::canScrollVertically() const
{
    return m_alwaysBounceVertical || maximumContentOffset().y > minimumContentOffset().y;
}

// --- Touches ---------------------------------------------------------------

Point ScrollView::location(const Touch& touch) const { return touch.locationInView(superview()); }

Point ScrollView::trackingTranslation(const Touch& touch) const
{
    return m_tracking ? location(touch) - m_tracking->start : Point{};
}

void ScrollView::trackingBegan(const Touches& touches)
{
    // Only one finger is followed, so a second one landing during tracking is ignored.
    if (m_tracking || touches.empty())
        return;
    const auto& touch = touches.front();
    // A finger on moving content stops it where it is.
    if (m_movement && m_movement->kind != Movement::Kind::Zooming)
        stopMovement();
    // Measured in the superview, because this view's own coordinates shift as its bounds origin
    // scrolls.
    Point at = location(*touch);
    // Later moves are measured from this point and this offset, and the velocity starts at zero.
    m_tracking = Tracking{touch, at, contentOffset(), at, touch->timestamp(), {}};
    pressBegan(*touch);
}

void ScrollView::trackingMoved(const Touches& touches)
{
    if (!m_tracking)
        return;
    // The touch is held weakly; a move that does not include the followed finger changes nothing.
    auto tracked = m_tracking->touch.lock();
    if (!tracked || std::find(touches.begin(), touches.end(), tracked) == touches.end())
        return;
    Point at = location(*tracked);
    double dt = tracked->timestamp() - m_tracking->lastTime;
    // Speed comes from the latest step alone: 20 points in 0.02 s is 1000 points per second. A new
    // place with no time passed has no usable speed and resets it, while a repeat of the same
    // place and time keeps it.
    if (dt > 0)
        m_tracking->velocity = (at - m_tracking->lastLocation) * (1 / dt);
    else if (at != m_tracking->lastLocation)
        m_tracking->velocity = {};
    m_tracking->lastLocation = at;
    m_tracking->lastTime = tracked->timestamp();

    Point translation = at - m_tracking->start;
    if (!m_dragging) {
        // The distance is measured straight, so 3 across and 4 down counts as 5. Until it reaches
        // the threshold, the content stays still and the touch can still be a tap.
        if (!m_scrollEnabled || std::hypot(translation.x, translation.y) < kDragThreshold
            || !shouldBeginDragging(translation))
            return;
        m_dragging = true;
        if (m_delegate)
            m_delegate->scrollViewWillBeginDragging(*this);
        if (!m_tracking) // the delegate may have torn things down
            return;
    }
    // The whole translation is applied to the start offset, so the content keeps to the finger:
    // from offset 100, a finger 30 points up gives 130. An axis that cannot scroll stays at its
    // start.
    Point offset = m_tracking->startOffset;
    if (canScrollHorizontally())
        offset.x -= translation.x;
    if (canScrollVertically())
        offset.y -= translation.y;
    // Without bouncing, a finger that went 50 points past the edge has to come back those 50
    // before the content moves again.
    if (!m_bounces)
        offset = clampedOffset(offset);
    moveContentOffset(offset);
}

void ScrollView::trackingEnded(const Touches& touches)
{
    if (!m_tracking)
        return;
    auto tracked = m_tracking->touch.lock();
    // Another finger lifting leaves the drag alone, but a followed touch that no longer exists
    // still ends it, so tracking cannot get stuck.
    if (tracked && std::find(touches.begin(), touches.end(), tracked) == touches.end())
        return;
    if (m_dragging)
        endDrag();
    // Needed for a touch that never became a drag, since endDrag is skipped then.
    m_tracking.reset();
}

void ScrollView::trackingCancelled(const Touches& touches)
{
    // A cancelled drag ends as a lifted one does.
    trackingEnded(touches);
}

void ScrollView::touchesBegan(const Touches&, const Event&) {}

void ScrollView::touchesMoved(const Touches&, const Event&) {}

void ScrollView::touchesEnded(const Touches& touches, const Event& event)
{
    // A drag took its touch from the views, so whatever ends here is a tap.
    if (touches.empty())
        return;
    auto touch = touches.front();
    // The next responder sees the tap before this view's own tapEnded runs.
    if (m_passesTaps) {
        if (Responder* next = nextResponder())
            next->touchesEnded(touches, event);
    }
    tapEnded(*touch, event);
}

void ScrollView::touchesCancelled(const Touches&, const Event&) {}

// Settles a lifted drag in a fixed order: end of dragging is reported, the resting place is
// chosen, then the movement starts.
void ScrollView::endDrag()
{
    // A finger resting before the lift throws nothing.
    if (m_tracking) {
        auto tracked = m_tracking->touch.lock();
        double now = tracked ? tracked->timestamp() : m_tracking->lastTime;
        // The lift is compared with the last move: a pause of 0.15 s drops the speed, one of 0.05
        // s keeps it.
        if (now - m_tracking->lastTime > kVelocityWindow)
            m_tracking->velocity = {};
    }
    // This first target only answers whether the content will move on, which the delegate is told.
    Point target = decelerationTarget();
    bool willDecelerate = target != contentOffset();
    if (m_delegate)
        m_delegate->scrollViewDidEndDragging(*this, willDecelerate);
    // Cleared only after the callback, so an inset changed in it is just recorded and does not
    // move the content straight away.
    m_dragging = false;
    lingerIndicator();
    // The delegate may have changed the insets (a pull-to-refresh keeps its
    // header in view), so the target is worked out again.
    target = decelerationTarget();
    // Dropped only now, because decelerationTarget reads the velocity and the start offset from
    // it.
    m_tracking.reset();
    // Already at rest, so neither of the deceleration callbacks is sent.
    if (target == contentOffset())
        return;
    if (m_delegate)
        m_delegate->scrollViewWillBeginDecelerating(*this);
    double duration = kFlingDuration;
    // Paging comes first, so a page pulled past the edge also returns in the snap time; otherwise
    // content out of range takes the bounce time and the rest the longer fling time.
    if (m_pagingEnabled)
        duration = kPageSnapDuration;
    else if (clampedOffset(contentOffset()) != contentOffset())
        duration = kBounceBackDuration;
    startMovement(Movement::Kind::Decelerating, target, m_zoomScale, duration);
}

// Picks where the content comes to rest after a lift; the result is within the limits in both
// modes.
Point ScrollView::decelerationTarget() const
{
    Point offset = contentOffset();
    Point velocity = m_tracking ? m_tracking->velocity : Point{};
    if (m_pagingEnabled) {
        Size page = bounds().size;
        Point start = m_tracking ? m_tracking->startOffset : offset;
        // With pages 320 wide and a drag from 320, a lift at 500 rounds to page 2. A lift at 400
        // rounds back to page 1, but at a speed of -600 it goes on to page 2, offset 640. A finger
        // moving left has negative speed and raises the page.
        auto pageTarget = [](double at, double from, double speed, double size) {
            if (size <= 0)
                return at;
            double nearest = std::round(at / size);
            double startPage = std::round(from / size);
            // A quick flick turns one page even when it moved less than half.
            if (nearest == startPage && std::abs(speed) > kFlingSpeed)
                nearest += speed < 0 ? 1 : -1;
            return nearest * size;
        };
        Point target{pageTarget(offset.x, start.x, velocity.x, page.width),
            pageTarget(offset.y, start.y, velocity.y, page.height)};
        // Keeps a flick on an axis with nothing to scroll, or past the last page, from leaving the
        // range.
        return clampedOffset(target);
    }
    Point target = offset;
    // Only content within its limits is thrown; content pulled past an edge goes straight back
    // whatever its speed. A speed of -1000 carries the offset 350 points further before clamping.
    if (clampedOffset(offset) == offset) {
        if (std::abs(velocity.x) > kFlingSpeed && canScrollHorizontally())
            target.x -= velocity.x * kFlingCarry;
        if (std::abs(velocity.y) > kFlingSpeed && canScrollVertically())
            target.y -= velocity.y * kFlingCarry;
    }
    return clampedOffset(target);
}

// --- Movements -------------------------------------------------------------

void ScrollView::startMovement(Movement::Kind kind, Point toOffset, double toScale, double duration)
{
    // A movement that is replaced sends no end callback.
    stopMovement();
    RunLoop& loop = RunLoop::main();
    // The present offset and scale are the start values, so a movement that takes over from
    // another goes on from where the content is.
    m_movement = Movement{kind, contentOffset(), toOffset, m_zoomScale, toScale, loop.clock().now(), duration, 0};
    m_movement->timer = loop.scheduleRepeating(kFrameInterval, [this] { stepMovement(); }, this);
}

void ScrollView::stepMovement()
{
    if (!m_movement)
        return;
    // A copy, because the zoom callback below may stop or replace the movement while this step
    // still needs its values.
    Movement movement = *m_movement;
    // A duration of zero counts as finished on the first step, which also avoids the division.
    double t = movement.duration > 0 ? (RunLoop::main().clock().now() - movement.start) / movement.duration : 1;
    bool done = t >= 1;
    // The last step uses exactly 1, so the content lands on its target however late the timer
    // fires.
    double p = done ? 1 : animationProgress(AnimationCurve::EaseOut, std::max(t, 0.0));
    // The scale goes first, as it also sets the content size that the offset belongs to.
    if (movement.kind == Movement::Kind::Zooming) {
        applyZoomScale(movement.fromScale + (movement.toScale - movement.fromScale) * p);
        if (m_delegate)
            m_delegate->scrollViewDidZoom(*this);
    }
    if (done) {
        RunLoop::main().cancel(movement.timer);
        // Cleared before the last move and the end callback, so a movement the delegate starts
        // from either is not wiped by this one finishing.
        m_movement.reset();
        lingerIndicator();
    }
    moveContentOffset(movement.fromOffset + (movement.toOffset - movement.fromOffset) * p);
    if (!done || !m_delegate)
        return;
    // Each kind reports its end through its own callback, after the content has reached its final
    // offset.
    switch (movement.kind) {
    case Movement::Kind::Decelerating:
        m_delegate->scrollViewDidEndDecelerating(*this);
        break;
    case Movement::Kind::Scrolling:
        m_delegate->scrollViewDidEndScrollingAnimation(*this);
        break;
    case Movement::Kind::Zooming:
        m_delegate->scrollViewDidEndZooming(*this, viewForZooming(), m_zoomScale);
        break;
    }
}

// Leaves the content where the last step put it and tells the delegate nothing; the timer must be
// cancelled before its id is lost with the movement.
void ScrollView::stopMovement()
{
    if (!m_movement)
        return;
    RunLoop::main().cancel(m_movement->timer);
    m_movement.reset();
}

// --- Zooming ---------------------------------------------------------------

View* ScrollView::viewForZooming() const
{
    // The delegate names the view to zoom on each request; with no delegate there is none. The
    // cast is needed because the callback takes a non-const scroll view.
    return m_delegate ? m_delegate->viewForZoomingInScrollView(const_cast<ScrollView&>(*this)) : nullptr;
}

void ScrollView::setMinimumZoomScale(double scale)
{
    // Zero and negative scales are ignored. The current zoom scale is not changed to suit the new
    // limit.
    if (scale > 0)
        m_minimumZoomScale = scale;
}

void ScrollView::setMaximumZoomScale(double scale)
{
    if (scale > 0)
        m_maximumZoomScale = scale;
}

void ScrollView::applyZoomScale(double scale)
{
    m_zoomScale = scale;
    View* view = viewForZooming();
    if (!view)
        return;
    // The zoomed view keeps its top-left corner at the content's origin and the
    // content grows with it.
    Size natural = view->bounds().size;
    // The scale is absolute and the bounds stay unscaled, so repeated calls do not add up.
    view->setTransform(AffineTransform::scale(scale, scale));
    // A transform works about the centre, so the centre has to move: a view of 200 by 100 at scale
    // 2 gets its centre at (200, 100), which puts its corner at (0, 0) and makes the content 400
    // by 200.
    view->setCenter({natural.width * scale / 2, natural.height * scale / 2});
    m_contentSize = natural * scale;
}

// Finds the offset that leaves the same content in the middle. With bounds 400 high at y 100 the
// middle is 300; going from scale 1 to 2 moves it to 600, so the offset becomes 400.
Point ScrollView::offsetKeepingCentre(double fromScale, double toScale) const
{
    Rect b = bounds();
    double ratio = fromScale > 0 ? toScale / fromScale : 1;
    Point centre{b.midX() * ratio, b.midY() * ratio};
    return {centre.x - b.width() / 2, centre.y - b.height() / 2};
}

void ScrollView::setZoomScale(double scale) { setZoomScale(scale, false); }

void ScrollView::setZoomScale(double scale, bool animated)
{
    // If the maximum is below the minimum, the minimum is used for both.
    double target = clamp(scale, m_minimumZoomScale, std::max(m_minimumZoomScale, m_maximumZoomScale));
    // With nothing to zoom, the scale is only stored; no callback is sent and the offset stays.
    if (!viewForZooming()) {
        m_zoomScale = target;
        return;
    }
    // Worked out before applyZoomScale overwrites the old scale it needs.
    Point offset = offsetKeepingCentre(m_zoomScale, target);
    if (animated) {
        startMovement(Movement::Kind::Zooming, offset, target, kScrollAnimationDuration);
        return;
    }
    stopMovement();
    double before = m_zoomScale;
    applyZoomScale(target);
    if (m_delegate && before != target)
        m_delegate->scrollViewDidZoom(*this);
    // Clamped only after the new scale is applied, because the limits depend on the content size
    // it sets.
    moveContentOffset(clampedOffset(offset));
}

// Takes the rect in the zoomed view's unscaled coordinates and does nothing for one without area,
// which would divide by zero.
void ScrollView::zoomToRect(const Rect& rect, bool animated)
{
    View* view = viewForZooming();
    if (!view || rect.width() <= 0 || rect.height() <= 0)
        return;
    Rect b = bounds();
    // The smaller ratio lets the whole rect fit: a rect of 100 by 100 in a view of 320 by 480
    // gives 3.2.
    double scale = std::min(b.width() / rect.width(), b.height() / rect.height());
    scale = clamp(scale, m_minimumZoomScale, std::max(m_minimumZoomScale, m_maximumZoomScale));
    // Puts the rect's middle in the view's middle: at scale 3.2, a middle of x 150 lands at 480,
    // so the offset is 320 in a view 320 wide.
    Point offset{rect.midX() * scale - b.width() / 2, rect.midY() * scale - b.height() / 2};
    // Clamp against the content size the new scale will give.
    Size natural = view->bounds().size;
    Point low = minimumContentOffset();
    // The same limits as maximumContentOffset, which cannot be used here because it still reads
    // the old content size.
    Point high{std::max(low.x, natural.width * scale + m_contentInset.right - b.width()),
        std::max(low.y, natural.height * scale + m_contentInset.bottom - b.height())};
    offset = {clamp(offset.x, low.x, high.x), clamp(offset.y, low.y, high.y)};
    if (animated) {
        startMovement(Movement::Kind::Zooming, offset, scale, kScrollAnimationDuration);
        return;
    }
    stopMovement();
    double before = m_zoomScale;
    applyZoomScale(scale);
    if (m_delegate && before != scale)
        m_delegate->scrollViewDidZoom(*this);
    moveContentOffset(offset);
}

// Gives the bar's place in bounds coordinates, or nothing when it is turned off, the content fits
// or the content has come to rest.
std::optional<Rect> ScrollView::verticalScrollIndicatorFrame() const
{
    Rect b = bounds();
    double content = m_contentSize.height + m_contentInset.top + m_contentInset.bottom;
    if (!m_showsVerticalIndicator || content <= b.height() || b.height() <= 0 || !contentIsMoving())
        return std::nullopt;
    constexpr double kWidth = 3, kMargin = 2, kMinimumLength = 7;
    double track = b.height() - 2 * kMargin;
    // The bar is to its track as the view is to the content: in a view 400 high with 1600 of
    // content, the track is 396 and the bar 99. The minimum keeps it visible for very long
    // content.
    double length = std::max(kMinimumLength, track * b.height() / content);
    double travel = std::max(content - b.height(), 1.0);
    // Goes from 0 at the top limit to 1 at the bottom, and is clamped so that a bounce does not
    // push the bar off its track.
    double progress = clamp((b.origin.y + m_contentInset.top) / travel, 0, 1);
    // Adding the bounds' edges cancels the scrolling, so the bar stays put on screen while the
    // content moves.
    return Rect{b.maxX() - kWidth - kMargin, b.minY() + kMargin + (track - length) * progress, kWidth, length};
}

bool ScrollView::contentIsMoving() const
{
    // The time check keeps the bar shown for a while after the drag or movement has ended.
    return m_dragging || m_movement || RunLoop::main().clock().now() < m_indicatorShownUntil;
}

void ScrollView::lingerIndicator()
{
    RunLoop& loop = RunLoop::main();
    m_indicatorShownUntil = loop.clock().now() + kIndicatorLinger;
    // A new linger replaces the old timer, so an earlier one cannot fire while the bar should
    // still show.
    if (m_indicatorTimer)
        loop.cancel(m_indicatorTimer);
    setNeedsDisplay();
    m_indicatorTimer = loop.schedule(kIndicatorLinger, [this] {
        // Cleared first, so that neither the destructor nor a later linger cancels a timer that
        // has already fired; the redraw then leaves the bar out if nothing moves.
        m_indicatorTimer = 0;
        setNeedsDisplay();
    }, this);
}

} // namespace platform
