#include "platform/ui/WrappedText.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

namespace platform {

namespace {

// How many units two texts share from their starts: compared a block at a time
// first, as an edit leaves most of a long text as it was.
std::size_t commonStart(std::u16string_view a, std::u16string_view b)
{
    constexpr std::size_t block = 256;
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t same = 0;
    while (same + block <= shorter && std::memcmp(a.data() + same, b.data() + same, block * sizeof(char16_t)) == 0)
        same += block;
    while (same < shorter && a[same] == b[same])
        ++same;
    return same;
}

// How many units two texts share at their ends, at most `most`.
std::size_t commonEnd(std::u16string_view a, std::u16string_view b, std::size_t most)
{
    constexpr std::size_t block = 256;
    most = std::min({most, a.size(), b.size()});
    std::size_t same = 0;
    while (same + block <= most
        && std::memcmp(a.data() + a.size() - same - block, b.data() + b.size() - same - block, block * sizeof(char16_t)) == 0)
        same += block;
    while (same < most && a[a.size() - 1 - same] == b[b.size() - 1 - same])
        ++same;
    return same;
}

} // namespace

const std::vector<TextLayout::Line>& WrappedText::wrap(std::string_view text, const Font& font, double width)
{
    return wrapComposed(TextLayout::composedUnits(text), font, width);
}

const std::vector<TextLayout::Line>& WrappedText::wrap(std::u16string_view units, const Font& font, double width)
{
    return wrapComposed(TextLayout::composedUnits(units), font, width);
}

const std::vector<TextLayout::Line>& WrappedText::wrapComposed(std::u16string units, const Font& font, double width)
{
    m_linesMade = 0;
    if (!m_wrapped || font != m_font || width != m_width) {
        m_units = std::move(units);
        m_font = font;
        m_width = width;
        m_wrapped = true;
        wrapWhole();
        return m_lines;
    }
    // The change is what lies between the text's unchanged start and its unchanged end.
    const std::size_t oldSize = m_units.size(), newSize = units.size(), shorter = std::min(oldSize, newSize);
    const std::size_t prefix = commonStart(m_units, units);
    if (prefix == oldSize && oldSize == newSize)
        return m_lines;
    const std::size_t suffix = commonEnd(m_units, units, shorter - prefix);
    const std::size_t changeEnd = newSize - suffix;

    // From the line before the one the change starts in: the changed line's
    // first word may now fit at the end of that one.
    std::size_t first = static_cast<std::size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), prefix) - m_starts.begin());
    first = first > 1 ? first - 2 : 0;
    const std::size_t from = first < m_starts.size() ? m_starts[first] : 0;

    std::vector<TextLayout::Line> made;
    std::vector<std::size_t> madeStarts;
    // The old line that starts where the last new line ended, past the change.
    std::optional<std::size_t> meeting;
    std::optional<std::size_t> resume;
    const auto oldEnd = [&](std::size_t line) { return line + 1 < m_starts.size() ? m_starts[line + 1] : oldSize; };
    TextLayout::wrap(units, font, width, from, [&](TextLayout::Span span) {
        // A line that starts and ends as an old line did, past the change, is
        // that line again, and so are all after it: the rest of the text is
        // the same and its lines start at the same place in it. One whole line
        // is compared, as where a text may break can depend on a few
        // characters before.
        if (meeting && span.end + oldSize - newSize == oldEnd(*meeting)) {
            resume = *meeting;
            return false;
        }
        meeting.reset();
        madeStarts.push_back(span.start);
        made.push_back(std::move(span.line));
        if (span.end < changeEnd || span.end >= newSize)
            return true;
        const std::size_t oldStart = span.end + oldSize - newSize;
        const auto found = std::lower_bound(m_starts.begin(), m_starts.end(), oldStart);
        if (found != m_starts.end() && *found == oldStart)
            meeting = static_cast<std::size_t>(found - m_starts.begin());
        return true;
    });
    m_linesMade = made.size();

    std::vector<TextLayout::Line> lines(std::make_move_iterator(m_lines.begin()), std::make_move_iterator(m_lines.begin() + static_cast<std::ptrdiff_t>(first)));
    std::vector<std::size_t> starts(m_starts.begin(), m_starts.begin() + static_cast<std::ptrdiff_t>(first));
    lines.insert(lines.end(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    starts.insert(starts.end(), madeStarts.begin(), madeStarts.end());
    if (resume) {
        for (std::size_t line = *resume; line < m_lines.size(); ++line) {
            lines.push_back(std::move(m_lines[line]));
            starts.push_back(m_starts[line] + newSize - oldSize);
        }
    }
    m_lines = std::move(lines);
    m_starts = std::move(starts);
    m_units = std::move(units);
    return m_lines;
}

void WrappedText::wrapWhole()
{
    m_lines.clear();
    m_starts.clear();
    TextLayout::wrap(m_units, m_font, m_width, 0, [this](TextLayout::Span span) {
        m_starts.push_back(span.start);
        m_lines.push_back(std::move(span.line));
        return true;
    });
    m_linesMade = m_lines.size();
}

} // namespace platform
