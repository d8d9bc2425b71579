#pragma once

namespace platform {

class ScrollView;
class View;

// What a scroll view tells its delegate. Every call has a default that does
// nothing, so a screen overrides only what it listens to.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed: by a drag, a deceleration step, an animated
    // scroll step or a direct set.
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    // The finger lifted; `willDecelerate` tells whether the content keeps moving
    // (a fling, a page snap or a bounce back), in which case the deceleration
    // calls follow.
    virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    // An animated setContentOffset or scrollRectToVisible reached its target.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}

    // The view that zooming scales; none means the scroll view does not zoom.
    virtual View* viewForZoomingInScrollView(ScrollView&) { return nullptr; }
    virtual void scrollViewDidZoom(ScrollView&) {}
    // An animated zoom reached its end scale.
    virtual void scrollViewDidEndZooming(ScrollView&, View* /*view*/, double /*scale*/) {}
};

} // namespace platform
