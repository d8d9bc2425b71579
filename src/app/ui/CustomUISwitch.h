#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/Switch.h"

#include <string_view>

// An on/off switch labelled in the current language: at every layout, and when
// its screen changes the language, its two labels take the texts of "VURO_on"
// and "VURO_off".
class CustomUISwitch : public platform::Switch {
public:
    explicit CustomUISwitch(const platform::Rect& frame = {});

    std::string_view className() const override { return "CustomUISwitch"; }

    void layoutSubviews() override;
    void updateCaptions();
};
