#pragma once

#include "platform/ui/GestureRecognizer.h"

#include <cstdint>

namespace platform {

// Recognises a quick straight stroke in one of the allowed directions.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    // The platform's values; combine them to allow several.
    enum Direction : std::uint32_t { Right = 1u << 0, Left = 1u << 1, Up = 1u << 2, Down = 1u << 3 };

    using GestureRecognizer::GestureRecognizer;

    std::uint32_t direction() const { return m_direction; }
    void setDirection(std::uint32_t direction) { m_direction = direction; }
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = touches < 1 ? 1 : touches; }
    // The direction of the recognised stroke.
    Direction recognizedDirection() const { return m_recognized; }

    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void reset() override;

    static constexpr double kMinimumDistance = 50;
    static constexpr double kMaximumDuration = 0.5;

private:
    std::uint32_t m_direction = Right;
    int m_touchesRequired = 1;
    Direction m_recognized = Right;
    Point m_start;
    double m_startTime = 0;
};

} // namespace platform
