#include "TienLenTableTest.h"

#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardView.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Label.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using SizeParam = ::testing::WithParamInterface<platform::Device::Idiom>;

// The size is set before the table's window is made, so that the tablet's
// table shows in a tablet's window.
struct SizeFirst {
    SizeFirst() { platform::Device::setIdiom(SizeParam::GetParam()); }
};

class TienLenBubblesTest : private SizeFirst, public TienLenTableTest, public SizeParam {
protected:
    TienLenBubblesTest() = default;
    ~TienLenBubblesTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }

    // Whether the bubble shows `line` whole: the text fits its label, the label
    // lies within the bubble and the bubble within the window.
    ::testing::AssertionResult showsWhole(int32_t bubble, const std::string& line) const
    {
        auto chat = table->chatBubble(bubble);
        if (!chat || chat->isHidden() || chat->subviews().empty())
            return ::testing::AssertionFailure() << "bubble " << bubble << " is not shown";
        auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
        if (!label || label->text() != line)
            return ::testing::AssertionFailure() << "bubble " << bubble << " does not say the line";
        const double textWidth = label->font().sizeOf(line).width;
        const platform::Rect inBubble = label->frame();
        const double left = label->textAlignment() == platform::TextAlignment::Center ? inBubble.midX() - textWidth / 2
            : label->textAlignment() == platform::TextAlignment::Right                  ? inBubble.maxX() - textWidth
                                                                                        : inBubble.minX();
        const platform::Rect text { left, inBubble.minY(), textWidth, inBubble.height() };
        const platform::Rect frame = chat->frame();
        const platform::Rect window = table->view().bounds();
        if (textWidth > inBubble.width() || text.minX() < 0 || text.maxX() > frame.width())
            return ::testing::AssertionFailure() << "the text, " << textWidth << " wide, runs from " << text.minX()
                                                 << " to " << text.maxX() << " in a bubble " << frame.width() << " wide";
        if (frame.minX() < window.minX() || frame.maxX() > window.maxX() || frame.minY() < window.minY()
            || frame.maxY() > window.maxY())
            return ::testing::AssertionFailure() << "the bubble leaves the window";
        return ::testing::AssertionSuccess();
    }
};

// The table's notice of a refused play was cut on the phone and ran past its
// bubble on the tablet.
TEST_P(TienLenBubblesTest, TheSystemBubbleShowsTheRefusedPlayWhole)
{
    joinTable(kSouthern);
    const std::string notice = text("VURO_notSameOrSmaller");
    table->showChatWithSeat(4, notice);
    driver.runUntilIdle();
    EXPECT_TRUE(showsWhole(4, notice));
}

// On the phone a long line of the player on the right went to the top seat,
// over that player's name.
TEST_P(TienLenBubblesTest, ALongLineOfThePlayerOnTheRightStaysByHisSeat)
{
    joinTable(kSouthern);
    ReplyBytes join(LobbyCommand::SC_SOMEONE_JOINBOARD);
    join.byte(2).int32(11).utf("dung").int64(3000).int16(4).int32(5);
    deliver(join, [&] { return table->lblName(1)->text() == "dung"; });
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(moveReply(kCuong, { 16, 20, 25, 30 }, kAn), [&] { return table->currentCards().size() == 4; });
    const std::string line = "Chơi thêm ván nữa nhé!";
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(11).utf(line),
        [&] { return bubbleShown(1) && bubbleText(1) == line; });
    driver.runUntilIdle();
    const platform::Rect bubble = table->chatBubble(1)->frame();
    for (int32_t seat : { 0, 2, 3 }) {
        SCOPED_TRACE(seat);
        for (const auto& part : { std::shared_ptr<platform::View>(table->lblName(seat)),
                 std::shared_ptr<platform::View>(table->ava(seat)) }) {
            if (part && !part->isHidden()) {
                EXPECT_FALSE(bubble.intersects(part->frame()));
            }
        }
    }
    const platform::Rect window = table->view().bounds();
    EXPECT_TRUE(bubble.minX() >= window.minX() && bubble.maxX() <= window.maxX() && bubble.minY() >= window.minY()
        && bubble.maxY() <= window.maxY());
    // By the right seat: level with its block, on the right half of the table.
    EXPECT_GT(bubble.midX(), window.midX());
    EXPECT_GE(bubble.maxY(), table->ava(1)->frame().minY());
}

