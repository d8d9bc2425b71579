#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/View.h"

#include <optional>

namespace platform {

class ScrollViewDelegate;

// A view whose bounds origin (the content offset) moves under the finger over
// content larger than itself, with insets, paging, bounce, deceleration and
// zooming of one content view.
//
// A drag starts once the finger has moved 10 points from where it landed, and
// from then on the content follows the finger point for point, also past the
// edges when the view bounces (no rubber-band damping, so a pull of 80 points
// reads as an offset of -80). Lifting the finger snaps to a page, bounces back
// inside the edges or, after a fling, glides on; those movements and animated
// scrolls and zooms advance in frames on the main loop's clock, telling the
// delegate at each step.
class ScrollView : public View {
public:
    static constexpr double kDragThreshold = 10;
    static constexpr double kFrameInterval = 1.0 / 60;
    // The indicator shows only while the content moves under a drag, a glide
    // or an animated scroll or zoom, and for this long after it stops.
    static constexpr double kIndicatorLinger = 0.5;

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    std::string_view className() const override { return "ScrollView"; }

    ScrollViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    Size contentSize() const { return m_contentSize; }
    void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    // Sets the offset as given (a program may place it past the edges) and
    // tells the delegate. Stops a deceleration or scroll animation under way.
    void setContentOffset(Point offset);
    // Animated: the offset moves there over 0.3 s, the delegate hears each step
    // and then scrollViewDidEndScrollingAnimation.
    void setContentOffset(Point offset, bool animated);
    // Scrolls the least distance that shows `rect` (content coordinates).
    void scrollRectToVisible(const Rect& rect, bool animated);

    const EdgeInsets& contentInset() const { return m_contentInset; }
    // Outside a drag, an offset that the new insets leave out of range is
    // brought back inside at once (inside an animation block the movement shows).
    void setContentInset(const EdgeInsets& inset);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    bool showsVerticalScrollIndicator() const { return m_showsVerticalIndicator; }
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const { return m_showsHorizontalIndicator; }
    void setShowsHorizontalScrollIndicator(bool shows);
    bool scrollsToTop() const { return m_scrollsToTop; }
    void setScrollsToTop(bool scrolls) { m_scrollsToTop = scrolls; }

    // A touch that ends without having become a drag is first handed to the
    // next responder (the view behind the scroll view sees the tap), then
    // handled here as usual. Off by default, as on the platform.
    bool passesTapsToNextResponder() const { return m_passesTaps; }
    void setPassesTapsToNextResponder(bool passes) { m_passesTaps = passes; }

    bool isTracking() const { return m_tracking.has_value(); }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_movement && m_movement->kind == Movement::Kind::Decelerating; }
    bool isZooming() const { return m_movement && m_movement->kind == Movement::Kind::Zooming; }
    // Scrolling, zooming or slowing down by itself: what it shows is still moving.
    bool isMovingContent() const { return m_movement.has_value(); }

    // The offsets that keep the content inside the view with its insets.
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    double minimumZoomScale() const { return m_minimumZoomScale; }
    void setMinimumZoomScale(double scale);
    double maximumZoomScale() const { return m_maximumZoomScale; }
    void setMaximumZoomScale(double scale);
    double zoomScale() const { return m_zoomScale; }
    // Clamped to the minimum and maximum; keeps the point at the middle of the
    // view where it is. Without a view to zoom only the number changes.
    void setZoomScale(double scale);
    void setZoomScale(double scale, bool animated);
    // Zooms so that `rect` (in the zoomed view's own coordinates) fills the view
    // as far as the scale limits allow, centred on the rect's centre.
    void zoomToRect(const Rect& rect, bool animated);
    View* viewForZooming() const;

    // Where the renderer draws the vertical indicator, in this view's
    // coordinates; none when hidden, when the content fits or while it rests.
    std::optional<Rect> verticalScrollIndicatorFrame() const;

    // Touches that reach the scroll view as a responder (landed on it, or
    // passed on by a subview that does not handle them). A drag is tracked by
    // the scroll view's own recogniser; what arrives here at the end is a tap.
    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void touchesCancelled(const Touches& touches, const Event& event) override;

protected:
    // Every change of the content offset ends here; subclasses lay out what
    // became visible (the table places its rows).
    virtual void contentOffsetDidChange() {}
    // A finger landed inside the scroll view (the first of a press).
    virtual void pressBegan(const Touch&) {}
    // Touches of a press that has not become a drag; a table uses it to select.
    virtual void tapEnded(const Touch&, const Event&) {}
    // Whether a press should stop being a possible drag (a table's row swipe).
    virtual bool shouldBeginDragging(Point /*translation*/) const { return true; }
    // The finger point from where the press began, in the superview's coordinates.
    Point trackingTranslation(const Touch& touch) const;

private:
    friend class ScrollPanRecognizer;

    struct Tracking {
        std::weak_ptr<Touch> touch;
        Point start;          // where the finger landed, superview coordinates
        Point startOffset;    // the content offset then
        Point lastLocation;
        double lastTime = 0;
        Point velocity;       // points per second, finger direction
    };
    struct Movement {
        enum class Kind { Decelerating, Scrolling, Zooming } kind;
        Point fromOffset, toOffset;
        double fromScale = 1, toScale = 1;
        double start = 0;
        double duration = 0;
        RunLoop::TimerId timer = 0;
    };

    void registerScrollViewProperties();
    void trackingBegan(const Touches& touches);
    void trackingMoved(const Touches& touches);
    void trackingEnded(const Touches& touches);
    void trackingCancelled(const Touches& touches);
    Point location(const Touch& touch) const;
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    Point clampedOffset(Point offset) const;
    void moveContentOffset(Point offset);
    void endDrag();
    Point decelerationTarget() const;
    void startMovement(Movement::Kind kind, Point toOffset, double toScale, double duration);
    void stepMovement();
    void stopMovement();
    void applyZoomScale(double scale);
    Point offsetKeepingCentre(double fromScale, double toScale) const;
    bool contentIsMoving() const;
    void lingerIndicator();

    ScrollViewDelegate* m_delegate = nullptr;
    Size m_contentSize;
    EdgeInsets m_contentInset;
    bool m_scrollEnabled = true;
    bool m_pagingEnabled = false;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_showsVerticalIndicator = true;
    bool m_showsHorizontalIndicator = true;
    bool m_scrollsToTop = true;
    bool m_passesTaps = false;
    bool m_dragging = false;
    double m_minimumZoomScale = 1;
    double m_maximumZoomScale = 1;
    double m_zoomScale = 1;
    std::optional<Tracking> m_tracking;
    std::optional<Movement> m_movement;
    double m_indicatorShownUntil = 0;
    RunLoop::TimerId m_indicatorTimer = 0;
};

} // namespace platform
