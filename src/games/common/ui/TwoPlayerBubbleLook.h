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
// opponent's (1) and the notice (2), each sized to its text. A text that finds
// no free place on one line is wrapped over more, narrower ones.
class TwoPlayerBubbleLook {
public:
    // The seats' bubbles: their text and height, the same on both devices.
    static constexpr double kSeatTextSize = 14;
    static constexpr double kSeatHeight = 40;
    // The notice (the result of a game, a buzz): its type on the phone and on
    // the tablet, and on the tablet its centre, under the board between the two
    // columns, where it hides nothing. The phone's board fills the screen's
    // height and its columns are full: there the notice starts in the board's
    // middle and the table moves it off the pieces.
    static constexpr double kNoticePhoneSize = 14;
    static constexpr double kNoticeTabletSize = 24;
    static constexpr platform::Point kTabletNoticeCentre { 512, 736 };
    // The phone's opponent bubble, in the left column under the seat (the
    // table moves it up to the seat's last line shown): where it starts, the
    // widest it may be, and its text's margin on either side.
    static constexpr platform::Point kPhoneColumnBubbleOrigin { 2, 92 };
    static constexpr double kPhoneColumnBubbleWidth = 86;
    static constexpr double kPhoneColumnTextMargin = 9;
    static constexpr std::string_view kColumnBubblePicture = "ccchat3.png";
    // The most lines a bubble's text is wrapped over.
    static constexpr int kMostLines = 3;

    struct Place {
        platform::Rect frame;
        std::string picture;
        platform::Point labelCentre;
        // False where the bubble would hide something the table shows, or
        // does not fit its place: the text is then tried on more lines.
        bool clear = true;
    };
    using PlaceOf = std::function<Place(double lineWidth, int lines)>;
    using PictureOf = std::function<std::shared_ptr<const platform::Image>(std::string_view name)>;

    // Where bubble `bubble` stands for `lines` lines, the widest `lineWidth`
    // wide, and its picture; `onBoard` keeps the phone's opponent bubble by
    // its seat's corner of the board instead of in the column.
    static Place placeFor(int32_t bubble, double lineWidth, int lines = 1, bool onBoard = false);
    // The step from one line of bubble `bubble` to the next.
    static double lineStep(int32_t bubble);
    // Writes `text` in bubble `index` at the place `placeOf` gives for the
    // lines' width: on the fewest lines whose place is clear, else on one;
    // `scaled` draws the tablet's larger notice.
    static void draw(platform::ImageView& bubble, int32_t index, const std::string& text, bool scaled,
        const PlaceOf& placeOf, const PictureOf& pictureOf);
};
