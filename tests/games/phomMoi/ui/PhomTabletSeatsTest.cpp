#include "PhomTableTest.h"

#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <memory>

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

} // namespace
