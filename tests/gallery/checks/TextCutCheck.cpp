/*
 * Lays a label's text out afresh and compares the result with the label's room: first the widest
 * line with the width, then the number of lines with those the label can show. Only the first
 * misfit is reported.
 */
#include "gallery/checks/TextCutCheck.h"

#include "gallery/checks/ViewDescription.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gallery {

namespace {

// Text up to this much wider than its label still shows whole (glyphs' side bearings).
constexpr double kSlack = 0.5;

// Rounds up, so a text 60.6 wide in a label of 60 reads as 61 against 60.
std::string points(double value) { return std::to_string(static_cast<long>(std::ceil(value))); }

} // namespace

std::optional<PageFailure> TextCutCheck::check(const platform::Label& label)
{
    if (label.text().empty())
        return std::nullopt;
    const double width = label.bounds().size.width;
    const double lineHeight = label.font().lineHeight();
    // At least one line counts as fitting, even in a label lower than its line height.
    const auto fitting = static_cast<std::size_t>(std::max(1.0, std::floor(label.bounds().size.height / lineHeight)));
    // With 0 for the number of lines only the height limits them; otherwise the smaller number
    // wins, so 2 allowed where 5 fit shows 2.
    std::size_t shown = label.numberOfLines() == 0 ? fitting
                                                  : std::min(static_cast<std::size_t>(label.numberOfLines()), fitting);
    // A one-line label never wraps: its text must fit across.
    const double wrapAt = label.numberOfLines() == 1 ? 0 : width;
    const auto lines = platform::TextLayout::lines(label.text(), label.font(), wrapAt, 0, platform::LineBreakMode::WordWrap);
    double widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.width);
    if (widest > width + kSlack)
        return PageFailure{kTextCut, describeView(label),
            "the text needs " + points(widest) + " pt across, the label has " + points(width)};
    if (lines.size() > shown)
        return PageFailure{kTextCut, describeView(label),
            "the text needs " + std::to_string(lines.size()) + " lines, the label shows " + std::to_string(shown)};
    return std::nullopt;
}

} // namespace gallery
