#include "platform/ui/AlertView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The phone's sizes; the tablet's alert is the same alert in proportion to
// its larger screen rather than a phone alert alone in the middle of it.
constexpr double kMargin = 12;
constexpr double kButtonHeight = 44;
constexpr double kButtonGap = 8;
constexpr double kTitleSize = 17;
constexpr double kMessageSize = 15;
constexpr double kTabletScale = 2.0;

double deviceScale() { return Device::isPad() ? kTabletScale : 1.0; }

} // namespace

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
    std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : m_title(std::move(title)),
      m_message(std::move(message)),
      m_delegate(delegate),
      m_panel(std::make_shared<View>()),
      m_titleLabel(std::make_shared<Label>()),
      m_messageLabel(std::make_shared<Label>()),
      m_scale(deviceScale())
{
    // The alert covers the screen so nothing behind it takes a touch.
    setBackgroundColor(Color::white(0, 0.4));
    // Opaque: nothing of the screen behind may read through the message.
    m_panel->setBackgroundColor(Color::rgb(20, 40, 90));
    m_panel->setBorderColor(Color::white());
    m_panel->setBorderWidth(2);
    m_panel->setCornerRadius(8);
    m_titleLabel->setFont(Font::boldSystemFont(kTitleSize * m_scale));
    m_titleLabel->setTextColor(Color::white());
    m_titleLabel->setTextAlignment(TextAlignment::Center);
    m_titleLabel->setNumberOfLines(0);
    m_messageLabel->setFont(Font::systemFont(kMessageSize * m_scale));
    m_messageLabel->setTextColor(Color::white());
    m_messageLabel->setTextAlignment(TextAlignment::Center);
    m_messageLabel->setNumberOfLines(0);
    m_titleLabel->setText(m_title);
    m_messageLabel->setText(m_message);
    addSubview(m_panel);
    m_panel->addSubview(m_titleLabel);
    m_panel->addSubview(m_messageLabel);
    if (cancelButtonTitle) {
        m_cancelButtonIndex = 0;
        m_buttonTitles.push_back(std::move(*cancelButtonTitle));
    }
    for (auto& other : otherButtonTitles)
        m_buttonTitles.push_back(std::move(other));
    rebuildButtons();
}

AlertView::~AlertView() = default;

void AlertView::setTitle(std::string title)
{
    m_title = std::move(title);
    m_titleLabel->setText(m_title);
    setNeedsLayout();
}

void AlertView::setMessage(std::string message)
{
    m_message = std::move(message);
    m_messageLabel->setText(m_message);
    setNeedsLayout();
}

int AlertView::addButtonWithTitle(std::string title)
{
    m_buttonTitles.push_back(std::move(title));
    rebuildButtons();
    return numberOfButtons() - 1;
}

std::string AlertView::buttonTitleAtIndex(int index) const
{
    if (index < 0 || index >= numberOfButtons())
        return {};
    return m_buttonTitles[static_cast<std::size_t>(index)];
}

int AlertView::firstOtherButtonIndex() const
{
    const int first = m_cancelButtonIndex == 0 ? 1 : 0;
    return first < numberOfButtons() ? first : -1;
}

void AlertView::rebuildButtons()
{
    for (auto& button : m_buttons)
        button->removeFromSuperview();
    m_buttons.clear();
    for (int i = 0; i < numberOfButtons(); ++i) {
        auto button = std::make_shared<Button>();
        button->setTitle(m_buttonTitles[static_cast<std::size_t>(i)]);
        button->setBackgroundColor(Color::rgb(60, 90, 150));
        button->setCornerRadius(6 * m_scale);
        button->titleLabel().setFont(Font::boldSystemFont(kMessageSize * m_scale));
        button->addTarget(static_cast<const void*>(this), "pressButton",
            [this, i](Control&) { pressButtonAtIndex(i); }, ControlEvent::TouchUpInside);
        m_panel->addSubview(button);
        m_buttons.push_back(std::move(button));
    }
    setNeedsLayout();
}

void AlertView::layoutSubviews()
{
    const double panelWidth = this->panelWidth();
    const double margin = kMargin * m_scale;
    const double buttonHeight = kButtonHeight * m_scale;
    const double gap = kButtonGap * m_scale;
    const double inner = panelWidth - 2 * margin;
    double y = margin;
    const Size titleSize = m_title.empty() ? Size{} : m_titleLabel->font().sizeOf(m_title, {inner, 10000});
    m_titleLabel->setFrame({margin, y, inner, titleSize.height});
    y += titleSize.height + (m_title.empty() ? 0 : gap);
    const Size messageSize = m_message.empty() ? Size{} : m_messageLabel->font().sizeOf(m_message, {inner, 10000});
    m_messageLabel->setFrame({margin, y, inner, messageSize.height});
    y += messageSize.height + margin;
    // Two buttons side by side, otherwise one above the other.
    if (m_buttons.size() == 2) {
        const double w = (inner - gap) / 2;
        m_buttons[0]->setFrame({margin, y, w, buttonHeight});
        m_buttons[1]->setFrame({margin + w + gap, y, w, buttonHeight});
        y += buttonHeight + margin;
    } else {
        for (auto& button : m_buttons) {
            button->setFrame({margin, y, inner, buttonHeight});
            y += buttonHeight + gap;
        }
        y += m_buttons.empty() ? 0 : margin - gap;
    }
    const Rect& b = bounds();
    m_panel->setFrame({b.midX() - panelWidth / 2, std::max(0.0, b.midY() - y / 2), panelWidth, y});
}

void AlertView::show()
{
    if (m_shown)
        return;
    Window* window = Window::keyWindow();
    auto self = std::dynamic_pointer_cast<AlertView>(weak_from_this().lock());
    if (!window || !self) {
        Log::format("AlertView: cannot show \"%s\": no window, or the alert is not shared", m_message.c_str());
        return;
    }
    m_shown = true;
    ++m_showings;
    setAlpha(1);
    window->showAlert(self);
    setNeedsLayout();
}

void AlertView::dismissWithClickedButtonIndex(int buttonIndex, bool animated)
{
    if (!m_shown)
        return;
    auto self = weak_from_this().lock();
    m_shown = false;
    if (m_delegate)
        m_delegate->alertViewWillDismissWithButtonIndex(*this, buttonIndex);
    Window* w = window();
    if (w)
        w->removeAlert(*this);
    auto finish = [this, weak = weak_from_this(), buttonIndex, showing = m_showings] {
        auto alive = weak.lock();
        // Gone, or shown again while fading out: nothing to finish.
        if (!alive || (m_shown && m_showings != showing))
            return;
        removeFromSuperview();
        if (m_delegate)
            m_delegate->alertViewDidDismissWithButtonIndex(*this, buttonIndex);
    };
    if (!animated || !w) {
        finish();
        return;
    }
    animateWithDuration(kFadeDuration, [this] { setAlpha(0); }, [finish](bool) { finish(); });
}

void AlertView::pressButtonAtIndex(int index)
{
    if (!m_shown || index < 0 || index >= numberOfButtons())
        return;
    auto self = weak_from_this().lock();
    if (m_delegate)
        m_delegate->alertViewClickedButtonAtIndex(*this, index);
    dismissWithClickedButtonIndex(index, true);
}

} // namespace platform
