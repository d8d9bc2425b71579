#include "BaiCaoTableTest.h"

#include "lobby/LobbyCommand.h"

#include <chrono>
#include <thread>

namespace {

using BaiCaoLeaveHandOffTest = BaiCaoTableTest;

// A leave holds the reading thread until the seat is empty on the screen, however
// long the main thread is busy: the commands after it must find the table as the
// leave left it.
TEST_F(BaiCaoLeaveHandOffTest, TheReadingThreadWaitsForTheLeaveHoweverLongTheMainThreadIsBusy)
{
    joinBaiCao();
    ASSERT_EQ(baiCao->lblName(3)->text(), "an");
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kAn).int32(kMe).received()));
    // The main thread does something else for longer than any short hand-off.
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    ASSERT_TRUE(waitUntil([&] { return baiCao->lblName(3)->text().empty(); }));
    EXPECT_EQ(baiCao->ownerID(), kMe);
    EXPECT_FALSE(log.contains("leave of user")) << logText();
}

} // namespace
