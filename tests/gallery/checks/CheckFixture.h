/*
 * Gives the tests of the checks a bare window and a synthetic page picture of the same 480 by 320
 * size, so a view's window coordinates point straight at the pixels painted for it. The two are
 * not linked: a test adds views to the window and paints the matching colours itself.
 */
#pragma once

#include "gallery/checks/PagePicture.h"
#include "platform/ui/Color.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gallery {

// A small phone window to put views in, and a picture of one colour with
// patches painted on it, one pixel per point.
struct CheckFixture {
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>(platform::Size{480, 320});

    static PagePicture pictureOf(platform::Color colour, std::vector<std::pair<platform::Rect, platform::Color>> patches = {})
    {
        const int w = 480, h = 320;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                platform::Color c = colour;
                // Later patches win where they overlap. A pixel belongs to a patch by its centre,
                // so one spanning x 0 to 60 fills columns 0 to 59.
                for (const auto& [area, patch] : patches) {
                    if (area.contains({x + 0.5, y + 0.5}))
                        c = patch;
                }
                const std::size_t at = static_cast<std::size_t>((y * w + x) * 4);
                rgba[at] = static_cast<std::uint8_t>(c.r * 255 + 0.5);
                rgba[at + 1] = static_cast<std::uint8_t>(c.g * 255 + 0.5);
                rgba[at + 2] = static_cast<std::uint8_t>(c.b * 255 + 0.5);
                // Each pixel is written opaque; a patch's own alpha is dropped, not blended.
                rgba[at + 3] = 255;
            }
        }
        return PagePicture(w, h, std::move(rgba), 1.0);
    }
};

} // namespace gallery
