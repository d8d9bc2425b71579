/*
 * Works out where sections, headers, rows and footers lie along the vertical axis and answers
 * lookups from index to position and back. A rebuild asks the source for counts and heights and
 * stores running sums; the queries read only those, so they reflect the last rebuild until the
 * next one. Row offsets count from the first row of their section, and each list has a closing
 * entry for the end of the last row. Lookups by position use binary search, which relies on tops
 * that never decrease.
 */
#include "platform/ui/TableViewGeometry.h"

#include <algorithm>

namespace platform {

namespace {

// Negative heights from a data source would fold rows over one another.
double nonNegative(double value) { return value > 0 ? value : 0; }

} // namespace

// Unset callbacks count as no rows or zero height. Two rows of 44 give rowTops {0, 44, 88}; under
// a header of 20 in the first section, row 1 then spans 64 to 108.
void TableViewGeometry::rebuild(const Source& source)
{
    m_sections.clear();
    // Clamped before the cast, since a negative count would turn into a huge unsigned size.
    m_sections.reserve(static_cast<std::size_t>(std::max(source.sections, 0)));
    double y = 0;
    for (int s = 0; s < source.sections; ++s) {
        Section section;
        section.top = y;
        section.header = source.headerHeight ? nonNegative(source.headerHeight(s)) : 0;
        section.footer = source.footerHeight ? nonNegative(source.footerHeight(s)) : 0;
        int rows = source.rowsInSection ? std::max(source.rowsInSection(s), 0) : 0;
        section.rowTops.reserve(static_cast<std::size_t>(rows) + 1);
        double rowY = 0;
        for (int r = 0; r < rows; ++r) {
            section.rowTops.push_back(rowY);
            rowY += source.rowHeight ? nonNegative(source.rowHeight(IndexPath{s, r})) : 0;
        }
        // The closing entry gives the last row its height. A section without rows holds just {0},
        // so back() stays valid and numberOfRows yields 0.
        section.rowTops.push_back(rowY);
        // Read only after the rows are complete, as the next section starts here.
        y = section.bottom();
        m_sections.push_back(std::move(section));
    }
    m_height = y;
}

int TableViewGeometry::numberOfRows(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    return static_cast<int>(m_sections[static_cast<std::size_t>(section)].rowTops.size()) - 1;
}

// A bad section needs no check of its own: numberOfRows returns 0 for it, and no row is below
// that.
bool TableViewGeometry::contains(IndexPath path) const
{
    return path.row >= 0 && path.row < numberOfRows(path.section);
}

TableViewGeometry::Span TableViewGeometry::rowSpan(IndexPath path) const
{
    if (!contains(path))
        return {};
    const Section& s = m_sections[static_cast<std::size_t>(path.section)];
    auto r = static_cast<std::size_t>(path.row);
    return {s.top + s.header + s.rowTops[r], s.rowTops[r + 1] - s.rowTops[r]};
}

TableViewGeometry::Span TableViewGeometry::headerSpan(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section& s = m_sections[static_cast<std::size_t>(section)];
    return {s.top, s.header};
}

// Measured back from the section's bottom, so a section without a footer gives a span of no height
// there.
TableViewGeometry::Span TableViewGeometry::footerSpan(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section& s = m_sections[static_cast<std::size_t>(section)];
    return {s.bottom() - s.footer, s.footer};
}

// Gives -1 when y is above the first section or there are none, which callers must handle, and the
// last section for a y beyond the end. Where sections share a top, the last of them wins.
int TableViewGeometry::sectionAt(double y) const
{
    // The last section whose top is at or above y.
    auto it = std::upper_bound(m_sections.begin(), m_sections.end(), y,
        [](double value, const Section& s) { return value < s.top; });
    return static_cast<int>(it - m_sections.begin()) - 1;
}

std::optional<IndexPath> TableViewGeometry::rowAt(double y) const
{
    if (y < 0 || y >= m_height)
        return std::nullopt;
    int index = sectionAt(y);
    if (index < 0)
        return std::nullopt;
    const Section& s = m_sections[static_cast<std::size_t>(index)];
    double local = y - s.top - s.header;
    // Headers, footers and sections without rows end here. Past this test the closing entry is
    // greater than local, so the search below cannot run off the end.
    if (local < 0 || local >= s.rowTops.back())
        return std::nullopt;
    // A boundary belongs to the row below it: with tops {0, 44, 88}, local 44 gives row 1. With
    // {0, 44, 44, 88} it gives row 2, passing over the row of no height.
    auto it = std::upper_bound(s.rowTops.begin(), s.rowTops.end(), local);
    return IndexPath{index, static_cast<int>(it - s.rowTops.begin()) - 1};
}

std::vector<IndexPath> TableViewGeometry::rowsBetween(double top, double bottom) const
{
    std::vector<IndexPath> rows;
    if (bottom <= top || m_sections.empty())
        return rows;
    // A top above the content, as when scrolled past the start, yields -1 and is raised to 0.
    for (int index = std::max(sectionAt(top), 0); index < numberOfSections(); ++index) {
        const Section& s = m_sections[static_cast<std::size_t>(index)];
        if (s.top >= bottom)
            break;
        double rowsTop = s.top + s.header;
        double localTop = top - rowsTop;
        double localBottom = bottom - rowsTop;
        // First row whose end lies below the band's top.
        auto first = std::upper_bound(s.rowTops.begin() + 1, s.rowTops.end(), localTop);
        // Here it points at a row's end and it - 1 at its start, which is why the search begins at
        // the second entry. With tops {0, 44, 88, 132} and a local band from 44 to 88 only row 1
        // is taken; rows that merely touch the band are left out.
        for (auto it = first; it != s.rowTops.end() && *(it - 1) < localBottom; ++it) {
            if (*it > *(it - 1)) // rows of no height are never on screen
                rows.push_back(IndexPath{index, static_cast<int>(it - s.rowTops.begin()) - 1});
        }
    }
    return rows;
}

// The first section's header may already lie above the band, hence the test of its end: a header
// from 0 to 20 is left out when top is 20.
std::vector<int> TableViewGeometry::sectionsWithHeaderBetween(double top, double bottom) const
{
    std::vector<int> sections;
    for (int index = std::max(sectionAt(top), 0); index < numberOfSections(); ++index) {
        Span span = headerSpan(index);
        if (span.y >= bottom)
            break;
        if (span.height > 0 && span.y + span.height > top)
            sections.push_back(index);
    }
    return sections;
}

// Starting at the section that holds top is enough, because footers of earlier sections end at or
// above it.
std::vector<int> TableViewGeometry::sectionsWithFooterBetween(double top, double bottom) const
{
    std::vector<int> sections;
    for (int index = std::max(sectionAt(top), 0); index < numberOfSections(); ++index) {
        Span span = footerSpan(index);
        if (span.y >= bottom)
            break;
        if (span.height > 0 && span.y + span.height > top)
            sections.push_back(index);
    }
    return sections;
}

} // namespace platform
