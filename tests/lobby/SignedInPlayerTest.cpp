/*
 * Checks on which thread a reply's effect on the signed-in player appears. Each case hands one
 * reply to GlobalMessageHandler on a second thread and looks at the player twice. After that
 * thread ends nothing may have changed yet, and after the main loop has run the change must be
 * there.
 */
#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "lobby/GlobalMessageHandler.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The screens read the signed-in player on the main thread, so replies read on
// the connection's reading thread change it only through the main thread.
class SignedInPlayerTest : public LobbyTest { };

TEST_F(SignedInPlayerTest, repliesChangeTheSignedInPlayerOnlyOnTheMainThread)
{
    struct Case {
        const char* name;
        ReplyBytes reply;
        std::function<bool(const Player&)> changed;
    };
    const Case cases[] = {
        { "a join that seats the user",
            std::move(ReplyBytes(8).byte(3).byte(7).int32(23).int32(500).int32(23).utf("binh").int64(5000).int16(2).int32(
                250).boolean(false)),
            [](const Player& me) { return me.exp() == 250 && me.level().lv() == 2 && me.money() == 5000; } },
        { "a changed avatar", std::move(ReplyBytes(1008).int32(6)), [](const Player& me) { return me.avatar() == 6; } },
    };
    registerAndChoose(std::make_shared<RecordingGameHandler>(3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto me = signedInPlayer(23, "binh");
        me->setMoney(100);

        auto message = c.reply.received();
        std::thread reading([&] { GlobalMessageHandler::getInstance().onMessage(message); });
        // Joining first means onMessage has returned before the player is read, so the check
        // neither races with the reading thread nor comes too early.
        reading.join();
        EXPECT_FALSE(c.changed(*me)) << "changed on the reading thread";

        runUntilIdle();
        EXPECT_TRUE(c.changed(*me));
    }
}

} // namespace
