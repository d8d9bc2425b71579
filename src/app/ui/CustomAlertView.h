#pragma once

#include "app/Resources.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The dialog view of every dialog the client raises through UIController: the
// platform's alert, made with a title, a message, a delegate and button titles,
// and answered the same way. It wears the client's popup look: the lobby's
// navy panel in its gold rim, a heading in the panel's band, and the dialogs'
// orange and grey buttons (the grey one cancels). Defined here, as the dialog
// presenter of the application's core makes it without the widgets' library.
class CustomAlertView : public platform::AlertView {
public:
    CustomAlertView(std::string title, std::string message, platform::AlertViewDelegate* delegate,
        std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});

    std::string_view className() const override { return "CustomAlertView"; }

    // The heading shown in the panel's band: the dialog's title, or when it has
    // none (as the client's dialogs have) the word for a notice.
    const std::string& heading() const { return m_heading->text(); }

    void layoutSubviews() override;

    // The phone's panel: wide enough for a line of a message that a narrower
    // panel would leave one word of on a line of its own.
    static constexpr double kPhonePanelWidth = 330;
    // The least room left between the panel and the window's sides.
    static constexpr double kWindowMargin = 8;
    // The band's share of the panel's height, as the panel's picture draws it.
    static constexpr double kBandShare = 34.0 / 140.0;
    // How far a pair of buttons stands in from the panel's sides, on the phone.
    static constexpr double kButtonInset = 8;
    static constexpr double kHeadingSize = 17;
    static constexpr platform::Color kHeadingColour = platform::Color::rgb(255, 214, 110);

protected:
    // As wide as the look wants, but inside the window: an upright table's
    // window is narrower than the panel.
    double panelWidth() const override
    {
        const double wanted = kPhonePanelWidth * scale();
        const double room = bounds().size.width - 2 * kWindowMargin * scale();
        return room > 0 ? std::min(wanted, room) : wanted;
    }

private:
    std::shared_ptr<platform::ImageView> m_backdrop;
    std::shared_ptr<platform::Label> m_heading;
};

inline CustomAlertView::CustomAlertView(std::string title, std::string message, platform::AlertViewDelegate* delegate,
    std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : AlertView(std::move(title), std::move(message), delegate, std::move(cancelButtonTitle), std::move(otherButtonTitles)),
      m_backdrop(std::make_shared<platform::ImageView>()),
      m_heading(std::make_shared<platform::Label>())
{
    const auto& box = panel();
    box->setBackgroundColor(platform::Color::clear());
    box->setBorderWidth(0);
    m_backdrop->setImage(platform::Image::namedOrStandIn("panel-lobby.png"));
    m_backdrop->setContentMode(platform::ContentMode::ScaleToFill);
    box->insertSubview(m_backdrop, 0);
    m_heading->setFont(platform::Font::boldSystemFont(kHeadingSize * scale()));
    m_heading->setTextColor(kHeadingColour);
    m_heading->setBackgroundColor(platform::Color::clear());
    m_heading->setTextAlignment(platform::TextAlignment::Center);
    box->addSubview(m_heading);
}

inline void CustomAlertView::layoutSubviews()
{
    AlertView::layoutSubviews();
    m_heading->setText(title().empty() ? Resources::getInstance().textOrEmpty("VURO_dialogTitle") : title());
    const auto& box = panel();
    const platform::Rect laidOut = box->frame();
    // The content stays as the platform laid it out, under the panel's band.
    const double height = laidOut.size.height / (1 - kBandShare);
    const double band = height - laidOut.size.height;
    for (const auto& part : box->subviews()) {
        if (part != m_backdrop && part != m_heading)
            part->setFrame(part->frame().offsetBy(0, band));
    }
    box->setFrame({laidOut.origin.x, std::max(0.0, laidOut.midY() - height / 2), laidOut.size.width, height});
    m_backdrop->setFrame({0, 0, laidOut.size.width, height});
    m_heading->setFrame({0, 0, laidOut.size.width, band + 4 * scale()});
    // The buttons keep clear of the rim: a lone one is half the panel wide,
    // a pair stands in from the edges.
    const int cancel = cancelButtonIndex();
    const double inset = kButtonInset * scale();
    const double middle = laidOut.size.width / 2;
    for (std::size_t i = 0; i < buttons().size(); ++i) {
        const auto& button = buttons()[i];
        platform::Rect place = button->frame();
        if (buttons().size() == 1) {
            place.size.width = laidOut.size.width / 2;
            place.origin.x = middle - place.size.width / 2;
        } else if (buttons().size() == 2) {
            place.size.width -= inset;
            place.origin.x += i == 0 ? inset : 0;
        }
        button->setFrame(place);
        button->setBackgroundColor(platform::Color::clear());
        button->setCornerRadius(0);
        const bool cancels = static_cast<int>(i) == cancel;
        button->setBackgroundImage(platform::Image::namedOrStandIn(cancels ? "button_dialog_cancel.png" : "button_dialog.png"));
    }
}
