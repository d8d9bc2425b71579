/*
 * Keeps a title, title colour, picture and background for each control state and shows the title
 * through a child label. Setters write one slot of a per-state array; readers go through lookup(),
 * which tries the state's own slot and then Normal. Pictures are looked up when asked for, but the
 * label holds its own text and colour, so stateDidChange() has to write them again.
 */
#include "platform/ui/Button.h"

#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

Button::Button() : m_titleLabel(std::make_shared<Label>())
{
    m_titleLabel->setFont(Font::boldSystemFont(15));
    m_titleLabel->setTextColor(Color::white());
    m_titleLabel->setTextAlignment(TextAlignment::Center);
    m_titleLabel->setLineBreakMode(LineBreakMode::TruncateMiddle);
    addSubview(m_titleLabel);
    registerButtonProperties();
}

// Delegates first, so the label that layoutSubviews() uses without a check is in place when the
// frame is set.
Button::Button(const Rect& frame) : Button()
{
    setFrame(frame);
}

// Ties JSON keys to the public setters, so values from a layout follow the same rules as values
// from code; `titleFont` alone goes straight to the label, since fonts are not kept per state.
void Button::registerButtonProperties()
{
    registerProperty<Button>("title", [](Button& b, const nlohmann::json& j) { b.setTitle(LayoutValue::text(j)); });
    registerProperty<Button>("titleHighlighted",
        [](Button& b, const nlohmann::json& j) { b.setTitle(LayoutValue::text(j), ControlStates::Highlighted); });
    registerProperty<Button>("titleDisabled",
        [](Button& b, const nlohmann::json& j) { b.setTitle(LayoutValue::text(j), ControlStates::Disabled); });
    registerProperty<Button>("titleSelected",
        [](Button& b, const nlohmann::json& j) { b.setTitle(LayoutValue::text(j), ControlStates::Selected); });
    registerProperty<Button>(
        "titleColor", [](Button& b, const nlohmann::json& j) { b.setTitleColor(LayoutValue::color(j)); });
    registerProperty<Button>("titleColorHighlighted", [](Button& b, const nlohmann::json& j) {
        b.setTitleColor(LayoutValue::color(j), ControlStates::Highlighted);
    });
    registerProperty<Button>(
        "titleFont", [](Button& b, const nlohmann::json& j) { b.titleLabel().setFont(LayoutValue::font(j)); });
    registerProperty<Button>("image", [](Button& b, const nlohmann::json& j) { b.setImage(LayoutValue::image(j)); });
    registerProperty<Button>("imageHighlighted",
        [](Button& b, const nlohmann::json& j) { b.setImage(LayoutValue::image(j), ControlStates::Highlighted); });
    registerProperty<Button>("imageSelected",
        [](Button& b, const nlohmann::json& j) { b.setImage(LayoutValue::image(j), ControlStates::Selected); });
    registerProperty<Button>(
        "backgroundImage", [](Button& b, const nlohmann::json& j) { b.setBackgroundImage(LayoutValue::image(j)); });
    registerProperty<Button>("backgroundImageHighlighted", [](Button& b, const nlohmann::json& j) {
        b.setBackgroundImage(LayoutValue::image(j), ControlStates::Highlighted);
    });
    registerProperty<Button>("backgroundImageSelected", [](Button& b, const nlohmann::json& j) {
        b.setBackgroundImage(LayoutValue::image(j), ControlStates::Selected);
    });
    registerProperty<Button>("backgroundImageDisabled", [](Button& b, const nlohmann::json& j) {
        b.setBackgroundImage(LayoutValue::image(j), ControlStates::Disabled);
    });
    registerProperty<Button>("showsTouchWhenHighlighted",
        [](Button& b, const nlohmann::json& j) { b.setShowsTouchWhenHighlighted(LayoutValue::boolean(j)); });
    registerProperty<Button>("contentHorizontalAlignment", [](Button& b, const nlohmann::json& j) {
        const auto a = LayoutValue::alignment(j);
        // Anything but left or right becomes Center, so Fill can be set only from code.
        b.setContentHorizontalAlignment(a == TextAlignment::Left ? ContentAlignment::Left
                : a == TextAlignment::Right                      ? ContentAlignment::Right
                                                                 : ContentAlignment::Center);
    });
}

