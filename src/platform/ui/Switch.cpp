#include "platform/ui/Switch.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

namespace platform {

VURO_REGISTER_VIEW_CLASS(Switch)

Switch::Switch(const Rect& frame)
    : Control(Rect{frame.origin, {kWidth, kHeight}}), m_track(std::make_shared<View>()),
      m_labels(std::make_shared<View>()), m_onLabel(std::make_shared<Label>()), m_offLabel(std::make_shared<Label>()),
      m_knob(std::make_shared<ImageView>())
{
    m_track->setUserInteractionEnabled(false);
    m_track->setClipsToBounds(true);
    m_track->setCornerRadius(5);
    m_onLabel->setText("ON");
    m_offLabel->setText("OFF");
    for (auto* label : {m_onLabel.get(), m_offLabel.get()}) {
        label->setTextAlignment(TextAlignment::Center);
        label->setFont(Font::boldSystemFont(17));
    }
    m_onLabel->setTextColor(Color::white());
    m_onLabel->setBackgroundColor(Color::rgb(0, 127, 234));
    m_offLabel->setTextColor(Color::gray());
    m_offLabel->setBackgroundColor(Color::white());
    m_knob->setBackgroundColor(Color::white(0.95));
    m_knob->setBorderWidth(1);
    m_knob->setBorderColor(Color::gray());
    m_knob->setCornerRadius(5);
    m_labels->addSubview(m_onLabel);
    m_labels->addSubview(m_offLabel);
    m_track->addSubview(m_labels);
    m_track->addSubview(m_knob);
    addSubview(m_track);
    registerProperty<Switch>("on", [](Switch& s, const nlohmann::json& j) { s.setOn(LayoutValue::boolean(j)); });
}

Switch::~Switch() = default;

void Switch::setOn(bool on) { setOn(on, false); }

void Switch::setOn(bool on, bool)
{
    if (on == m_on)
        return;
    m_on = on;
    setNeedsLayout();
    setNeedsDisplay();
}

void Switch::layoutSubviews()
{
    Rect b = bounds();
    double knob = b.height();
    double half = b.width() - knob / 2;
    m_track->setFrame({0, 0, b.width(), b.height()});
    // The strip slides: on shows "ON" left of the knob, off shows "OFF" right of it.
    double shift = m_on ? 0 : -(b.width() - knob);
    m_labels->setFrame({shift, 0, 2 * b.width() - knob, b.height()});
    m_onLabel->setFrame({0, 0, half, b.height()});
    m_offLabel->setFrame({half, 0, half, b.height()});
    m_knob->setFrame({m_on ? b.width() - knob : 0, 0, knob, knob});
}

void Switch::endTracking(const Touch& touch)
{
    if (!isTouchInside(touch.locationInView(this)))
        return;
    setOn(!m_on, true);
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

} // namespace platform
