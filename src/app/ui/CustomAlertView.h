#pragma once

#include "app/Resources.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"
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

    // Where the band ends, from the panel's top; the message and the buttons
    // lie below it.
    double bandBottom() const { return (kRimInset + kBandHeight) * scale(); }

    void layoutSubviews() override;

    // The phone's panel: wide enough for a line of a message that a narrower
    // panel would leave one word of on a line of its own.
    static constexpr double kPhonePanelWidth = 330;
    // The least room left between the panel and the window's sides.
    static constexpr double kWindowMargin = 8;
    // The band stands in from the rim this far, and is this tall: room for the
    // heading's accents above it and its descenders below.
    static constexpr double kRimInset = 6;
    static constexpr double kBandHeight = 34;
    // Room between the band and the message, the message and the buttons, and
    // the buttons and the panel's bottom rim.
    static constexpr double kBelowBand = 12;
    static constexpr double kAboveButtons = 14;
    static constexpr double kBelowButtons = 16;
    // The buttons: half their picture's size on the phone, the picture's own on
    // the tablet, so their rounded ends stay smooth; a pair stands this far apart.
    static constexpr double kButtonWidth = 140;
    static constexpr double kButtonHeight = 38;
    static constexpr double kButtonGap = 16;
    // The least room between a button and the panel's sides.
    static constexpr double kButtonInset = 12;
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
    // A picture whose corners keep their size: its middle row and column stretch.
    static std::shared_ptr<const platform::Image> stretchedByItsMiddle(const char* name)
    {
        const auto picture = platform::Image::namedOrStandIn(name);
        const platform::Size size = picture->size();
        return picture->stretchable(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2));
    }

    std::shared_ptr<platform::ImageView> m_backdrop;
    std::shared_ptr<platform::ImageView> m_band;
    std::shared_ptr<platform::Label> m_heading;
};

inline CustomAlertView::CustomAlertView(std::string title, std::string message, platform::AlertViewDelegate* delegate,
    std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : AlertView(std::move(title), std::move(message), delegate, std::move(cancelButtonTitle), std::move(otherButtonTitles)),
      m_backdrop(std::make_shared<platform::ImageView>()),
      m_band(std::make_shared<platform::ImageView>()),
      m_heading(std::make_shared<platform::Label>())
{
    // The panel and its band are pictures stretched by their middle, so the
    // band keeps its height and the rim its width on a panel of any size.
    const double s = scale();
    const auto& box = panel();
    box->setBackgroundColor(platform::Color::clear());
    box->setBorderWidth(0);
    m_backdrop->setImage(stretchedByItsMiddle("dialog-panel.png"));
    m_backdrop->setContentMode(platform::ContentMode::ScaleToFill);
    box->insertSubview(m_backdrop, 0);
    m_band->setImage(stretchedByItsMiddle("dialog-band.png"));
    m_band->setContentMode(platform::ContentMode::ScaleToFill);
    box->insertSubview(m_band, 1);
    m_heading->setFont(platform::Font::boldSystemFont(kHeadingSize * s));
    m_heading->setTextColor(kHeadingColour);
    m_heading->setBackgroundColor(platform::Color::clear());
    m_heading->setTextAlignment(platform::TextAlignment::Center);
    box->addSubview(m_heading);
}

inline void CustomAlertView::layoutSubviews()
{
    AlertView::layoutSubviews();
    m_heading->setText(title().empty() ? Resources::getInstance().textOrEmpty("VURO_dialogTitle") : title());
    const double s = scale();
    const auto& box = panel();
    const platform::Rect laidOut = box->frame();
    const double width = laidOut.size.width;
    m_band->setFrame({kRimInset * s, kRimInset * s, width - 2 * kRimInset * s, kBandHeight * s});
    m_heading->setFrame(m_band->frame());
    // The title and message keep their places relative to each other, moved
    // under the band; the buttons follow them.
    const auto isButton = [this](const std::shared_ptr<platform::View>& part) {
        return std::find(buttons().begin(), buttons().end(), part) != buttons().end();
    };
    double contentTop = -1;
    for (const auto& part : box->subviews()) {
        if (part != m_backdrop && part != m_band && part != m_heading && !isButton(part) && part->frame().size.height > 0)
            contentTop = contentTop < 0 ? part->frame().minY() : std::min(contentTop, part->frame().minY());
    }
    const double shift = contentTop < 0 ? 0 : bandBottom() + kBelowBand * s - contentTop;
    double y = bandBottom() + kBelowBand * s;
    for (const auto& part : box->subviews()) {
        if (part == m_backdrop || part == m_band || part == m_heading || isButton(part) || part->frame().size.height <= 0)
            continue;
        part->setFrame(part->frame().offsetBy(0, shift));
        y = std::max(y, part->frame().maxY());
    }
    y += kAboveButtons * s;
    const int cancel = cancelButtonIndex();
    const double inset = kButtonInset * s;
    const double gap = kButtonGap * s;
    const double buttonHeight = kButtonHeight * s;
    const std::size_t count = buttons().size();
    // A pair side by side in the middle, otherwise one above the other.
    const double pairWidth = std::min(kButtonWidth * s, (width - 2 * inset - gap) / 2);
    const double loneWidth = std::min(kButtonWidth * s, width - 2 * inset);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& button = buttons()[i];
        platform::Rect place;
        if (count == 2) {
            const double left = width / 2 - pairWidth - gap / 2;
            place = {left + static_cast<double>(i) * (pairWidth + gap), y, pairWidth, buttonHeight};
        } else {
            place = {width / 2 - loneWidth / 2, y, loneWidth, buttonHeight};
            if (i + 1 < count)
                y += buttonHeight + gap / 2;
        }
        button->setFrame(place);
        button->setBackgroundColor(platform::Color::clear());
        button->setCornerRadius(0);
        const bool cancels = static_cast<int>(i) == cancel;
        button->setBackgroundImage(platform::Image::namedOrStandIn(cancels ? "button_dialog_cancel.png" : "button_dialog.png"));
    }
    if (count > 0)
        y += buttonHeight;
    const double height = y + kBelowButtons * s;
    box->setFrame({laidOut.origin.x, std::max(0.0, bounds().midY() - height / 2), width, height});
    m_backdrop->setFrame({0, 0, width, height});
}
