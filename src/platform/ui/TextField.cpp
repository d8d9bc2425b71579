/*
 * Runs an editable text box that draws itself and offers the user's edits to a delegate. Typed
 * input arrives through insertText and deleteBackward and passes through change, where the
 * delegate can refuse it, before m_text is altered and EditingChanged sent. A tap ends in
 * endTracking, which either clears the text or asks to become first responder; the didBecome and
 * didResign hooks alone switch m_editing, on which typed input and the caret depend. The setters
 * here store a value and ask for a redraw, and drawRect works out the layout afresh from that
 * state, handing wrapping boxes to drawWrapped.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutValue.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(TextField)

namespace {

// Room between the caret and the letter before it, in points.
constexpr double kCaretGap = 2;

// Counts characters (code points) of UTF-8 text, for the bullets of a secure field.
std::size_t codePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes gives one
        // per code point: "đi" is the bytes C4 91 69, of which 91 is skipped, giving 2.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

TextField::TextField(const Rect& frame) : Control(frame) { registerTextFieldProperties(); }

TextField::~TextField() = default;

// Each property goes through the public setter, so a value from JSON gets the same equality check
// and redraw request as one set in code.
void TextField::registerTextFieldProperties()
{
    registerProperty<TextField>("text", [](TextField& f, const nlohmann::json& j) { f.setText(LayoutValue::text(j)); });
    registerProperty<TextField>("placeholder", [](TextField& f, const nlohmann::json& j) { f.setPlaceholder(LayoutValue::text(j)); });
    registerProperty<TextField>("font", [](TextField& f, const nlohmann::json& j) { f.setFont(LayoutValue::font(j)); });
    registerProperty<TextField>("textColor", [](TextField& f, const nlohmann::json& j) { f.setTextColor(LayoutValue::color(j)); });
    registerProperty<TextField>("textAlignment", [](TextField& f, const nlohmann::json& j) { f.setTextAlignment(LayoutValue::alignment(j)); });
    registerProperty<TextField>("background", [](TextField& f, const nlohmann::json& j) { f.setBackground(LayoutValue::image(j)); });
    registerProperty<TextField>("secureTextEntry", [](TextField& f, const nlohmann::json& j) { f.setSecureTextEntry(LayoutValue::boolean(j)); });
    registerProperty<TextField>("wrapsLines", [](TextField& f, const nlohmann::json& j) { f.setWrapsLines(LayoutValue::boolean(j)); });
    registerProperty<TextField>("borderStyle", [](TextField& f, const nlohmann::json& j) {
        // An unknown name ends in None rather than an error; the three name chains below fall back
        // to a default in the same way.
        std::string style = LayoutValue::text(j);
        f.setBorderStyle(style == "roundedRect" ? BorderStyle::RoundedRect
                : style == "line"               ? BorderStyle::Line
                : style == "bezel"              ? BorderStyle::Bezel
                                                : BorderStyle::None);
    });
    registerProperty<TextField>("clearButtonMode", [](TextField& f, const nlohmann::json& j) {
        std::string mode = LayoutValue::text(j);
        f.setClearButtonMode(mode == "always" ? ViewMode::Always
                : mode == "whileEditing"      ? ViewMode::WhileEditing
                : mode == "unlessEditing"     ? ViewMode::UnlessEditing
                                              : ViewMode::Never);
    });
    registerProperty<TextField>("keyboardType", [](TextField& f, const nlohmann::json& j) {
        std::string type = LayoutValue::text(j);
        f.setKeyboardType(type == "numbersAndPunctuation" ? KeyboardType::NumbersAndPunctuation
                : type == "numberPad"                    ? KeyboardType::NumberPad
                : type == "phonePad"                     ? KeyboardType::PhonePad
                : type == "emailAddress"                 ? KeyboardType::EmailAddress
                : type == "url"                          ? KeyboardType::Url
                                                         : KeyboardType::Default);
    });
    registerProperty<TextField>("returnKeyType", [](TextField& f, const nlohmann::json& j) {
        std::string type = LayoutValue::text(j);
        f.setReturnKeyType(type == "done" ? ReturnKeyType::Done
                : type == "go"            ? ReturnKeyType::Go
                : type == "next"          ? ReturnKeyType::Next
                : type == "send"          ? ReturnKeyType::Send
                : type == "search"        ? ReturnKeyType::Search
                                          : ReturnKeyType::Default);
    });
}

// The delegate is not asked about text set this way, and with no equality check each call asks for
// a redraw.
void TextField::setText(std::string_view text)
{
    m_text.setText(text);
    setNeedsDisplay();
}

void TextField::setPlaceholder(std::string placeholder)
{
    // An unchanged value returns before setNeedsDisplay, so setting the same one repeatedly causes
    // no redraw; the setters for font, colour and alignment do likewise.
    if (placeholder == m_placeholder)
        return;
    m_placeholder = std::move(placeholder);
    setNeedsDisplay();
}

std::string TextField::displayText() const
{
    if (m_text.empty())
        return m_placeholder;
    std::string text = m_text.text();
    if (!m_traits.secureTextEntry)
        return text;
    // One bullet per code point, not per byte. drawRect cuts this string at three bytes a bullet
    // to place the caret, so a bullet of another byte length would need a change there too.
    std::string bullets;
    for (std::size_t i = codePoints(text); i > 0; --i)
        bullets += "\xE2\x80\xA2";
    return bullets;
}

void TextField::setFont(const Font& font)
{
    if (font == m_font)
        return;
    m_font = font;
    setNeedsDisplay();
}

void TextField::setTextColor(const Color& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    setNeedsDisplay();
}

void TextField::setBorderStyle(BorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    setNeedsDisplay();
}

void TextField::setBackground(std::shared_ptr<const Image> image)
{
    // Compares pointers, not pictures: a second Image object with the same content still replaces
    // the first and redraws.
    if (image == m_background)
        return;
    m_background = std::move(image);
    setNeedsDisplay();
}

void TextField::setClearButtonMode(ViewMode mode)
{
    if (mode == m_clearButtonMode)
        return;
    m_clearButtonMode = mode;
    setNeedsDisplay();
}

void TextField::setSecureTextEntry(bool secure)
{
    if (secure == m_traits.secureTextEntry)
        return;
    // Only the drawing changes: m_text keeps the real characters, and displayText picks bullets or
    // letters each time it is called.
    m_traits.secureTextEntry = secure;
    setNeedsDisplay();
}

bool TextField::showsClearButton() const
{
    // Empty text comes before the mode, so even Always shows no button when there is nothing to
    // clear.
    if (m_text.empty())
        return false;
    switch (m_clearButtonMode) {
    case ViewMode::Never:
        return false;
    case ViewMode::WhileEditing:
        return m_editing;
    case ViewMode::UnlessEditing:
        return !m_editing;
    case ViewMode::Always:
        return true;
    }
    return false;
}

Rect TextField::clearButtonRect() const
{
    Rect b = bounds();
    // Sits 4 points in from the right edge and centred vertically: in bounds 200 by 30 from the
    // origin, x is 200 - 19 - 4 = 177 and y is 15 - 9.5 = 5.5.
    return {b.maxX() - kClearButtonSize - 4, b.midY() - kClearButtonSize / 2, kClearButtonSize, kClearButtonSize};
}

// --- Editing ---------------------------------------------------------------

bool TextField::becomeFirstResponder()
{
    // This test and the next come before the delegate, so it is asked only when editing could
    // begin, not for a field that already has the keyboard or is disabled.
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    if (m_delegate && !m_delegate->textFieldShouldBeginEditing(*this))
        return false;
    return Control::becomeFirstResponder();
}

bool TextField::canResignFirstResponder() const
{
    // A field that is not editing, or has no delegate, may always resign. The cast is needed
    // because this override is const while the delegate takes a mutable field.
    return !m_editing || !m_delegate || m_delegate->textFieldShouldEndEditing(const_cast<TextField&>(*this));
}

void TextField::didBecomeFirstResponder()
{
    // Set before the delegate and the listeners are called, so that they see isEditing() true and
    // may already insert text.
    m_editing = true;
    if (m_clearsOnBeginEditing)
        m_text.setText("");
    // Comes after the optional clearing, so the caret lands at the end of what is left, which is 0
    // for a cleared field.
    m_text.setCaret(m_text.length());
    setNeedsDisplay();
    if (m_delegate)
        m_delegate->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(ControlEvent::EditingDidBegin);
}

void TextField::didResignFirstResponder()
{
    // Without an editing session to end, neither the delegate nor the listeners hear of an end.
    if (!m_editing)
        return;
    m_editing = false;
    setNeedsDisplay();
    if (m_delegate)
        m_delegate->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(ControlEvent::EditingDidEnd);
}

bool TextField::change(TextRange range, const std::string& replacement)
{
    // Checked before the delegate is asked, so it is never offered a range that lies outside the
    // text.
    if (!m_text.isValid(range))
        return false;
    if (m_delegate && !m_delegate->textFieldShouldChangeCharactersInRange(*this, range, replacement))
        return false;
    // The delegate may have changed the text itself; the range must still fit.
    if (!m_text.replace(range, replacement))
        return false;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvent::EditingChanged);
    return true;
}

void TextField::insertText(std::string_view text)
{
    if (!m_editing)
        return;
    // Only a lone newline counts as the return key; a longer text containing one goes through
    // change as it stands.
    if (text == "\n") {
        returnKey();
        return;
    }
    change(m_text.insertionRange(), std::string(text));
}

void TextField::deleteBackward()
{
    if (!m_editing)
        return;
    TextRange range = m_text.deletionRange();
    // Nothing to delete: the delegate is not asked and EditingChanged is not sent.
    if (range.length == 0)
        return;
    change(range, "");
}

void TextField::returnKey()
{
    if (!m_editing)
        return;
    if (m_delegate && !m_delegate->textFieldShouldReturn(*this))
        return;
    // Read before sending, because an action may add or remove listeners while it runs.
    bool listened = (allControlEvents() & ControlEvent::EditingDidEndOnExit) != 0;
    sendActionsForControlEvents(ControlEvent::EditingDidEndOnExit);
    // An action may already have given up the keyboard, hence the second look at isFirstResponder.
    if (listened && isFirstResponder())
        resignFirstResponder();
}

void TextField::clear()
{
    if (m_text.empty())
        return;
    if (m_delegate && !m_delegate->textFieldShouldClear(*this))
        return;
    m_text.setText("");
    setNeedsDisplay();
    // Clearing a field that is not being edited tells no listener, though the delegate was asked
    // above.
    if (m_editing)
        sendActionsForControlEvents(ControlEvent::EditingChanged);
}

void TextField::endTracking(const Touch& touch)
{
    Point at = touch.locationInView(this);
    if (!isTouchInside(at))
        return;
    // The inset of -8 widens the 19-point button to a 35-point target, easier to hit with a
    // finger.
    if (showsClearButton() && clearButtonRect().insetBy(-8, -8).contains(at)) {
        clear();
        // While editing, a tap on the button leaves the keyboard up, even if the delegate refused
        // to clear. Otherwise the tap goes on to start editing.
        if (m_editing)
            return;
    }
    becomeFirstResponder();
}

void TextField::drawRect(GraphicsContext& context, const Rect& rect)
{
    double padding = 0;
    // A box's text keeps clear of its rim; a taller box's, further.
    const double boxPadding = std::max(7.0, rect.height() * 0.2);
    // A background picture takes precedence over the border style. The box padding is 7 up to a
    // height of 35 and a fifth of the height beyond: 10 for a height of 50.
    if (m_background) {
        context.drawImage(*m_background, rect);
        padding = boxPadding;
    } else if (m_borderStyle == BorderStyle::RoundedRect) {
        context.fillRect(rect, Color::white());
        context.strokeRect(rect, 1, Color::gray());
        padding = boxPadding;
    } else if (m_borderStyle == BorderStyle::Line) {
        context.strokeRect(rect, 1, Color::black());
        padding = 3;
    } else if (m_borderStyle == BorderStyle::Bezel) {
        context.strokeRect(rect, 2, Color::gray());
        padding = 5;
    }
    // Text stops 2 points before a visible clear button. In a rounded box 200 by 30 with padding
    // 7, right is 175 and the width 168; without the button they are 193 and 186.
    double right = showsClearButton() ? clearButtonRect().minX() - 2 : rect.maxX() - padding;
    // Held at zero so that a field narrower than its padding and button never asks for a negative
    // width.
    double width = std::max(0.0, right - rect.minX() - padding);
    // A secure field stays on one line whatever m_wrapsLines says, so drawWrapped can measure the
    // caret's position from the plain text.
    if (m_wrapsLines && !m_traits.secureTextEntry) {
        drawWrapped(context, rect, padding, width);
        return;
    }
    auto lines = TextLayout::lines(displayText(), m_font, width, 1, LineBreakMode::TruncateTail);
    double textWidth = lines.empty() ? 0 : lines.front().width;
    // Starts at the left edge and shifts by the spare room: text 100 wide in a width of 168 moves
    // 34 when centred and 68 when right-aligned.
    double x = rect.minX() + padding;
    if (m_alignment == TextAlignment::Center)
        x += (width - textWidth) / 2;
    else if (m_alignment == TextAlignment::Right)
        x += width - textWidth;
    double y = rect.midY() - m_font.lineHeight() / 2;
    // While the user types into an empty field the caret stands where the text
    // will start, and the hint moves past it rather than under it.
    const double hintShift = m_editing && showsPlaceholder() ? kCaretGap + 2 : 0;
    if (!lines.empty())
        context.drawText(
            lines.front().text, {x + hintShift, y}, m_font, showsPlaceholder() ? Color::white(0.7) : m_textColor);
    if (m_editing) {
        double caretX = x;
        if (!showsPlaceholder()) {
            // A secure field's bullets are three bytes each.
            std::string before = m_traits.secureTextEntry
                ? displayText().substr(0, 3 * codePoints(m_text.substring({0, m_text.caret()})))
                : m_text.substring({0, m_text.caret()});
            // Text cut short by an ellipsis can be narrower than the letters before the caret, so
            // the offset is capped at the drawn width.
            caretX += std::min(textWidth, TextLayout::width(before, m_font));
            // The caret stands clear of the letter before it.
            if (!before.empty())
                caretX += kCaretGap;
        }
        context.strokeLine({caretX, y}, {caretX, y + m_font.lineHeight()}, 2, Color::rgb(0, 122, 255));
    }
    if (showsClearButton()) {
        Rect button = clearButtonRect();
        context.fillRect(button, Color::white(0.7));
        const Font mark = Font::boldSystemFont(13);
        const char* cross = "\xC3\x97";
        context.drawText(cross, {button.midX() - TextLayout::width(cross, mark) / 2, button.midY() - mark.lineHeight() / 2},
            mark, Color::white());
    }
}

void TextField::setWrapsLines(bool wraps)
{
    m_wrapsLines = wraps;
    setNeedsDisplay();
}

void TextField::drawWrapped(GraphicsContext& context, const Rect& rect, double padding, double width)
{
    const double lineHeight = m_font.lineHeight();
    // As many lines as the box holds (at least one); a longer text ends in an
    // ellipsis, and the caret stays at the end of the last line shown.
    const double room = rect.height() - 2 * padding;
    const auto most = static_cast<std::size_t>(std::max(1.0, std::floor(room / lineHeight)));
    const auto lines = TextLayout::lines(displayText(), m_font, width, most, LineBreakMode::WordWrap);
    // A low box would push its single line too far down, so the padding yields to centring: a
    // height of 30 with a 20-point line starts at 5, not 7.
    const double top = rect.minY() + std::max(0.0, std::min(padding, (rect.height() - lineHeight) / 2));
    const Color colour = showsPlaceholder() ? Color::white(0.7) : m_textColor;
    const double hintShift = m_editing && showsPlaceholder() ? kCaretGap + 2 : 0;
    double y = top;
    for (const auto& line : lines) {
        context.drawText(line.text, {rect.minX() + padding + hintShift, y}, m_font, colour);
        y += lineHeight;
    }
    if (!m_editing)
        return;
    double caretX = rect.minX() + padding;
    double caretY = top;
    if (!showsPlaceholder()) {
        // Laying out only the text before the caret, with the same font, width and line limit,
        // makes its last line the caret's line.
        const auto before = TextLayout::lines(m_text.substring({0, m_text.caret()}), m_font, width, most,
            LineBreakMode::WordWrap);
        if (!before.empty()) {
            caretX += std::min(width, before.back().width);
            // The first line adds nothing: with three lines before the caret, it stands two line
            // heights below top.
            caretY += lineHeight * static_cast<double>(before.size() - 1);
        }
    }
    context.strokeLine({caretX, caretY}, {caretX, caretY + lineHeight}, 2, Color::rgb(0, 122, 255));
}

} // namespace platform
