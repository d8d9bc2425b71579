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
    // How much larger the tablet draws the seats' bubbles.
    static constexpr double kTabletScale = 1.4;
    // The notice in the middle (the result of a game, a buzz): its type on the
    // phone and on the tablet, and on the tablet its centre, under the board
    // between the two columns, where it hides nothing.
    static constexpr double kNoticePhoneSize = 15;
    static constexpr double kNoticeTabletSize = 24;
    static constexpr platform::Point kTabletNoticeCentre { 512, 736 };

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
