#pragma once

#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/GestureRecognizer.h"

#include <map>

namespace platform {

// Recognises taps: `numberOfTapsRequired` taps in a row (each following the last
// within a short pause), each made with `numberOfTouchesRequired` fingers that
// stay close to where they went down.
class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    int numberOfTapsRequired() const { return m_tapsRequired; }
    void setNumberOfTapsRequired(int taps) { m_tapsRequired = taps < 1 ? 1 : taps; }
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = touches < 1 ? 1 : touches; }

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override;

    // How long it waits for the next tap, how far a finger may wander, and how
    // far from the first tap a later one may land (less than the smallest cell
    // of a board, so taps on two cells never make a double tap).
    static constexpr double kNextTapInterval = 0.35;
    static constexpr double kAllowedMovement = 10;
    static constexpr double kNextTapDistance = 25;

private:
    void fail();

    int m_tapsRequired = 1;
    int m_touchesRequired = 1;
    int m_taps = 0;
    std::size_t m_mostTouches = 0;
    std::map<const Touch*, Point> m_starts;
    Point m_firstTap;
    DelayedCalls m_waiting;
};

} // namespace platform
