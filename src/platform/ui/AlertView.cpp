/*
 * Builds a panel of labels and buttons, sizes it to its text, and runs the alert from show() to
 * the delegate's last call. Changes to texts or buttons only ask for a new layout; layoutSubviews
 * then measures everything afresh. A press reports the click and joins the path that dismissal by
 * code takes: the will-dismiss call, removal from the window, an optional fade, then the
 * did-dismiss call. m_shown guards that path against running twice, and m_showings tells one
 * showing from the next.
 */
#include "platform/ui/AlertView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The phone's sizes; the tablet's alert is the same alert in proportion to
// its larger screen rather than a phone alert alone in the middle of it.
constexpr double kMargin = 12;
// The buttons keep their picture's proportions (280 x 76) unless a title
// needs more room.
constexpr double kButtonWidth = 125;
constexpr double kButtonHeight = 34;
constexpr double kButtonTitlePadding = 16;
constexpr double kButtonGap = 10;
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
      m_panel(std::make_shared<ImageView>(Image::namedOrStandIn(kPanelPicture))),
      m_titleLabel(std::make_shared<Label>()),
      m_messageLabel(std::make_shared<Label>()),
      m_scale(deviceScale())
{
    // The alert covers the screen so nothing behind it takes a touch.
    setBackgroundColor(Color::white(0, 0.4));
    // A picture takes no touch of its own; the panel's buttons do.
    m_panel->setUserInteractionEnabled(true);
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
    // The cancel title must go in first, since its index is fixed at 0. Without one the index
    // stays -1, which matches no button in rebuildButtons.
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

// New titles go at the end, so indexes handed out earlier stay valid.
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

// Gives -1 when there are no buttons or only the cancel button.
int AlertView::firstOtherButtonIndex() const
{
    const int first = m_cancelButtonIndex == 0 ? 1 : 0;
    return first < numberOfButtons() ? first : -1;
}

// Makes every button anew from m_buttonTitles, so views and titles share the same indexes, which
// layoutSubviews relies on. Button pointers taken from buttons() earlier no longer belong to the
// panel afterwards.
void AlertView::rebuildButtons()
{
    for (auto& button : m_buttons)
        button->removeFromSuperview();
    m_buttons.clear();
    for (int i = 0; i < numberOfButtons(); ++i) {
        auto button = std::make_shared<Button>();
        button->setTitle(m_buttonTitles[static_cast<std::size_t>(i)]);
        button->setTitleColor(Color::white());
        button->setBackgroundImage(
            Image::namedOrStandIn(i == m_cancelButtonIndex ? kCancelButtonPicture : kButtonPicture));
        button->titleLabel().setFont(Font::boldSystemFont(kMessageSize * m_scale));
        // The action captures a plain `this`: the alert owns its buttons, so an owning pointer
        // here would make the alert keep itself alive.
        button->addTarget(static_cast<const void*>(this), "pressButton",
            [this, i](Control&) { pressButtonAtIndex(i); }, ControlEvent::TouchUpInside);
        m_panel->addSubview(button);
        m_buttons.push_back(std::move(button));
    }
    setNeedsLayout();
}

double AlertView::panelWidth() const
{
    // A portrait screen (the upright falling-block table) keeps the panel
    // between the columns down its sides.
    const Rect& b = bounds();
    // Square bounds count as landscape. On the tablet the portrait width is 170 * 2 = 340.
    return (b.size.height > b.size.width ? kPortraitPanelWidth : kPanelWidth) * m_scale;
}

// Stacks title, message and buttons downwards in the panel's own coordinates, with y as the
// running height. The panel's frame comes last because its height is known only then.
void AlertView::layoutSubviews()
{
    const double panelWidth = this->panelWidth();
    const double margin = kMargin * m_scale;
    const double buttonHeight = kButtonHeight * m_scale;
    const double gap = kButtonGap * m_scale;
    const double inner = panelWidth - 2 * margin;
    double y = margin;
    // An empty title takes neither height nor gap. The height of 10000 is there to leave room for
    // as many wrapped lines as the text needs.
    const Size titleSize = m_title.empty() ? Size{} : m_titleLabel->font().sizeOf(m_title, {inner, 10000});
    m_titleLabel->setFrame({margin, y, inner, titleSize.height});
    y += titleSize.height + (m_title.empty() ? 0 : gap);
    const Size messageSize = m_message.empty() ? Size{} : m_messageLabel->font().sizeOf(m_message, {inner, 10000});
    m_messageLabel->setFrame({margin, y, inner, messageSize.height});
    y += messageSize.height + margin;
    std::vector<double> widths;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const double title = m_buttons[i]->titleLabel().font().sizeOf(m_buttonTitles[i], {10000, 10000}).width;
        // At least the standard width, wider for a long title, but never beyond the inner width.
        // On the phone a title 110 wide gives 110 + 32 = 142.
        widths.push_back(std::min(inner, std::max(kButtonWidth * m_scale, title + 2 * kButtonTitlePadding * m_scale)));
    }
    // Two buttons side by side when both fit, otherwise one above the other.
    if (m_buttons.size() == 2 && widths[0] + gap + widths[1] <= inner) {
        // With standard buttons the phone's panel fits exactly: inner is 284 - 24 = 260 and the
        // row is 125 + 10 + 125 = 260, so left is 12, the margin. The portrait panel's inner width
        // of 146 forces stacking.
        const double left = panelWidth / 2 - (widths[0] + gap + widths[1]) / 2;
        m_buttons[0]->setFrame({left, y, widths[0], buttonHeight});
        m_buttons[1]->setFrame({left + widths[0] + gap, y, widths[1], buttonHeight});
        y += buttonHeight + margin;
    } else {
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            m_buttons[i]->setFrame({panelWidth / 2 - widths[i] / 2, y, widths[i], buttonHeight});
            y += buttonHeight + gap;
        }
        // The loop left a gap below the last button; this turns it into the bottom margin.
        y += m_buttons.empty() ? 0 : margin - gap;
    }
    const Rect& b = bounds();
    // Centred, but a panel taller than the screen starts at the top edge so that its title stays
    // in view.
    m_panel->setFrame({b.midX() - panelWidth / 2, std::max(0.0, b.midY() - y / 2), panelWidth, y});
}

