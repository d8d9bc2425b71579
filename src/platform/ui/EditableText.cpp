/*
 * Edits UTF-16 text around a caret, converting from and to UTF-8 at the edges. Positions and
 * lengths are counted in UTF-16 units throughout. Two kinds of boundary are in use: isBoundary
 * only keeps surrogate pairs whole, while backward deletion and length limits ask ICU for whole
 * user-perceived characters and fall back to the surrogate rule when no iterator is available.
 */
#include "platform/ui/EditableText.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// ICU's character break iterator over `text`; null only if ICU's data is missing.
std::unique_ptr<icu::BreakIterator> characterIterator(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return nullptr;
    // The iterator keeps referring to this string, so the caller's UnicodeString must outlive it.
    it->setText(text);
    return it;
}

} // namespace

std::u16string EditableText::toUtf16(std::string_view utf8)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

std::string EditableText::toUtf8(std::u16string_view units)
{
    // The false flag means the buffer need not be null-terminated. This constructor aliases the
    // caller's units without copying them, so they must stay in place while the string is used.
    icu::UnicodeString text(false, units.data(), static_cast<int32_t>(units.size()));
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string EditableText::prefixWithin(std::string_view utf8, std::size_t maxUnits)
{
    const std::u16string units = toUtf16(utf8);
    if (units.size() <= maxUnits)
        return std::string(utf8);
    icu::UnicodeString text(false, units.data(), static_cast<int32_t>(units.size()));
    std::size_t end = maxUnits;
    if (auto it = characterIterator(text)) {
        // Keeps the last boundary that fits. For "ab" plus an e with a combining accent (4 units)
        // and a limit of 3, the boundaries are 0, 1, 2 and 4, so the result is "ab".
        end = 0;
        for (int32_t boundary = it->first(); boundary != icu::BreakIterator::DONE
             && static_cast<std::size_t>(boundary) <= maxUnits; boundary = it->next())
            end = static_cast<std::size_t>(boundary);
    } else if (end > 0 && U16_IS_LEAD(units[end - 1])) {
        --end;
    }
    return toUtf8(std::u16string_view(units).substr(0, end));
}

std::string EditableText::text() const { return toUtf8(m_units); }

void EditableText::setText(std::string_view utf8)
{
    m_units = toUtf16(utf8);
    m_caret = m_units.size();
}

// Clamps to the end of the text, then steps back out of a surrogate pair. A position between a
// letter and its combining mark is accepted.
void EditableText::setCaret(std::size_t position)
{
    position = std::min(position, m_units.size());
    while (position > 0 && !isBoundary(position))
        --position;
    m_caret = position;
}

bool EditableText::isBoundary(std::size_t position) const
{
    if (position == 0 || position >= m_units.size())
        return position <= m_units.size();
    return !(U16_IS_LEAD(m_units[position - 1]) && U16_IS_TRAIL(m_units[position]));
}

bool EditableText::isValid(TextRange range) const
{
    // The length is compared with what remains after the location, so a huge length cannot
    // overflow a sum and pass. The first test must come first, as it keeps that subtraction from
    // wrapping.
    return range.location <= m_units.size() && range.length <= m_units.size() - range.location
        && isBoundary(range.location) && isBoundary(range.end());
}

bool EditableText::replace(TextRange range, std::string_view utf8)
{
    if (!isValid(range))
        return false;
    std::u16string replacement = toUtf16(utf8);
    m_units.replace(range.location, range.length, replacement);
    // The caret counts converted units, not UTF-8 bytes: replacing {1, 1} in "abc" with "xy" gives
    // "axyc" and a caret of 3.
    m_caret = range.location + replacement.size();
    return true;
}

TextRange EditableText::deletionRange() const
{
    if (m_caret == 0)
        return {0, 0};
    icu::UnicodeString text(false, m_units.data(), static_cast<int32_t>(m_units.size()));
    std::size_t start = m_caret - 1;
    if (auto it = characterIterator(text)) {
        // For an e followed by a combining accent with the caret at 2, the preceding boundary is
        // 0, so the range is {0, 2}.
        int32_t previous = it->preceding(static_cast<int32_t>(m_caret));
        if (previous != icu::BreakIterator::DONE)
            start = static_cast<std::size_t>(previous);
    } else if (start > 0 && !isBoundary(start)) {
        --start;
    }
    return {start, m_caret - start};
}

std::string EditableText::substring(TextRange range) const
{
    if (!isValid(range))
        return {};
    return toUtf8(std::u16string_view(m_units).substr(range.location, range.length));
}

} // namespace platform
