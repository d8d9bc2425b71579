#include "platform/ui/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

std::uint64_t& measured()
{
    thread_local std::uint64_t count = 0;
    return count;
}

icu::UnicodeString composed(const icu::UnicodeString& raw)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return raw;
    icu::UnicodeString result = nfc->normalize(raw, status);
    return U_SUCCESS(status) ? result : raw;
}

icu::UnicodeString composed(std::string_view text)
{
    return composed(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))));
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

// Pen positions along one text, measured from `base` on as far as they are
// asked for: x(i) is where the code unit i starts, kerning with the previous
// character included. Kept in the font's design units (whole numbers, added
// exactly) so that a run's width is the same whether the measuring started at
// the text's start or at a later line's.
class Measured {
public:
    Measured(const icu::UnicodeString& text, const Font& font, int32_t base = 0)
        : m_text(text), m_face(font.face()), m_scale(font.pointSize() / m_face.unitsPerEm()), m_base(base), m_done(base)
    {
        m_x.push_back(0);
        m_end.push_back(0);
    }

    double width(int32_t from, int32_t to) const
    {
        to = trimmedEnd(from, to);
        if (to <= from)
            return 0;
        reach(to);
        return (m_end[index(to)] - m_x[index(from)]) * m_scale;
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
    std::size_t index(int32_t position) const { return static_cast<std::size_t>(position - m_base); }

    // Measures on until the character ending at `to` is measured.
    void reach(int32_t to) const
    {
        const int32_t length = m_text.length();
        while (m_done < to && m_done < length) {
            const UChar32 c = m_text.char32At(m_done);
            if (m_previous >= 0)
                m_pen += m_face.kerning(static_cast<char32_t>(m_previous), static_cast<char32_t>(c));
            const int32_t next = m_text.moveIndex32(m_done, 1);
            m_x.resize(index(next) + 1, 0.0);
            m_end.resize(index(next) + 1, 0.0);
            for (int32_t k = m_done; k < next; ++k)
                m_x[index(k)] = m_pen;
            // Line breaks and other controls take no room.
            const double advance = u_iscntrl(c) ? 0 : m_face.advance(static_cast<char32_t>(c));
            m_end[index(next)] = m_pen + advance;
            m_pen += advance;
            m_x[index(next)] = m_pen;
            m_previous = c;
            m_done = next;
        }
    }

    const icu::UnicodeString& m_text;
    const FontFace& m_face;
    double m_scale;
    int32_t m_base;
    mutable int32_t m_done;
    mutable double m_pen = 0;
    mutable UChar32 m_previous = -1;
    mutable std::vector<double> m_x;
    mutable std::vector<double> m_end;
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

// Where the line that starts at `start` ends: after the last break that
// still fits in `maxWidth` (<= 0: any), or at a hard line break; inside the
// first word when that alone is too wide.
int32_t lineEnd(const icu::UnicodeString& u, const Measured& m, icu::BreakIterator& breaks, int32_t start, double maxWidth,
    LineBreakMode mode)
{
    const bool wrap = maxWidth > 0;
    int32_t end = -1;
    for (int32_t p = breaks.following(start); p != icu::BreakIterator::DONE; p = breaks.next()) {
        const bool hard = mode != LineBreakMode::CharacterWrap && breaks.getRuleStatus() >= UBRK_LINE_HARD
            && breaks.getRuleStatus() < UBRK_LINE_HARD_LIMIT;
        if (wrap && m.width(start, p) > maxWidth)
            break;
        end = p;
        if (hard && p < u.length())
            break;
    }
    if (end < 0) {
        // The first word alone is too wide: break inside it.
        int32_t wordEnd = breaks.following(start);
        if (wordEnd == icu::BreakIterator::DONE)
            wordEnd = u.length();
        end = charactersThatFit(u, m, start, wordEnd, maxWidth);
    }
    return end;
}

} // namespace

std::uint64_t TextLayout::measurements() { return measured(); }

double TextLayout::width(std::string_view text, const Font& font)
{
    ++measured();
    const icu::UnicodeString u = composed(text);
    Measured m(u, font);
    return m.width(0, u.length());
}

std::vector<TextLayout::Line> TextLayout::lines(
    std::string_view text, const Font& font, double maxWidth, std::size_t maxLines, LineBreakMode mode)
{
    ++measured();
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
        const int32_t end = lineEnd(u, m, *breaks, start, maxWidth, mode);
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

std::u16string TextLayout::composedUnits(std::string_view text)
{
    const icu::UnicodeString u = composed(text);
    return std::u16string(u.getBuffer(), static_cast<std::size_t>(u.length()));
}

std::u16string TextLayout::composedUnits(std::u16string_view units)
{
    // An alias of the caller's units: nothing is copied before composing.
    const icu::UnicodeString u = composed(icu::UnicodeString(false, units.data(), static_cast<int32_t>(units.size())));
    return std::u16string(u.getBuffer(), static_cast<std::size_t>(u.length()));
}

void TextLayout::wrap(std::u16string_view composedText, const Font& font, double maxWidth, std::size_t start,
    const std::function<bool(Span)>& take)
{
    ++measured();
    // An alias of the caller's units: nothing is copied.
    const icu::UnicodeString u(false, composedText.data(), static_cast<int32_t>(composedText.size()));
    const int32_t length = u.length();
    icu::BreakIterator* breaks = iterator(true);
    if (start >= composedText.size())
        return;
    const Measured m(u, font, static_cast<int32_t>(start));
    if (!breaks) {
        const auto from = static_cast<int32_t>(start);
        take({start, composedText.size(), {utf8(u, from, m.trimmedEnd(from, length)), m.width(from, length)}});
        return;
    }
    breaks->setText(u);
    for (auto from = static_cast<int32_t>(start); from < length;) {
        const int32_t end = lineEnd(u, m, *breaks, from, maxWidth, LineBreakMode::WordWrap);
        Span span{static_cast<std::size_t>(from), static_cast<std::size_t>(end),
            {utf8(u, from, m.trimmedEnd(from, end)), m.width(from, end)}};
        if (!take(std::move(span)))
            return;
        from = end;
    }
}

} // namespace platform
