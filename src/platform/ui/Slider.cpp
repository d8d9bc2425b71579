/*
 * Maps a value between two limits to the thumb's place along the bounds and back again. thumbRect
 * and valueAt use the same travel, so a dragged thumb stays under the finger. A drag starts in
 * beginTracking, which records where the thumb was gripped; each move and the lift then go through
 * trackTo, which stores the value with setValue and notes changes. The limit setters clamp the
 * value again.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"

#include "platform/ui/Image.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(Slider)

namespace {

// Room around the thumb that still grabs it.
constexpr double kGrabMargin = 10;

} // namespace

Slider::Slider(const Rect& frame) : Control(frame)
{
    registerProperty<Slider>("minimumValue", [](Slider& s, const nlohmann::json& j) { s.setMinimumValue(static_cast<float>(LayoutValue::number(j))); });
    registerProperty<Slider>("maximumValue", [](Slider& s, const nlohmann::json& j) { s.setMaximumValue(static_cast<float>(LayoutValue::number(j))); });
    // Clamped to the limits in force when applied: 50 under a maximum of 1 is stored as 1, and
    // raising the maximum later does not bring 50 back.
    registerProperty<Slider>("value", [](Slider& s, const nlohmann::json& j) { s.setValue(static_cast<float>(LayoutValue::number(j))); });
    registerProperty<Slider>("continuous", [](Slider& s, const nlohmann::json& j) { s.setContinuous(LayoutValue::boolean(j)); });
    registerProperty<Slider>("thumbImage", [](Slider& s, const nlohmann::json& j) { s.setThumbImage(LayoutValue::image(j)); });
    registerProperty<Slider>("minimumTrackImage", [](Slider& s, const nlohmann::json& j) { s.setMinimumTrackImage(LayoutValue::image(j)); });
    registerProperty<Slider>("maximumTrackImage", [](Slider& s, const nlohmann::json& j) { s.setMaximumTrackImage(LayoutValue::image(j)); });
}

void Slider::setValue(float value) { setValue(value, false); }

void Slider::setValue(float value, bool)
{
    // NaN would pass through the clamp and never equal the stored value.
    if (std::isnan(value))
        return;
    value = std::clamp(value, m_minimum, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    setNeedsDisplay();
}

void Slider::setMinimumValue(float minimum)
{
    if (std::isnan(minimum))
        return;
    m_minimum = minimum;
    // The maximum must rise before the value is clamped again, because std::clamp is undefined
    // when the low bound exceeds the high one. With limits 0 and 1, a minimum of 5 makes both
    // limits and the value 5.
    m_maximum = std::max(m_maximum, minimum);
    setValue(m_value);
    setNeedsDisplay();
}

void Slider::setMaximumValue(float maximum)
{
    if (std::isnan(maximum))
        return;
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    setValue(m_value);
    setNeedsDisplay();
}

std::shared_ptr<const Image> Slider::pictureFor(const Pictures& pictures, ControlState state)
{
    // A missing or null picture for the state falls back to the Normal one; the result is null
    // when that is absent too.
    auto it = pictures.find(state);
    if (it != pictures.end() && it->second)
        return it->second;
    it = pictures.find(ControlStates::Normal);
    return it == pictures.end() ? nullptr : it->second;
}

void Slider::setThumbImage(std::shared_ptr<const Image> image, ControlState state)
{
    m_thumbImages[state] = std::move(image);
    setNeedsDisplay();
}

std::shared_ptr<const Image> Slider::thumbImage(ControlState state) const { return pictureFor(m_thumbImages, state); }

void Slider::setMinimumTrackImage(std::shared_ptr<const Image> image, ControlState state)
{
    m_minimumTrackImages[state] = std::move(image);
    setNeedsDisplay();
}

std::shared_ptr<const Image> Slider::minimumTrackImage(ControlState state) const
{
    return pictureFor(m_minimumTrackImages, state);
}

void Slider::setMaximumTrackImage(std::shared_ptr<const Image> image, ControlState state)
{
    m_maximumTrackImages[state] = std::move(image);
    setNeedsDisplay();
}

std::shared_ptr<const Image> Slider::maximumTrackImage(ControlState state) const
{
    return pictureFor(m_maximumTrackImages, state);
}

Size Slider::thumbSize() const
{
    // No state is passed, so the thumb keeps its size, and with it the travel, when the control's
    // state changes.
    if (auto image = thumbImage())
        return image->size();
    return {kDefaultThumbSize, kDefaultThumbSize};
}

Rect Slider::thumbRect() const
{
    Rect b = bounds();
    Size thumb = thumbSize();
    double travel = std::max(0.0, b.width() - thumb.width);
    double range = static_cast<double>(m_maximum) - m_minimum;
    // With a width of 220 and a thumb of 20, travel is 200, and 0.25 in a range of 0 to 1 puts the
    // left edge 50 points in. Equal limits pin the thumb to the left instead of dividing by zero.
    double fraction = range > 0 ? (static_cast<double>(m_value) - m_minimum) / range : 0;
    return {b.minX() + travel * fraction, b.midY() - thumb.height / 2, thumb.width, thumb.height};
}

float Slider::valueAt(double thumbLeft) const
{
    Rect b = bounds();
    double travel = std::max(0.0, b.width() - thumbSize().width);
    // The inverse of thumbRect: 50 points along a travel of 200 gives 0.25. Without travel the
    // result is the minimum.
    double fraction = travel > 0 ? std::clamp((thumbLeft - b.minX()) / travel, 0.0, 1.0) : 0;
    return static_cast<float>(m_minimum + fraction * (static_cast<double>(m_maximum) - m_minimum));
}

bool Slider::beginTracking(const Touch& touch)
{
    Point at = touch.locationInView(this);
    Rect grab = thumbRect().insetBy(-kGrabMargin, -kGrabMargin);
    if (!grab.contains(at))
        return false;
    // Keeps the thumb from jumping: gripped 8 points in from a left edge at 50, a finger moved to
    // 108 puts that edge at 100.
    m_grabOffset = at.x - thumbRect().minX();
    m_changedWhileTracking = false;
    return true;
}

void Slider::trackTo(const Touch& touch)
{
    float before = m_value;
    setValue(valueAt(touch.locationInView(this).x - m_grabOffset));
    // Compared after clamping, so pushing on past an end sends nothing.
    if (m_value == before)
        return;
    m_changedWhileTracking = true;
    if (m_continuous)
        sendActionsForControlEvents(ControlEvent::ValueChanged);
}

bool Slider::continueTracking(const Touch& touch)
{
    trackTo(touch);
    return true;
}

void Slider::endTracking(const Touch& touch)
{
    trackTo(touch);
    // The flag remembers any change during the drag, so a thumb brought back to its starting value
    // still sends one event.
    if (!m_continuous && m_changedWhileTracking)
        sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void Slider::drawRect(GraphicsContext& context, const Rect& rect)
{
    Rect thumb = thumbRect();
    ControlState now = state();
    auto minimum = minimumTrackImage(now);
    auto maximum = maximumTrackImage(now);
    // The minimum picture's height serves both tracks, even when the maximum has its own picture.
    double height = minimum ? minimum->size().height : 4;
    Rect left{rect.minX(), rect.midY() - height / 2, thumb.midX() - rect.minX(), height};
    Rect right{thumb.midX(), left.minY(), rect.maxX() - thumb.midX(), height};
    if (minimum)
        context.drawImage(*minimum, left);
    else
        context.fillRect(left, Color::rgb(0, 122, 255));
    if (maximum)
        context.drawImage(*maximum, right);
    else
        context.fillRect(right, Color::white(0.8));
    if (auto image = thumbImage(now)) {
        context.drawImage(*image, thumb);
    } else {
        context.fillRect(thumb, Color::white());
        context.strokeRect(thumb, 1, Color::gray());
    }
}

} // namespace platform
