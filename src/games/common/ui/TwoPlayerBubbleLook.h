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
// opponent's (1) and the notice (2), each one line sized to its text.
class TwoPlayerBubbleLook {
public:
    // Every bubble's text, on both devices.
    static constexpr double kTextSize = 14;
    static constexpr double kSeatHeight = 40;
    static constexpr double kNoticeHeight = 32;
    // A bubble is its text's width and this much more.
    static constexpr double kRoom = 50;

    struct Place {
        platform::Rect frame;
        std::string picture;
        platform::Point labelCentre;
    };
    using PictureOf = std::function<std::shared_ptr<const platform::Image>(std::string_view name)>;

    // Where bubble `bubble` stands for a text `textWidth` wide, and its picture.
    static Place placeFor(int32_t bubble, double textWidth);
    // The notice's place when the stake plank rests at `plank` between games:
    // where it would cover the plank it stands just above it instead.
    static platform::Rect noticeClearOf(const platform::Rect& notice, const platform::Rect& plank);
    static constexpr double kNoticeGap = 4;
    // The width of `text` in the bubbles' font.
    static double textWidth(const std::string& text);
    // Writes `text` in bubble `index` at `place`.
    static void draw(platform::ImageView& bubble, int32_t index, const std::string& text, const Place& place,
        const PictureOf& pictureOf);
};
