/*
 * Shows wrapped text in a scrolling view and edits it while the view is first responder. Typing
 * and deleting go through change(), which asks the delegate, edits the text and reports back;
 * setText() skips the delegate. Both paths end in textDidChange(), which marks the wrapped lines
 * stale and lays out again. Layout and drawing both read lines(), which wraps again only when the
 * text, the font or the width has changed. m_editing, set and cleared by the responder callbacks,
 * decides whether typing has any effect.
 */
#include "platform/ui/TextView.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/LayoutValue.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextViewDelegate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

VURO_REGISTER_VIEW_CLASS(TextView)

TextView::TextView(const Rect& frame) : ScrollView(frame)
{
    setBackgroundColor(Color::white());
    registerProperty<TextView>("text", [](TextView& v, const nlohmann::json& j) { v.setText(LayoutValue::text(j)); });
    registerProperty<TextView>("font", [](TextView& v, const nlohmann::json& j) { v.setFont(LayoutValue::font(j)); });
    registerProperty<TextView>("textColor", [](TextView& v, const nlohmann::json& j) { v.setTextColor(LayoutValue::color(j)); });
    registerProperty<TextView>("textAlignment", [](TextView& v, const nlohmann::json& j) { v.setTextAlignment(LayoutValue::alignment(j)); });
    registerProperty<TextView>("editable", [](TextView& v, const nlohmann::json& j) { v.setEditable(LayoutValue::boolean(j)); });
    registerProperty<TextView>("detectsLinks", [](TextView& v, const nlohmann::json& j) {
        // True replaces the whole set of detectors with links alone; false clears it.
        v.setDataDetectorTypes(LayoutValue::boolean(j) ? DetectLinks : DetectNone);
    });
}

TextView::~TextView() = default;

void TextView::setText(std::string_view text)
{
    m_text.setText(text);
    textDidChange();
}

void TextView::textDidChange()
{
    // The width may be unchanged, so lines() needs this flag to know that its kept lines are
    // stale.
    m_wrapDue = true;
    setNeedsLayout();
    setNeedsDisplay();
    // Run at once, so the content size already fits the new text when the setter returns or the
    // delegate is told.
    layoutSubviews();
}

void TextView::setFont(const Font& font)
{
    if (font == m_font)
        return;
    m_font = font;
    textDidChange();
}

void TextView::setTextColor(const Color& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    // Alignment only shifts each line's x in drawRect(), so the wrapped lines stay valid and a
    // redraw is enough.
    m_alignment = alignment;
    setNeedsDisplay();
}

void TextView::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    if (!editable && isFirstResponder())
        resignFirstResponder();
}

void TextView::setDataDetectorTypes(unsigned types)
{
    if (types == m_detectors)
        return;
    m_detectors = types;
    setNeedsDisplay();
}

const std::vector<TextLayout::Line>& TextView::lines()
{
    // The inset counts on both sides, 16 in all; a narrower view gives 0, not a negative width.
    const double width = std::max(0.0, bounds().width() - 2 * kTextInset);
    if (m_wrapDue || width != m_wrappedWidth) {
        m_wrapped.wrap(m_text.units(), m_font, width);
        m_wrapDue = false;
        m_wrappedWidth = width;
    }
    return m_wrapped.lines();
}

void TextView::layoutSubviews()
{
    // The content is as tall as the wrapped text with its inner margins.
    const double height = std::ceil(m_font.lineHeight() * static_cast<double>(lines().size()));
    // Three lines of height 20.4 make 61.2, rounded up to 62, and the insets bring the content
    // height to 78.
    setContentSize({bounds().width(), height + 2 * kTextInset});
}

bool TextView::becomeFirstResponder()
{
    // Already editing: answer yes without asking the delegate a second time.
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    if (m_delegate && !m_delegate->textViewShouldBeginEditing(*this))
        return false;
    return ScrollView::becomeFirstResponder();
}

bool TextView::canResignFirstResponder() const
{
    // The delegate has a say only while editing is under way. Its calls take a non-const view,
    // hence the cast in this const method.
    return !m_editing || !m_delegate || m_delegate->textViewShouldEndEditing(const_cast<TextView&>(*this));
}

void TextView::didBecomeFirstResponder()
{
    // Set before the delegate hears of it, so text it inserts from that call is accepted.
    m_editing = true;
    m_text.setCaret(m_text.length());
    setNeedsDisplay();
    if (m_delegate)
        m_delegate->textViewDidBeginEditing(*this);
}

void TextView::didResignFirstResponder()
{
    // Keeps the end of editing from being reported without a matching beginning.
    if (!m_editing)
        return;
    m_editing = false;
    setNeedsDisplay();
    if (m_delegate)
        m_delegate->textViewDidEndEditing(*this);
}

void TextView::change(TextRange range, const std::string& replacement)
{
    // Checked first, so the delegate is not asked about a range that does not fit the text.
    if (!m_text.isValid(range))
        return;
    if (m_delegate && !m_delegate->textViewShouldChangeTextInRange(*this, range, replacement))
        return;
    // When nothing was replaced, there is no layout and no change report.
    if (!m_text.replace(range, replacement))
        return;
    textDidChange();
    if (m_delegate)
        m_delegate->textViewDidChange(*this);
}

void TextView::insertText(std::string_view text)
{
    if (m_editing)
        change(m_text.insertionRange(), std::string(text));
}

void TextView::deleteBackward()
{
    if (!m_editing)
        return;
    // An empty range means there is nothing to delete, and the delegate is not asked.
    TextRange range = m_text.deletionRange();
    if (range.length > 0)
        change(range, "");
}

void TextView::tapEnded(const Touch&, const Event&)
{
    if (m_editable)
        becomeFirstResponder();
}

void TextView::drawRect(GraphicsContext& context, const Rect& rect)
{
    double width = std::max(0.0, bounds().width() - 2 * kTextInset);
    double lineHeight = m_font.lineHeight();
    double y = kTextInset;
    const auto& lines = this->lines();
    for (const auto& line : lines) {
        // Lines that only touch the rect's edge are skipped: with line height 20 the third line
        // spans 48 to 68, so a rect starting at 68 leaves it out.
        if (y + lineHeight > rect.minY() && y < rect.maxY()) {
            double x = kTextInset;
            // With a width of 300 and a line of 100, centred text starts at 108 and right-aligned
            // text at 208.
            if (m_alignment == TextAlignment::Center)
                x += (width - line.width) / 2;
            else if (m_alignment == TextAlignment::Right)
                x += width - line.width;
            context.drawText(line.text, {x, y}, m_font, m_textColor);
        }
        y += lineHeight;
    }
    if (m_editing) {
        // The caret after the end of the text.
        double caretX = kTextInset + (lines.empty() ? 0 : lines.back().width);
        // After the loop y lies one line below the last one drawn or skipped, so step back up to
        // it.
        double top = lines.empty() ? kTextInset : y - lineHeight;
        // A final line break moves the caret to the start of the row below the last line.
        if (!m_text.empty() && m_text.substring({m_text.length() - 1, 1}) == "\n") {
            caretX = kTextInset;
            top = y;
        }
        context.strokeLine({caretX, top}, {caretX, top + lineHeight}, 2, Color::rgb(0, 122, 255));
    }
}

} // namespace platform
