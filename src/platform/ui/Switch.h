#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"

#include <memory>

namespace platform {

class Image;
class ImageView;
class Label;

// An on/off switch. A tap flips it and sends value-changed, then touch-up
// inside; setOn() in code sends nothing.
//
// Its parts are real subviews, laid out as the platform's were, because a
// screen relabels them: the switch holds a track view, the track holds a plain
// view with the "ON" label at position 0 and the "OFF" label at position 1, and
// the knob picture after it.
class Switch : public Control {
public:
    static constexpr double kWidth = 94;
    static constexpr double kHeight = 27;
    static constexpr Color kOnColor = Color::rgb(62, 160, 64);
    static constexpr Color kOffColor = Color::rgb(108, 108, 118);

    explicit Switch(const Rect& frame = {});
    ~Switch() override;

    std::string_view className() const override { return "Switch"; }

    bool isOn() const { return m_on; }
    void setOn(bool on);
    void setOn(bool on, bool animated);

    Label& onLabel() const { return *m_onLabel; }
    Label& offLabel() const { return *m_offLabel; }

    // Pictures in place of the plain track and knob: a track for each state,
    // stretched to the switch, and the knob's, fitted to its circle.
    void setTrackImages(std::shared_ptr<const Image> on, std::shared_ptr<const Image> off);
    void setKnobImage(std::shared_ptr<const Image> knob);

    void layoutSubviews() override;

protected:
    void endTracking(const Touch& touch) override;

private:
    std::shared_ptr<View> m_track;
    std::shared_ptr<View> m_labels;
    std::shared_ptr<Label> m_onLabel;
    std::shared_ptr<Label> m_offLabel;
    std::shared_ptr<ImageView> m_knob;
    std::shared_ptr<const Image> m_onTrack;
    std::shared_ptr<const Image> m_offTrack;
    std::shared_ptr<const Image> m_knobImage;
    bool m_on = false;
};

} // namespace platform
