/*
 * Keeps a label's text and style and works out where its lines are drawn. Setters ignore an
 * unchanged value and otherwise ask for a redraw; those for text and font also drop the size that
 * textSize() caches. Layout files reach the same setters through the properties registered on
 * construction. sizeThatFits() and drawnLines() both break the text with TextLayout, but only
 * drawnLines() also limits the lines to the label's height.
 */
#include "platform/ui/Label.h"

#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

Label::Label()
{
    setUserInteractionEnabled(false);
    registerLabelProperties();
}

Label::Label(const Rect& frame) : Label()
{
    setFrame(frame);
}

// Each entry converts the JSON value and calls the public setter, so a layout file gets the same
// clamping and redraw as code does.
void Label::registerLabelProperties()
{
    registerProperty<Label>("text", [](Label& l, const nlohmann::json& j) { l.setText(LayoutValue::text(j)); });
    registerProperty<Label>("font", [](Label& l, const nlohmann::json& j) { l.setFont(LayoutValue::font(j)); });
    registerProperty<Label>(
        "textColor", [](Label& l, const nlohmann::json& j) { l.setTextColor(LayoutValue::color(j)); });
    registerProperty<Label>(
        "textAlignment", [](Label& l, const nlohmann::json& j) { l.setTextAlignment(LayoutValue::alignment(j)); });
    registerProperty<Label>(
        "numberOfLines", [](Label& l, const nlohmann::json& j) { l.setNumberOfLines(LayoutValue::integer(j)); });
    registerProperty<Label>("lineBreakMode",
        [](Label& l, const nlohmann::json& j) { l.setLineBreakMode(LayoutValue::lineBreakMode(j)); });
    registerProperty<Label>(
        "shadowColor", [](Label& l, const nlohmann::json& j) { l.setShadowColor(LayoutValue::color(j)); });
    registerProperty<Label>(
        "shadowOffset", [](Label& l, const nlohmann::json& j) { l.setShadowOffset(LayoutValue::point(j)); });
}

void Label::setText(std::string text)
{
    // Compared from this side, GCC 12 at -O3 no longer reports a read of
    // uninitialised memory in a text that a caller it inlines moved in.
    if (m_text == text)
        return;
    m_text.swap(text);
    m_textSize.reset();
    setNeedsDisplay();
}

void Label::setFont(const Font& font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_textSize.reset();
    setNeedsDisplay();
}

void Label::setTextColor(const Color& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines)
{
    // Clamped before the comparison, so -3 on a label already at 0 changes nothing. The count is
    // later cast to std::size_t, where a negative would become a huge limit.
    lines = std::max(lines, 0);
    if (lines == m_numberOfLines)
        return;
    m_numberOfLines = lines;
    setNeedsDisplay();
}

void Label::setLineBreakMode(LineBreakMode mode)
{
    if (mode == m_lineBreakMode)
        return;
    m_lineBreakMode = mode;
    setNeedsDisplay();
}

void Label::setShadowColor(const Color& color)
{
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    setNeedsDisplay();
}

void Label::setShadowOffset(Point offset)
{
    if (offset == m_shadowOffset)
        return;
    m_shadowOffset = offset;
    setNeedsDisplay();
}

Size Label::sizeThatFits(Size size) const
{
    // A negative width is passed on as 0; the height offered is not used.
    const double width = size.width > 0 ? size.width : 0;
    const auto lines = TextLayout::lines(m_text, m_font, width, static_cast<std::size_t>(m_numberOfLines), m_lineBreakMode);
    double widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.width);
    // The total is rounded up, not each line: two lines of 20.4 give 40.8, so 41.
    return {std::ceil(widest), std::ceil(m_font.lineHeight() * static_cast<double>(lines.size()))};
}

Size Label::textSize() const
{
    // Measured on first request; the cache is mutable so that this const method can fill it.
    if (!m_textSize)
        m_textSize = m_font.sizeOf(m_text);
    return *m_textSize;
}

std::vector<Label::DrawnLine> Label::drawnLines() const
{
    const Rect& b = bounds();
    const double lineHeight = m_font.lineHeight();
    std::size_t maxLines = static_cast<std::size_t>(m_numberOfLines);
    // Never more lines than the label's height shows (at least one).
    const auto fitting = static_cast<std::size_t>(std::max(1.0, std::floor(b.size.height / lineHeight)));
    // At height 50 and line height 20, two lines fit: a setting of 0 or 5 becomes 2, and 1 stays
    // 1.
    if (maxLines == 0 || maxLines > fitting)
        maxLines = fitting;
    LineBreakMode mode = m_lineBreakMode;
    auto lines = TextLayout::lines(m_text, m_font, b.size.width, maxLines, mode);
    std::vector<DrawnLine> out;
    // Half the spare height goes above the block: two lines of 20 in a height of 50 start at 5 and
    // 25 from the top. In a label shorter than its one line the offset is negative, so the line
    // overhangs both edges equally.
    double y = b.origin.y + (b.size.height - lineHeight * static_cast<double>(lines.size())) / 2;
    for (auto& line : lines) {
        double x = b.origin.x;
        if (m_alignment == TextAlignment::Center)
            x += (b.size.width - line.width) / 2;
        else if (m_alignment == TextAlignment::Right)
            x += b.size.width - line.width;
        out.push_back({std::move(line.text), {x, y}, line.width});
        y += lineHeight;
    }
    return out;
}

} // namespace platform