void AlertView::show()
{
    if (m_shown)
        return;
    Window* window = Window::keyWindow();
    // The window is given shared ownership, so an alert not held by a shared_ptr can't be shown.
    auto self = std::dynamic_pointer_cast<AlertView>(weak_from_this().lock());
    if (!window || !self) {
        Log::format("AlertView: cannot show \"%s\": no window, or the alert is not shared", m_message.c_str());
        return;
    }
    m_shown = true;
    // Marks this showing, so that a fade still running from an earlier one can tell it is out of
    // date.
    ++m_showings;
    // An earlier animated dismissal may have left alpha at 0.
    setAlpha(1);
    window->showAlert(self);
    setNeedsLayout();
}

void AlertView::dismissWithClickedButtonIndex(int buttonIndex, bool animated)
{
    if (!m_shown)
        return;
    // Holds the alert until this method returns, since the delegate or the window may drop the
    // last other reference.
    auto self = weak_from_this().lock();
    // Cleared before the delegate is called, so a dismissal made from within that call returns at
    // once.
    m_shown = false;
    if (m_delegate)
        m_delegate->alertViewWillDismissWithButtonIndex(*this, buttonIndex);
    Window* w = window();
    if (w)
        w->removeAlert(*this);
    // Holds the alert weakly, so a pending fade doesn't prolong its life. If showing 1 is fading
    // when show() makes it 2, the old finish returns early: the alert stays up and the did-dismiss
    // call for showing 1 is not made.
    auto finish = [this, weak = weak_from_this(), buttonIndex, showing = m_showings] {
        auto alive = weak.lock();
        // Gone, or shown again while fading out: nothing to finish.
        if (!alive || (m_shown && m_showings != showing))
            return;
        removeFromSuperview();
        if (m_delegate)
            m_delegate->alertViewDidDismissWithButtonIndex(*this, buttonIndex);
    };
    // Without a window there is nothing to fade in, so the did-dismiss call comes before this
    // method returns.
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
    // Keeps the alert alive through the click call, which may release it.
    auto self = weak_from_this().lock();
    if (m_delegate)
        m_delegate->alertViewClickedButtonAtIndex(*this, index);
    // If the delegate already dismissed the alert during the click call, m_shown is false and this
    // does nothing, so the dismiss calls aren't repeated.
    dismissWithClickedButtonIndex(index, true);
}

} // namespace platform