// A bubble was placed once, when shown: cards laid where it stood afterwards
// ran under it. It stays put while nothing changes, and moves off what comes
// under it, still by its seat.
TEST_P(TienLenBubblesTest, ABubbleMovesOffCardsThatLandUnderItWhileItShows)
{
    joinTable(kSouthern);
    const std::string line = "Đánh nhanh lên nào!";
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(kAn).utf(line),
        [&] { return bubbleSays(0, line) || bubbleSays(1, line) || bubbleSays(2, line) || bubbleSays(3, line); });
    int32_t seat = 0;
    while (!bubbleShown(seat) || bubbleText(seat) != line)
        ++seat;
    auto bubble = table->chatBubble(seat);
    const platform::Rect shown = bubble->frame();
    driver.advance(0.5);
    EXPECT_EQ(bubble->frame(), shown) << "the bubble moved with nothing changed under it";

    auto card = std::make_shared<CardView>(static_cast<int8_t>(20));
    card->setCenter({ shown.minX() + card->frame().width() / 2, shown.midY() });
    table->view().insertSubview(card, 0);
    driver.advance(0.5);
    ASSERT_TRUE(bubbleShown(seat)) << "the bubble went before the check";
    const platform::Rect moved = bubble->frame();
    EXPECT_FALSE(moved.intersects(card->frame())) << "the bubble stayed over the card laid under it";
    // Still by its seat: nearer its avatar, or the card laid by it, than any other seat's avatar.
    const auto apart = [&](const platform::Rect& other) {
        const double dx = std::max({ 0.0, other.minX() - moved.maxX(), moved.minX() - other.maxX() });
        const double dy = std::max({ 0.0, other.minY() - moved.maxY(), moved.minY() - other.maxY() });
        return std::hypot(dx, dy);
    };
    const double own = std::min(apart(table->ava(seat)->frame()), apart(card->frame()));
    for (int32_t other = 0; other < 4; ++other) {
        if (other != seat && table->ava(other) && !table->ava(other)->isHidden()) {
            EXPECT_LT(own, apart(table->ava(other)->frame())) << "the bubble moved nearer seat " << other;
        }
    }
}

// The user's own long line, at a table where his hand is dealt, stood past the
// window's right edge on the phone for as long as it showed.
TEST_P(TienLenBubblesTest, TheUsersLongLineStaysInsideTheWindowWhileItShows)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    const std::string line = "Chao ca nha, van nay toi se thang dam!";
    table->onChatFromMeWithText(line);
    driver.runUntilIdle();
    ASSERT_TRUE(bubbleShown(0) && bubbleText(0) == line);
    int checked = 0;
    for (double shown = 0; shown < 3.2 && bubbleShown(0) && bubbleText(0) == line; shown += 0.1, driver.advance(0.1)) {
        EXPECT_TRUE(showsWhole(0, line)) << "at " << shown << " s, the bubble at x " << table->chatBubble(0)->frame().minX();
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// A tap on the hand with a bubble at every seat placed every bubble again:
// thousands of frame reads and the bubbles' lines measured over and over. Now
// the tap measures a few texts (the main button's title) and, with nothing
// under the bubbles changed, leaves them where they stand.
TEST_P(TienLenBubblesTest, ATapOnTheHandWithABubbleAtEverySeatMeasuresAFewTexts)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
    driver.runUntilIdle();
    std::vector<platform::Rect> before;
    for (int32_t seat = 0; seat < 4; ++seat)
        before.push_back(table->chatBubble(seat)->frame());
    const auto measured = platform::TextLayout::measurements();
    tapCard(3);
    ASSERT_TRUE(handCard(3)->isSelected());
    EXPECT_LE(platform::TextLayout::measurements() - measured, 8u);
    for (int32_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table->chatBubble(seat)->frame(), before[static_cast<size_t>(seat)]) << "bubble " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TienLenBubblesTest,
    ::testing::Values(platform::Device::Idiom::Phone, platform::Device::Idiom::Pad),
    [](const auto& info) { return std::string(info.param == platform::Device::Idiom::Pad ? "Tablet" : "Phone"); });

} // namespace
