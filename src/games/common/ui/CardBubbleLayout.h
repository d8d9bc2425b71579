#pragma once

#include "platform/ui/Point.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class ImageView;
class View;
} // namespace platform

// How a four-seat card table draws a chat bubble: its picture by the seat, its
// text measured into one 40-point line, seats 0, 2 and 3 where the table's
// interface file puts them, seat 1 grown leftward from the right edge and the
// system bubble (4) in the middle of the screen.
class CardBubbleLayout {
public:
    static constexpr int32_t kBubbles = 5;
    static constexpr int32_t kSystemBubble = 4;

    static constexpr double kHeight = 40;
    // The widest a text is measured; the label draws one line, so a longer
    // text is cut at its label's right edge.
    static constexpr double kTextWidth = 260;
    // The table's own notice (why a play was refused, how a game ended) is
    // measured within the window's width less this, so that it is not cut.
    static constexpr double kNoticeInset = 100;
    static constexpr double kFontSize = 14;
    // Each emoticon of a line draws this much wider than its code.
    static constexpr double kEmoticonWidth = 8;
    // The label stands this far in from the bubble's left and is this much
    // wider than its text.
    static constexpr double kLabelLeft = 20;
    static constexpr double kLabelMargin = 40;
    // Seat 1's bubble ends this far (its width plus this) from the right edge.
    static constexpr double kRightSeatMargin = 55;
    static constexpr int kLeftCap = 24;
    static constexpr int kTopCap = 15;

    struct Table {
        std::function<platform::View&()> view;
        std::function<std::shared_ptr<platform::ImageView>(int32_t bubble)> bubble;
        // Whether the user's bubble (seat 0) centres its text like the others.
        std::function<bool()> centresOwnText = {};
    };

    explicit CardBubbleLayout(Table table) : m_table(std::move(table)) { }

    void draw(int32_t bubble, const std::string& text);

    static const char* pictureOf(int32_t bubble);
    // Where the system bubble stands centred: the middle of the screen.
    static platform::Point systemCentre(bool pad);

private:
    Table m_table;
};