void Button::setTitle(std::optional<std::string> title, ControlState state)
{
    // Three bits pick one of eight slots, and higher bits are dropped: state 9 lands in slot 1.
    // nullopt empties the slot, so Normal's title shows again, while an empty string counts as a
    // title and hides it.
    m_titles[state & 7u] = std::move(title);
    refreshTitle();
}

std::optional<std::string> Button::titleForState(ControlState state) const
{
    return lookup(m_titles, state);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state)
{
    m_titleColors[state & 7u] = color;
    refreshTitle();
}

Color Button::titleColorForState(ControlState state) const
{
    return lookup(m_titleColors, state).value_or(Color::white());
}

void Button::setImage(std::shared_ptr<const Image> image, ControlState state)
{
    // Null is stored as an empty slot rather than a null picture, or lookup() would take it for
    // the state's own value and never reach Normal.
    auto next = image ? std::optional(std::move(image)) : std::nullopt;
    auto& slot = m_images[state & 7u];
    if (slot == next)
        return;
    slot = std::move(next);
    setNeedsDisplay();
}

std::shared_ptr<const Image> Button::imageForState(ControlState state) const
{
    return lookup(m_images, state).value_or(nullptr);
}

void Button::setBackgroundImage(std::shared_ptr<const Image> image, ControlState state)
{
    // The same picture again changes nothing on the screen.
    auto next = image ? std::optional(std::move(image)) : std::nullopt;
    auto& slot = m_backgroundImages[state & 7u];
    if (slot == next)
        return;
    slot = std::move(next);
    // Whether a background is present decides the left inset in layoutSubviews().
    setNeedsLayout();
    setNeedsDisplay();
}

std::shared_ptr<const Image> Button::backgroundImageForState(ControlState state) const
{
    return lookup(m_backgroundImages, state).value_or(nullptr);
}

void Button::setShowsTouchWhenHighlighted(bool shows)
{
    if (shows == m_showsTouch)
        return;
    m_showsTouch = shows;
    setNeedsDisplay();
}

void Button::setContentHorizontalAlignment(ContentAlignment alignment)
{
    if (alignment == m_contentAlignment)
        return;
    m_contentAlignment = alignment;
    // Fill falls through to centred text.
    m_titleLabel->setTextAlignment(alignment == ContentAlignment::Left ? TextAlignment::Left
            : alignment == ContentAlignment::Right                     ? TextAlignment::Right
                                                                       : TextAlignment::Center);
    setNeedsLayout();
    setNeedsDisplay();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets)
{
    if (insets == m_titleInsets)
        return;
    m_titleInsets = insets;
    setNeedsLayout();
    setNeedsDisplay();
}

void Button::stateDidChange()
{
    refreshTitle();
}

// No title in either slot becomes empty text. Both values are written on each call, so text set
// directly on the label is lost even when only a colour was set.
void Button::refreshTitle()
{
    m_titleLabel->setText(currentTitle().value_or(std::string()));
    m_titleLabel->setTextColor(titleColorForState(state()));
}

void Button::layoutSubviews()
{
    // The left inset is a quarter of the height but at least 7: a height of 44 gives 11, a height
    // of 20 gives 7.
    const Size size = bounds().size;
    // A title set against the left of a background picture keeps clear of the
    // picture's rim, as a text field's text does.
    const double inset = m_contentAlignment == ContentAlignment::Left && currentBackgroundImage()
        ? std::max(kLeftTitleInset, size.height * 0.25)
        : 0;
    // The inset comes off both sides: 100 wide and 44 high without title insets gives x 11 and
    // width 78. Insets larger than the button give a zero size, not a negative one.
    const EdgeInsets& t = m_titleInsets;
    m_titleLabel->setFrame({inset + t.left, t.top, std::max(0.0, size.width - 2 * inset - t.left - t.right),
        std::max(0.0, size.height - t.top - t.bottom)});
}

// The offered size is ignored. A 60 by 20 title with a 16 by 24 picture needs 76 by 24, as widths
// add up and the taller height wins; a 100 by 30 background then raises that to 100 by 30.
Size Button::sizeThatFits(Size) const
{
    Size size = m_titleLabel->sizeThatFits({0, 0});
    if (auto image = currentImage()) {
        size.width += image->size().width;
        size.height = std::max(size.height, image->size().height);
    }
    if (auto background = currentBackgroundImage()) {
        size.width = std::max(size.width, background->size().width);
        size.height = std::max(size.height, background->size().height);
    }
    return size;
}

} // namespace platform
