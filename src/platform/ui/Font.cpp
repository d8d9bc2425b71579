/*
 * Measures text for a font by handing it to TextLayout, then turns the resulting lines into a
 * size: the widest line by the line count times the line height.
 */
#include "platform/ui/Font.h"

#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

Font Font::withName(std::string_view name, double pointSize)
{
    // Only these two spellings count, anywhere in the name; "BOLD" gives the regular font.
    const bool bold = name.find("Bold") != std::string_view::npos || name.find("bold") != std::string_view::npos;
    return bold ? boldSystemFont(pointSize) : systemFont(pointSize);
}

double Font::widthOf(std::string_view text) const
{
    return TextLayout::width(text, *this);
}

Size Font::sizeOf(std::string_view text) const
{
    if (text.empty())
        return {0, 0};
    auto lines = TextLayout::lines(text, *this, 0);
    double width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.width);
    return {std::ceil(width), std::ceil(lineHeight() * static_cast<double>(std::max<std::size_t>(lines.size(), 1)))};
}

Size Font::sizeOf(std::string_view text, Size constrained, LineBreakMode mode) const
{
    const double line = lineHeight();
    std::size_t fitting = 0;
    if (constrained.height > 0)
        fitting = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(constrained.height / line)));
    auto lines = TextLayout::lines(text, *this, constrained.width, fitting, mode);
    double width = 0;
    for (const auto& l : lines)
        width = std::max(width, l.width);
    if (text.empty())
        return {0, 0};
    // Rounds the total, not each line: two lines of 19.3 give 39, not 40.
    return {std::ceil(width), std::ceil(line * static_cast<double>(lines.size()))};
}

} // namespace platform
