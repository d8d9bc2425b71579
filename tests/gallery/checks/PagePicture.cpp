/*
 * Holds a page's pixels and estimates the colour behind a piece of text. An area in window points
 * is turned into a range of pixels, unwanted pixels are dropped, and the one of middle luminance
 * gives the answer.
 */
#include "gallery/checks/PagePicture.h"

#include "gallery/checks/Contrast.h"
#include "platform/ui/Point.h"

#include <algorithm>
#include <vector>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace gallery {

namespace {

// A pixel this near the text's colour in every channel is one of its strokes.
constexpr double kStrokeTolerance = 0.08;

} // namespace

PagePicture::PagePicture(int width, int height, std::vector<std::uint8_t> rgba, double pixelsPerPoint)
    : m_width(width), m_height(height), m_rgba(std::move(rgba)), m_scale(pixelsPerPoint)
{
    // Measures the member, as the parameter has been moved from. The sizes are widened before
    // multiplying so that large pictures do not overflow int. A 2 x 3 picture needs 24 bytes.
    if (width < 0 || height < 0 || m_rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("picture size does not match its pixels");
}

// Does not check its range: x and y must lie inside the picture. With a width of 10, pixel (3, 2)
// starts at byte 92.
platform::Color PagePicture::pixel(int x, int y) const
{
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return platform::Color::rgb(m_rgba[at], m_rgba[at + 1], m_rgba[at + 2], m_rgba[at + 3] / 255.0);
}

platform::Color PagePicture::medianUnder(
    const platform::Rect& area, const std::vector<platform::Rect>& leftOut, std::optional<platform::Color> strokes) const
{
    // Rounds outwards, so partly covered pixels count, and clamps to the picture. At 2 pixels per
    // point, x 10.3 to 20.2 gives columns 20 to 40.
    const int left = std::max(0, static_cast<int>(std::floor(area.minX() * m_scale)));
    const int top = std::max(0, static_cast<int>(std::floor(area.minY() * m_scale)));
    const int right = std::min(m_width, static_cast<int>(std::ceil(area.maxX() * m_scale)));
    const int bottom = std::min(m_height, static_cast<int>(std::ceil(area.maxY() * m_scale)));
    std::vector<std::pair<double, platform::Color>> under;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Back in points, the unit of the areas to leave out.
            const platform::Point centre{(x + 0.5) / m_scale, (y + 0.5) / m_scale};
            if (std::any_of(leftOut.begin(), leftOut.end(), [&](const platform::Rect& r) { return r.contains(centre); }))
                continue;
            const platform::Color c = pixel(x, y);
            if (strokes && std::abs(c.r - strokes->r) < kStrokeTolerance && std::abs(c.g - strokes->g) < kStrokeTolerance
                && std::abs(c.b - strokes->b) < kStrokeTolerance)
                continue;
            under.emplace_back(Contrast::luminance(c), c);
        }
    }
    // Also reached when every pixel was left out; without it the middle below would not exist.
    if (under.empty())
        return platform::Color::clear();
    // Of an even number this is the upper middle: index 2 of 4. The result is a real pixel's
    // colour, not a blend.
    auto middle = under.begin() + static_cast<std::ptrdiff_t>(under.size() / 2);
    std::nth_element(under.begin(), middle, under.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    return middle->second;
}

} // namespace gallery
