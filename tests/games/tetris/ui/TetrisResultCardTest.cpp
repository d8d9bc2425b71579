#include "games/tetris/ui/TetrisResultCard.h"
#include "app/model/MatchResultInfo.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TetrisResultCardTest : public testing_support::MainLoopTest {
protected:
    std::shared_ptr<platform::View> stage = std::make_shared<platform::View>(platform::Rect { 0, 0, 320, 480 });
    TetrisResultCard card { *stage };
};

MatchResultInfo result(int32_t id, const std::string& name, int8_t outcome, int32_t money)
{
    MatchResultInfo made;
    made.setID(id);
    made.setName(name);
    made.setResult(outcome);
    made.setD_money(money);
    return made;
}

// Every line of the card stays inside its half with a margin from the card's
// edge and from the divider: a name or an amount too long for the full size is
// set smaller, not run to the edge.
TEST_F(TetrisResultCardTest, EveryLineKeepsClearOfItsHalfsEdges)
{
    const struct {
        const char* mine;
        int32_t won;
        const char* theirs;
    } cases[] = {
        { "minh", 4750, "anna" },
        { "thanhhuong", 237500, "phuongthao" },
        { "minh", -950000, "ngocanh88" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mine);
        card.show({ result(1, c.mine, c.won > 0 ? 1 : -1, c.won), result(2, c.theirs, c.won > 0 ? -1 : 1, -c.won) }, 1);
        const double half = card.card()->bounds().size.width / 2;
        int lines = 0;
        for (const auto& child : card.card()->subviews()) {
            const auto* line = dynamic_cast<const platform::Label*>(child.get());
            if (!line || line->text().empty() || line->frame().size.width > half)
                continue; // the title spans the card
            ++lines;
            SCOPED_TRACE(line->text());
            const double textWidth = line->font().sizeOf(line->text()).width;
            const platform::Rect frame = line->frame();
            const double left = frame.midX() - textWidth / 2;
            const double right = frame.midX() + textWidth / 2;
            const bool leftHalf = frame.midX() < half;
            EXPECT_GE(left, (leftHalf ? 0 : half) + 6);
            EXPECT_LE(right, (leftHalf ? half : 2 * half) - 6);
            EXPECT_GE(line->font().pointSize(), 9);
        }
        EXPECT_EQ(lines, 6);
    }
}

} // namespace
