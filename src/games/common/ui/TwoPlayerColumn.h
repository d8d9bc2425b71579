#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class Image;
class Label;
class Responder;
class View;
} // namespace platform

// The right-hand column of the two-player tables: rows of a picture, a caption
// under it and a button over both, 65 points apart on the phone and three
// times that on the tablet, each the same size on both devices.
class TwoPlayerColumn {
public:
    static constexpr double kPhoneRowPitch = 65;
    static constexpr double kTabletRowPitch = 3 * kPhoneRowPitch;
    static constexpr double kCaptionSize = 12;
    // Every row's picture: its left edge in the column, and its side.
    static constexpr double kPictureLeft = 25;
    static constexpr double kPictureSize = 35;

    // The top of row `row` on this device.
    static double rowTop(int32_t row);
    // The row's picture at (25, top, 35, 35).
    static void addPicture(platform::View& column, int32_t row, std::shared_ptr<const platform::Image> picture);
    // The row's caption at (0, top + 37, 80, 18): 12-point text in `colour`,
    // centred, on no background.
    static std::shared_ptr<platform::Label> addCaption(
        platform::View& column, int32_t row, const std::string& caption, platform::Color colour);
    // The row's button, `frame` in the column, doing `tap`: no picture and no
    // title of its own, its content aligned right, glowing under the finger.
    static std::shared_ptr<platform::Button> addButton(platform::View& column, const platform::Rect& frame,
        const platform::Responder& target, const char* action, std::function<void()> tap);

    // Gives a button that the table titles (draw, resignation) a title that
    // stands beside the row's picture instead of over it: in the picture's
    // band, from the picture's right edge to `roomRight` less an edge margin
    // (in the column, e.g. the window's edge, which may lie past the button's
    // own right edge), aligned right, on up to two lines, in bold type a size
    // smaller on the phone, where the strip beside the picture is narrow.
    // Where that room is too narrow for a word the title keeps the whole
    // button.
    static void setTitleBesidePicture(platform::Button& button, double roomRight);
    static double titleSize();
    static constexpr double kPhoneTitleSize = 10;
    static constexpr double kTabletTitleSize = 12;
    // What the title leaves free at the room's right end (the window's edge).
    static constexpr double kTitleEdgeMargin = 6;
    static constexpr double kMinTitleRoom = 30;

    // A caption set a size smaller until it fits its label, down to 8 points.
    static void shrinkCaptionToFit(platform::Label& label, double pointSize);
    // A caption of the falling-block table's column: one line at `pointSize`
    // and `oneLineHeight` high, else two at `wrappedSize` in the label's whole
    // height.
    static void fitCaption(platform::Label& label, double pointSize, double wrappedSize, double oneLineHeight);
};
