#include "gallery/checks/TextSizeCheck.h"

#include "gallery/checks/ViewDescription.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gallery {

namespace {

// Rounding of the font's size by the renderer.
constexpr double kSizeSlack = 0.25;

std::string oneDecimal(double value)
{
    const long tenths = std::lround(value * 10);
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

} // namespace

double TextSizeCheck::drawnSize(const platform::Label& label)
{
    // A square of the label's points as it lands in the window: its shorter side
    // is the scale down the chain (a turned label keeps its size).
    const platform::Rect square = label.convertRectTo({0, 0, 100, 100}, nullptr);
    const double scale = std::min(square.size.width, square.size.height) / 100;
    return label.font().pointSize() * scale;
}

std::optional<PageFailure> TextSizeCheck::check(const platform::Label& label, bool tablet)
{
    if (label.text().empty())
        return std::nullopt;
    const double least = tablet ? kTabletLeast : kPhoneLeast;
    const double size = drawnSize(label);
    if (size + kSizeSlack >= least)
        return std::nullopt;
    return PageFailure{kTextTooSmall, describeView(label),
        "drawn at " + oneDecimal(size) + " pt, the least is " + oneDecimal(least)};
}

} // namespace gallery
