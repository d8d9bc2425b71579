#include "app/ui/CustomLabel.h"
#include "platform/ui/Font.h"
#include "screens/community/CommunityRow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A status or message line placed in a bubble's body is drawn inside it,
// centred down and across, in the phone's type and in the tablet's larger one
// (the label itself centres a line of the phone's height, which put the
// tablet's words low, their feet below the bubble).
TEST(CommunityRowTest, AnEmoticonLineIsCentredInTheAreaItIsPlacedIn)
{
    struct Case {
        double points;
        platform::Rect area;
    };
    for (const auto& c : {Case {12, {60, 38, 200, 19}}, Case {13, {10, 5, 220, 30}}, Case {24, {120, 76, 420, 40}},
             Case {26, {40, 20, 600, 36}}}) {
        SCOPED_TRACE(c.points);
        CustomLabel label("Cuối tuần đi biển :)", {});
        label.setFont(platform::Font::systemFont(c.points));
        CommunityRow::centreIn(label, c.area);
        double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
        for (const auto& piece : label.drawnPieces()) {
            const auto frame = piece.frame.offsetBy(label.frame().minX(), label.frame().minY());
            left = std::min(left, frame.minX());
            right = std::max(right, frame.maxX());
            if (piece.kind != EmoticonText::Piece::Kind::Word)
                continue;
            top = std::min(top, frame.minY());
            bottom = std::max(bottom, frame.minY() + label.font().lineHeight());
        }
        ASSERT_LT(top, bottom) << "no words drawn";
        EXPECT_GE(top, c.area.minY() - 1) << "the line starts above its area";
        EXPECT_LE(bottom, c.area.maxY() + 1) << "the line's feet lie below its area";
        EXPECT_NEAR((top + bottom) / 2, c.area.midY(), 2);
        EXPECT_NEAR(left - c.area.minX(), c.area.maxX() - right, 4) << "the line is not in the middle across";
    }
}

} // namespace
