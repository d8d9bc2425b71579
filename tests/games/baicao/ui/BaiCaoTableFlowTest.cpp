#include "BaiCaoTableTest.h"

#include "games/baicao/ui/BaiCaoView.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"

namespace {

class BaiCaoTableFlowTest : public BaiCaoTableTest { };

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

        auto exit = std::dynamic_pointer_cast<platform::Button>(baiCao->outletNamed("btnExit"));
        ASSERT_TRUE(exit);
        ASSERT_TRUE(driver.tap(*exit));
        EXPECT_EQ(driver.visibleAlert() != nullptr, c.asked);
        if (driver.visibleAlert()) {
            EXPECT_TRUE(driver.tapAlertButton(text("VURO_OK")));
        }
        EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
        driver.advance(0.6);
        EXPECT_NE(driver.topScreen(), baiCao);
    }
}

TEST_F(BaiCaoTableFlowTest, ATurnOfMoreThan127SecondsIsTimed)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }, static_cast<int8_t>(200)), [&] { return baiCao->isStartGame(); });
    EXPECT_EQ(baiCao->interval(), 200);
    EXPECT_GT(baiCao->dieTime(), 0);
}

} // namespace
