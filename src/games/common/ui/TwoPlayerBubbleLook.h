#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Image;
class ImageView;
} // namespace platform

// How the two-player tables draw their bubbles: the user's (0), the
// opponent's (1) and the notice in the middle (2), each sized to its line.
class TwoPlayerBubbleLook {
public:
    // How much larger the tablet draws the bubbles and the result notice.
    static constexpr double kTabletScale = 1.4;
    static constexpr platform::Point kTabletColumnNotice { 100, 510 };
    static constexpr double kTabletColumnNoticeWidth = 196;

    struct Place {
        platform::Rect frame;
        std::string picture;
        platform::Point labelCentre;
    };
    using PlaceOf = std::function<Place(double lineWidth)>;
    using PictureOf = std::function<std::shared_ptr<const platform::Image>(std::string_view name)>;

    // Where bubble `bubble` stands for a line `lineWidth` wide, and its picture.
    static Place placeFor(int32_t bubble, double lineWidth);
    // Writes `text` in bubble `index` at the place `placeOf` gives for the
    // line's width; `scaled` draws the tablet's larger text.
    static void draw(platform::ImageView& bubble, int32_t index, const std::string& text, bool scaled,
        const PlaceOf& placeOf, const PictureOf& pictureOf);
};
