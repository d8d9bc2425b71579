#include "PhomTableTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class PhomTabletSeatsTest : public PhomTableTest {
protected:
    PhomTabletSeatsTest() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~PhomTabletSeatsTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }

    platform::Rect frameOf(const char* outlet) const
    {
        auto view = table->outletNamed(outlet);
        EXPECT_TRUE(view) << outlet;
        return view ? view->frame() : platform::Rect {};
    }

    // How far apart two frames are (0 when they meet).
    static double gap(const platform::Rect& a, const platform::Rect& b)
    {
        const double dx = std::max({ 0.0, b.minX() - a.maxX(), a.minX() - b.maxX() });
        const double dy = std::max({ 0.0, b.minY() - a.maxY(), a.minY() - b.maxY() });
        return std::hypot(dx, dy);
    }

    // Where a label shows its text, not the whole width of its frame.
    static platform::Rect textFrame(const platform::Label& label)
    {
        const platform::Rect frame = label.frame();
        const double width = std::min(frame.width(), label.font().sizeOf(label.text()).width);
        switch (label.textAlignment()) {
        case platform::TextAlignment::Center: return { frame.midX() - width / 2, frame.minY(), width, frame.height() };
        case platform::TextAlignment::Right: return { frame.maxX() - width, frame.minY(), width, frame.height() };
        default: return { frame.minX(), frame.minY(), width, frame.height() };
        }
    }
};

// The leave button stands over the window's top strip, above the table
// picture (from y 90), whose rail it lay across by 12 points, and beside the
// stake box the playing layout centres at (100, 50).
TEST_F(PhomTabletSeatsTest, TheLeaveButtonStandsAboveTheTableBesideThePlayingStake)
{
    joinTable();
    table->zoomIn();
    driver.advance(0.65);
    const platform::Rect exit = frameOf("btnExit");
    const platform::Rect board = table->imgBoard()->frame();
    EXPECT_DOUBLE_EQ(board.minY(), 90);
    EXPECT_LE(exit.maxY(), board.minY()) << "btnExit ends at y " << exit.maxY();
    EXPECT_GE(exit.minY(), 0);
    const platform::Rect stake = table->viewCuoc()->frame();
    EXPECT_EQ(stake.center(), (platform::Point { 100, 50 }));
    EXPECT_FALSE(exit.intersects(stake));
}

// While a game is played each name stands round the draw pile, at (510, 440)
// centred for the user, (510, 260) centred for the top seat and (340, 350)
// right-aligned for the left seat; each of these seats' avatars stands by its
// name, short or long, nearer it than any other avatar does. The user's and
// the left seat's avatars stood 170 to 250 points away, by the table's rim.
// The right seat is left out: its bubble, which ends 55 points short of the
// window's right edge, and its gifts, at x 810, keep it by that edge.
TEST_F(PhomTabletSeatsTest, WhilePlayingTheUserTheTopAndTheLeftSeatsStandByTheirNames)
{
    joinTable();
    table->zoomIn();
    driver.advance(0.65);
    for (int32_t seat : { 0, 2, 3 }) {
        auto name = table->lblName(seat);
        for (const std::string& text : { name->text(), std::string("Nguyễn Thị Hoa") }) {
            SCOPED_TRACE("seat " + std::to_string(seat) + ", " + text);
            name->setText(text);
            const platform::Rect shown = textFrame(*name);
            const double own = gap(table->btnSeat(seat)->frame(), shown);
            EXPECT_LE(own, 60) << "name at " << shown.minX() << "," << shown.minY() << " " << shown.width();
            for (int32_t other = 0; other < 4; ++other) {
                if (other != seat) {
                    EXPECT_LT(own, gap(table->btnSeat(other)->frame(), shown)) << "nearer seat " << other;
                }
            }
        }
    }
}

// The user's and the left seat's avatars and money stand clear of the draw
// pile and of the gifts laid beside every seat (four each).
TEST_F(PhomTabletSeatsTest, TheUserAndTheLeftSeatMeetNoGiftNorTheDrawPile)
{
    joinTable();
    for (int n = 1; n <= 4; ++n) {
        for (int32_t receiver : { kMe, kAn, kCuong })
            table->onShowGift(100 * n + receiver, kAn, receiver);
    }
    driver.advance(1.5);
    std::vector<platform::Rect> kept { frameOf("imgBaiTi") };
    for (int32_t receiver : { kMe, kAn, kCuong }) {
        for (const auto& gift : table->giftButtonsOf(receiver))
            kept.push_back(gift->frame());
    }
    ASSERT_EQ(kept.size(), 13u);
    for (int32_t seat : { 0, 3 }) {
        for (const platform::Rect& part : { table->btnSeat(seat)->frame(), table->lblMoney(seat)->frame() }) {
            for (const platform::Rect& other : kept) {
                EXPECT_FALSE(part.intersects(other)) << "seat " << seat << " at " << part.minX() << "," << part.minY()
                                                     << " meets " << other.minX() << "," << other.minY();
            }
        }
    }
}

} // namespace
