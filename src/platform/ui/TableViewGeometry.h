#pragma once

#include "platform/ui/IndexPath.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Where every section header, row and footer of a table lies, top to bottom, in
// content coordinates. Rebuilt from the data source on each reload; answers the
// questions scrolling asks (which rows cross this band, which row is at this y)
// by binary search, so a table of any length costs nothing per frame.
class TableViewGeometry {
public:
    struct Source {
        int sections = 0;
        std::function<int(int section)> rowsInSection;
        std::function<double(int section)> headerHeight;
        std::function<double(int section)> footerHeight;
        std::function<double(IndexPath)> rowHeight;
    };
    struct Span {
        double y = 0;
        double height = 0;
    };

    void rebuild(const Source& source);

    int numberOfSections() const { return static_cast<int>(m_sections.size()); }
    int numberOfRows(int section) const;
    bool contains(IndexPath path) const;
    double contentHeight() const { return m_height; }

    Span rowSpan(IndexPath path) const;
    Span headerSpan(int section) const;
    Span footerSpan(int section) const;

    // The row under content height y, if any (headers and footers are no row).
    std::optional<IndexPath> rowAt(double y) const;
    // The rows that overlap [top, bottom), in order.
    std::vector<IndexPath> rowsBetween(double top, double bottom) const;
    // The sections whose header overlaps [top, bottom).
    std::vector<int> sectionsWithHeaderBetween(double top, double bottom) const;
    std::vector<int> sectionsWithFooterBetween(double top, double bottom) const;

private:
    struct Section {
        double top = 0;
        double header = 0;
        double footer = 0;
        // Tops of the rows, relative to the end of the header, plus the end of
        // the last row: rowTops.size() == rows + 1.
        std::vector<double> rowTops;
        double bottom() const { return top + header + rowTops.back() + footer; }
    };

    int sectionAt(double y) const;

    std::vector<Section> m_sections;
    double m_height = 0;
};

} // namespace platform
