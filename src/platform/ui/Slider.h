#pragma once

#include "platform/ui/Control.h"

#include <map>
#include <memory>

namespace platform {

class Image;

// A thumb moved along a track between a minimum and a maximum value. A value
// set in code is clamped into the range and sends no event (a value-changed
// action may set the value itself without recursing). Dragging the thumb sends
// value-changed as the value moves (at the end only when not continuous), then
// touch-up inside or outside when the finger lifts. The finger must land on the
// thumb, which then keeps its distance to the finger, as on the platform.
class Slider : public Control {
public:
    static constexpr double kDefaultThumbSize = 23;

    explicit Slider(const Rect& frame = {});

    std::string_view className() const override { return "Slider"; }

    float value() const { return m_value; }
    void setValue(float value);
    void setValue(float value, bool animated);
    float minimumValue() const { return m_minimum; }
    // Raises the maximum and the value when they fall below it.
    void setMinimumValue(float minimum);
    float maximumValue() const { return m_maximum; }
    // Lowers the minimum and the value when they lie above it.
    void setMaximumValue(float maximum);
    bool isContinuous() const { return m_continuous; }
    void setContinuous(bool continuous) { m_continuous = continuous; }

    // Pictures per state; a state without its own shows the normal one.
    void setThumbImage(std::shared_ptr<const Image> image, ControlState state = ControlStates::Normal);
    std::shared_ptr<const Image> thumbImage(ControlState state = ControlStates::Normal) const;
    std::shared_ptr<const Image> currentThumbImage() const { return thumbImage(state()); }
    void setMinimumTrackImage(std::shared_ptr<const Image> image, ControlState state = ControlStates::Normal);
    std::shared_ptr<const Image> minimumTrackImage(ControlState state = ControlStates::Normal) const;
    void setMaximumTrackImage(std::shared_ptr<const Image> image, ControlState state = ControlStates::Normal);
    std::shared_ptr<const Image> maximumTrackImage(ControlState state = ControlStates::Normal) const;

    // Where the thumb is drawn, in the slider's coordinates.
    Rect thumbRect() const;

    void drawRect(GraphicsContext& context, const Rect& rect) override;

protected:
    bool beginTracking(const Touch& touch) override;
    bool continueTracking(const Touch& touch) override;
    void endTracking(const Touch& touch) override;

private:
    using Pictures = std::map<ControlState, std::shared_ptr<const Image>>;
    static std::shared_ptr<const Image> pictureFor(const Pictures& pictures, ControlState state);

    Size thumbSize() const;
    float valueAt(double x) const;
    void trackTo(const Touch& touch);

    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
    bool m_continuous = true;
    bool m_changedWhileTracking = false;
    double m_grabOffset = 0;
    Pictures m_thumbImages;
    Pictures m_minimumTrackImages;
    Pictures m_maximumTrackImages;
};

} // namespace platform
