#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gallery {

// The drawn picture of a page: RGBA pixels, row by row, and how many pixels
// make one point of the window.
class PagePicture {
public:
    PagePicture(int width, int height, std::vector<std::uint8_t> rgba, double pixelsPerPoint);

    int width() const { return m_width; }
    int height() const { return m_height; }
    platform::Color pixel(int x, int y) const;
    // The colour of middle brightness among the pixels under `area` (window
    // points): what lies behind a text, whose own strokes are the few. Clear
    // when the area holds no pixel.
    // Pixels whose centre lies in one of `leftOut`, and pixels of the colour
    // `strokes` (the text's own), are not counted.
    platform::Color medianUnder(const platform::Rect& area, const std::vector<platform::Rect>& leftOut = {},
        std::optional<platform::Color> strokes = std::nullopt) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgba;
    double m_scale;
};

} // namespace gallery
