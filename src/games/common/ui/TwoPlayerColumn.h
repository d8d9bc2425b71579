#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class Image;
class ImageView;
class Label;
class Responder;
class View;
} // namespace platform

// The right-hand column of the two-player tables: rows of an icon over a
// caption that says what the row's button does, and the captions' fitting.
class TwoPlayerColumn {
public:
    // The tablet's rows, as far apart as the leave and chat icons above them.
    static constexpr double kTabletRowPitch = 110;
    // The phone's icon, as large as the leave and chat icons above the column,
    // and its rows' pitch under one-line captions.
    static constexpr double kPhoneIcon = 32;
    static constexpr double kPhoneRowPitch = 51;

    struct Row {
        double top;
        double width;
        std::shared_ptr<platform::Label> caption;
        std::shared_ptr<platform::ImageView> icon;
    };

    // Row `row`'s picture and caption, centred in the column and taking no
    // touches; the row's button goes over or under them.
    static Row addPictureAndCaption(platform::View& column, int32_t row, std::shared_ptr<const platform::Image> picture,
        const std::string& caption, platform::Color captionColour);
    // The row's button, `buttonX` points from the column's left, doing `tap`.
    static std::shared_ptr<platform::Button> addButton(platform::View& column, const Row& row, int32_t buttonX,
        const platform::Responder& target, const char* action, std::function<void()> tap);
    // A new caption for a row, fitted again.
    static void retitle(platform::Label* caption, const std::string& title);

    // The column captions' size on one line and on two.
    static double captionSize();
    static double wrappedCaptionSize();
    static double oneLineFloor();
    // A caption set a size smaller until it fits its label, down to 8 points.
    static void shrinkCaptionToFit(platform::Label& label, double pointSize);
    // A column caption: one line at `pointSize` and `oneLineHeight` high, else
    // two at `wrappedSize` in the label's whole height.
    static void fitCaption(
        platform::Label& label, double pointSize, double wrappedSize, double oneLineHeight, bool oneSize = false);
    // A caption under a top icon: on one line at its size, else on the two its
    // box holds, before any shrinking.
    static void fitCaptionInItsBox(platform::Label& label);
};
