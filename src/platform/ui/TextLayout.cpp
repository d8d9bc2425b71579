#include "platform/ui/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

icu::UnicodeString composed(std::string_view text)
{
    icu::UnicodeString raw = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return raw;
    icu::UnicodeString result = nfc->normalize(raw, status);
    return U_SUCCESS(status) ? result : raw;
}

// Break iterators are costly to make; each thread keeps one of each kind.
icu::BreakIterator* iterator(bool lineBreaks)
{
    thread_local std::unique_ptr<icu::BreakIterator> line, character;
    auto& slot = lineBreaks ? line : character;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale vietnamese("vi");
        slot.reset(lineBreaks ? icu::BreakIterator::createLineInstance(vietnamese, status)
                              : icu::BreakIterator::createCharacterInstance(vietnamese, status));
        if (U_FAILURE(status))
            slot.reset();
    }
    return slot.get();
}

// Pen positions along one text: x[i] is where the code unit i starts, kerning
// with the previous character included.
class Measured {
public:
    Measured(const icu::UnicodeString& text, const Font& font) : m_text(text), m_x(static_cast<std::size_t>(text.length()) + 1, 0.0)
    {
        const FontFace& face = font.face();
        const double scale = font.pointSize() / face.unitsPerEm();
        double pen = 0;
        UChar32 previous = -1;
        for (int32_t i = 0; i < text.length();) {
            const UChar32 c = text.char32At(i);
            if (previous >= 0)
                pen += face.kerning(static_cast<char32_t>(previous), static_cast<char32_t>(c)) * scale;
            const int32_t next = text.moveIndex32(i, 1);
            for (int32_t k = i; k < next; ++k)
                m_x[static_cast<std::size_t>(k)] = pen;
            // Line breaks and other controls take no room.
            if (!u_iscntrl(c))
                pen += face.advance(static_cast<char32_t>(c)) * scale;
            previous = c;
            i = next;
        }
        m_x.back() = pen;
        m_end.assign(m_x.size(), 0.0);
        // The end of a run is where its last character's advance ends, before any
        // kerning with the character after it.
        for (int32_t i = 0; i < text.length();) {
            const UChar32 c = text.char32At(i);
            const int32_t next = text.moveIndex32(i, 1);
            m_end[static_cast<std::size_t>(next)] =
                m_x[static_cast<std::size_t>(i)] + (u_iscntrl(c) ? 0 : face.advance(static_cast<char32_t>(c)) * scale);
            i = next;
        }
    }

    double width(int32_t from, int32_t to) const
    {
        to = trimmedEnd(from, to);
        if (to <= from)
            return 0;
        return m_end[static_cast<std::size_t>(to)] - m_x[static_cast<std::size_t>(from)];
    }

    // `to` moved back over trailing white space and line breaks.
    int32_t trimmedEnd(int32_t from, int32_t to) const
    {
        while (to > from) {
            const int32_t before = m_text.moveIndex32(to, -1);
            if (!u_isWhitespace(m_text.char32At(before)) && !u_iscntrl(m_text.char32At(before)))
                break;
            to = before;
        }
        return to;
    }

private:
    const icu::UnicodeString& m_text;
    std::vector<double> m_x;
    std::vector<double> m_end;
};

std::string utf8(const icu::UnicodeString& text, int32_t from, int32_t to)
{
    std::string out;
    icu::UnicodeString(text, from, to - from).toUTF8String(out);
    return out;
}

// The end of the longest run of whole characters from `from` that fits in `width`;
// at least one character, so a narrow line still makes progress.
int32_t charactersThatFit(const icu::UnicodeString& text, const Measured& m, int32_t from, int32_t limit, double width)
{
    icu::BreakIterator* characters = iterator(false);
    int32_t best = -1;
    if (characters) {
        characters->setText(text);
        for (int32_t p = characters->following(from); p != icu::BreakIterator::DONE && p <= limit; p = characters->next()) {
            if (best >= 0 && m.width(from, p) > width)
                break;
            best = p;
        }
    }
    return best > from ? best : text.moveIndex32(from, 1);
}

TextLayout::Line truncatedTail(
    const icu::UnicodeString& text, const Measured& m, int32_t from, int32_t to, double maxWidth, const Font& font)
{
    const double ellipsis = TextLayout::width(kEllipsis, font);
    int32_t end = m.trimmedEnd(from, to);
    while (end > from && m.width(from, end) + ellipsis > maxWidth)
        end = m.trimmedEnd(from, text.moveIndex32(end, -1));
    return {utf8(text, from, end) + std::string(kEllipsis), m.width(from, end) + ellipsis};
}

} // namespace

double TextLayout::width(std::string_view text, const Font& font)
{
    const icu::UnicodeString u = composed(text);
    Measured m(u, font);
    return m.width(0, u.length());
}

std::vector<TextLayout::Line> TextLayout::lines(
    std::string_view text, const Font& font, double maxWidth, std::size_t maxLines, LineBreakMode mode)
{
    std::vector<Line> out;
    const icu::UnicodeString u = composed(text);
    const int32_t length = u.length();
    if (length == 0)
        return out;
    const Measured m(u, font);
    const bool wrap = maxWidth > 0;
    const bool truncates = mode == LineBreakMode::TruncateTail || mode == LineBreakMode::TruncateHead
        || mode == LineBreakMode::TruncateMiddle;

    icu::BreakIterator* breaks = iterator(mode != LineBreakMode::CharacterWrap);
    if (!breaks)
        return {{utf8(u, 0, length), m.width(0, length)}};
    breaks->setText(u);

    int32_t start = 0;
    while (start < length) {
        int32_t end = -1;
        for (int32_t p = breaks->following(start); p != icu::BreakIterator::DONE; p = breaks->next()) {
            const bool hard = mode != LineBreakMode::CharacterWrap && breaks->getRuleStatus() >= UBRK_LINE_HARD
                && breaks->getRuleStatus() < UBRK_LINE_HARD_LIMIT;
            if (wrap && m.width(start, p) > maxWidth)
                break;
            end = p;
            if (hard && p < length)
                break;
        }
        if (end < 0) {
            // The first word alone is too wide: break inside it.
            int32_t wordEnd = breaks->following(start);
            if (wordEnd == icu::BreakIterator::DONE)
                wordEnd = length;
            end = charactersThatFit(u, m, start, wordEnd, maxWidth);
        }
        const bool lastAllowed = maxLines != 0 && out.size() + 1 == maxLines;
        if (lastAllowed && end < length) {
            // More text than lines: the last line shows what fits, then an ellipsis.
            if (truncates)
                out.push_back(truncatedTail(u, m, start, length, wrap ? maxWidth : m.width(start, end), font));
            else
                out.push_back({utf8(u, start, m.trimmedEnd(start, end)), m.width(start, end)});
            return out;
        }
        out.push_back({utf8(u, start, m.trimmedEnd(start, end)), m.width(start, end)});
        start = end;
    }
    return out;
}

} // namespace platform
