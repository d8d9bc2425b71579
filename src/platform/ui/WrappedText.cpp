#include "platform/ui/WrappedText.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace platform {

const std::vector<TextLayout::Line>& WrappedText::wrap(std::string_view text, const Font& font, double width)
{
    std::u16string units = TextLayout::composedUnits(text);
    m_linesMade = 0;
    if (!m_wrapped || font != m_font || width != m_width) {
        m_units = std::move(units);
        m_font = font;
        m_width = width;
        m_wrapped = true;
        wrapWhole();
        return m_lines;
    }
    if (units == m_units)
        return m_lines;

    // The change is what lies between the text's unchanged start and its unchanged end.
    const std::size_t oldSize = m_units.size(), newSize = units.size(), shorter = std::min(oldSize, newSize);
    std::size_t prefix = 0;
    while (prefix < shorter && m_units[prefix] == units[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && m_units[oldSize - 1 - suffix] == units[newSize - 1 - suffix])
        ++suffix;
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
