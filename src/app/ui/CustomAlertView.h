#pragma once

#include "platform/ui/AlertView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The dialog view of every dialog the client raises through UIController: the
// platform's alert, made with a title, a message, a delegate and button titles,
// and answered the same way. It wears the client's popup look: the lobby's
// navy panel in its gold rim, a heading in the panel's band, and the dialogs'
// orange and grey buttons (the grey one cancels).
class CustomAlertView : public platform::AlertView {
public:
    CustomAlertView(std::string title, std::string message, platform::AlertViewDelegate* delegate,
        std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});
    ~CustomAlertView() override;

    std::string_view className() const override { return "CustomAlertView"; }

    // The heading shown in the panel's band: the dialog's title, or when it has
    // none (as the client's dialogs have) the word for a notice.
    const std::string& heading() const;

    void layoutSubviews() override;

    // The phone's panel: wide enough for a line of a message that a narrower
    // panel would leave one word of on a line of its own.
    static constexpr double kPhonePanelWidth = 330;
    // The band's share of the panel's height, as the panel's picture draws it.
    static constexpr double kBandShare = 34.0 / 140.0;
    // How far a pair of buttons stands in from the panel's sides, on the phone.
    static constexpr double kButtonInset = 8;

protected:
    double panelWidth() const override { return kPhonePanelWidth * scale(); }

private:
    std::shared_ptr<platform::ImageView> m_backdrop;
    std::shared_ptr<platform::Label> m_heading;
};
