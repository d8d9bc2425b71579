/*
 * Builds an on/off control out of nested views and keeps their frames in step with one flag.
 * Setters only store the new state or picture and ask for layout; layoutSubviews() then derives
 * the track's look, the caption strip's position and the knob's place from it. A finger lifted
 * inside flips the flag through setOn() and reports the change.
 */
#include "platform/ui/Switch.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(Switch)

Switch::Switch(const Rect& frame)
    : Control(Rect{frame.origin, {kWidth, kHeight}}), m_track(std::make_shared<View>()),
      m_labels(std::make_shared<View>()), m_onLabel(std::make_shared<Label>()), m_offLabel(std::make_shared<Label>()),
      m_knob(std::make_shared<ImageView>())
{
    // A pill: the track takes the colour of the state, the labels lie on it,
    // and the round knob stands at the end away from the shown label.
    m_track->setUserInteractionEnabled(false);
    // Clipping hides the part of the caption strip that lies beyond the track.
    m_track->setClipsToBounds(true);
    m_track->setBorderWidth(1);
    m_track->setBorderColor(Color::rgb(28, 34, 40));
    m_onLabel->setText("ON");
    m_offLabel->setText("OFF");
    for (auto* label : {m_onLabel.get(), m_offLabel.get()}) {
        label->setTextAlignment(TextAlignment::Center);
        label->setFont(Font::boldSystemFont(17));
        label->setTextColor(Color::white());
    }
    m_knob->setBackgroundColor(Color::white(0.97));
    m_knob->setBorderWidth(1);
    m_knob->setBorderColor(Color::rgb(70, 70, 78));
    m_labels->addSubview(m_onLabel);
    m_labels->addSubview(m_offLabel);
    // The knob goes in after the strip, so it covers the captions where they overlap.
    m_track->addSubview(m_labels);
    m_track->addSubview(m_knob);
    addSubview(m_track);
    registerProperty<Switch>("on", [](Switch& s, const nlohmann::json& j) { s.setOn(LayoutValue::boolean(j)); });
}

Switch::~Switch() = default;

void Switch::setOn(bool on) { setOn(on, false); }

void Switch::setOn(bool on, bool)
{
    // Setting the same state again costs no layout or redraw.
    if (on == m_on)
        return;
    m_on = on;
    setNeedsLayout();
    setNeedsDisplay();
}

void Switch::setTrackImages(std::shared_ptr<const Image> on, std::shared_ptr<const Image> off)
{
    m_onTrack = std::move(on);
    m_offTrack = std::move(off);
    setNeedsLayout();
}

void Switch::setKnobImage(std::shared_ptr<const Image> knob)
{
    m_knobImage = std::move(knob);
    setNeedsLayout();
}

void Switch::layoutSubviews()
{
    Rect b = bounds();
    double knob = b.height();
    // Each caption reaches from one end of the track to the knob's centre. At 94 by 27 that is 94
    // - 13.5 = 80.5, and two of them make the strip's width of 161.
    double half = b.width() - knob / 2;
    m_track->setFrame({0, 0, b.width(), b.height()});
    if (const auto& picture = m_on ? m_onTrack : m_offTrack) {
        // The picture draws its own rounded ends and rim; the track only keeps
        // the sliding captions inside it.
        m_track->setBackgroundImage(picture);
        m_track->setBackgroundColor(Color::clear());
        m_track->setBorderWidth(0);
        m_track->setCornerRadius(0);
    } else {
        m_track->setBackgroundImage(nullptr);
        m_track->setCornerRadius(b.height() / 2);
        m_track->setBackgroundColor(m_on ? kOnColor : kOffColor);
    }
    // The strip slides: on shows "ON" left of the knob, off shows "OFF" right of it.
    double shift = m_on ? 0 : -(b.width() - knob);
    // Off at 94 by 27 shifts the strip by -67, so the "OFF" label, at 80.5 in the strip, starts at
    // 13.5, the centre of the knob on the left.
    m_labels->setFrame({shift, 0, 2 * b.width() - knob, b.height()});
    m_onLabel->setFrame({0, 0, half, b.height()});
    m_offLabel->setFrame({half, 0, half, b.height()});
    // A height of 27 gives an inset of 2 and a knob 23 across, which stands at x = 69 when on and
    // x = 2 when off.
    const double inset = std::max(2.0, std::round(knob * 0.08));
    const double round = knob - 2 * inset;
    m_knob->setFrame({(m_on ? b.width() - knob : 0) + inset, inset, round, round});
    if (m_knobImage) {
        m_knob->setImage(m_knobImage);
        m_knob->setBackgroundColor(Color::clear());
        m_knob->setBorderWidth(0);
        m_knob->setCornerRadius(0);
    } else {
        m_knob->setCornerRadius(round / 2);
    }
}

void Switch::endTracking(const Touch& touch)
{
    // A finger that slid off before lifting leaves the state alone.
    if (!isTouchInside(touch.locationInView(this)))
        return;
    // Flipped before the event goes out, so an action that reads isOn() gets the new state.
    setOn(!m_on, true);
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

} // namespace platform
