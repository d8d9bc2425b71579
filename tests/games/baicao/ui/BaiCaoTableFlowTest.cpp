#include "BaiCaoTableTest.h"

#include "app/Util.h"

#include "games/baicao/ui/BaiCaoView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class BaiCaoTableFlowTest : public BaiCaoTableTest {
protected:
    // The display seat whose avatar lies nearest `point`.
    int32_t nearestSeat(platform::Point point) const
    {
        int32_t nearest = -1;
        double best = std::numeric_limits<double>::max();
        for (int32_t seat = 0; seat < 4; ++seat) {
            auto avatar = baiCao->ava(seat);
            if (!avatar || avatar->isHidden())
                continue;
            const platform::Rect frame = avatar->frame();
            const double d = std::hypot(frame.midX() - point.x, frame.midY() - point.y);
            if (d < best) {
                best = d;
                nearest = seat;
            }
        }
        return nearest;
    }
    // Where a left-aligned or centred label's text lies.
    static platform::Rect textOf(const platform::Label& label)
    {
        const platform::Rect frame = label.frame();
        const double width = std::min(frame.width(), label.font().widthOf(label.text()));
        const double left = label.textAlignment() == platform::TextAlignment::Center ? frame.midX() - width / 2 : frame.minX();
        return { left, frame.minY(), width, frame.height() };
    }
};

TEST_F(BaiCaoTableFlowTest, EachBetStandsByItsOwnSeatOffTheNamesAndMoneyAndInsideItsSeatsColumn)
{
    joinBaiCao();
    // Cuong has not bet: no amount, and no coin standing for one.
    EXPECT_EQ(baiCao->lblCuoc(2)->text(), "");
    EXPECT_TRUE(baiCao->betCoin(2)->isHidden());
    const struct {
        int32_t who;
        int32_t seat;
        int32_t amount;
    } bets[] = { { kMe, 0, 500 }, { kCuong, 2, 1500000 } };
    for (const auto& bet : bets) {
        deliver(betReply(bet.who, bet.amount), [&] { return baiCao->lblCuoc(bet.seat)->text().starts_with(Util::formatNumber(bet.amount)); });
    }
    const platform::Rect window = baiCao->view().bounds();
    for (const auto& bet : bets) {
        SCOPED_TRACE(bet.seat);
        auto label = baiCao->lblCuoc(bet.seat);
        ASSERT_FALSE(label->isHidden());
        EXPECT_FALSE(baiCao->betCoin(bet.seat)->isHidden());
        const platform::Rect text = textOf(*label);
        EXPECT_TRUE(window.unionWith(text) == window);
        EXPECT_EQ(nearestSeat({ text.midX(), text.midY() }), bet.seat);
        // Right by the seat's own name and money, not out on the table.
        const platform::Rect own = textOf(*baiCao->lblName(bet.seat)).unionWith(textOf(*baiCao->lblMoney(bet.seat)));
        const double gap = std::max({ 0.0, own.minX() - text.maxX(), text.minX() - own.maxX(), own.minY() - text.maxY(),
            text.minY() - own.maxY() });
        EXPECT_LE(gap, 12.0);
        for (int32_t seat = 0; seat < 4; ++seat) {
            for (const auto& other : { baiCao->lblName(seat), baiCao->lblMoney(seat) }) {
                if (other && !other->isHidden() && !other->text().empty()) {
                    EXPECT_FALSE(text.intersects(textOf(*other))) << "covers " << other->text();
                }
            }
        }
    }
    // The top seat's bet, however large, keeps to the column of its name and
    // money, left of the hand dealt beside it.
    const platform::Rect column = baiCao->lblMoney(2)->frame();
    const platform::Rect top = textOf(*baiCao->lblCuoc(2));
    EXPECT_GE(top.minX(), column.minX());
    EXPECT_LE(top.maxX(), column.maxX());
}

TEST_F(BaiCaoTableFlowTest, ThePlayerLeavesBeforeDuringAndAfterAGameOwnerOrNot)
{
    enum class Phase { Before, During, After };
    struct Case {
        const char* name;
        int32_t owner;
        Phase phase;
        bool asked;
    };
    const Case cases[] = {
        { "guest before a game", kAn, Phase::Before, false },
        { "owner before a game", kMe, Phase::Before, false },
        { "guest during a game", kAn, Phase::During, true },
        { "owner during a game", kMe, Phase::During, true },
        { "guest after a game", kAn, Phase::After, false },
        // The owner counts as ready after a game and is asked first.
        { "owner after a game", kMe, Phase::After, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinBaiCao(c.owner);
        if (c.phase != Phase::Before)
            deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isStartGame(); });
        if (c.phase == Phase::After)
            deliver(stopReply({ { kMe, { 17, 4, 30 } } }), [&] { return baiCao->isGameEnd(); });

        ASSERT_NO_FATAL_FAILURE(leaveByTheExitButton(*baiCao, c.asked));
    }
}

// The deal goes round the table three times from the user, the third card of each
// hand first, a card every 0.15 s; the empty chair on the right costs no time.
TEST_F(BaiCaoTableFlowTest, TheDealGivesACardEveryFifteenHundredthsOfASecond)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isDealing(); });
    expectDeal({ { 0, 2 }, { 2, 2 }, { 3, 2 }, { 0, 1 }, { 2, 1 }, { 3, 1 }, { 0, 0 }, { 2, 0 }, { 3, 0 } }, 0.15);
}

TEST_F(BaiCaoTableFlowTest, ATurnOfMoreThan127SecondsIsTimed)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }, static_cast<int8_t>(200)), [&] { return baiCao->isStartGame(); });
    EXPECT_EQ(baiCao->interval(), 200);
    EXPECT_GT(baiCao->dieTime(), 0);
}

} // namespace
