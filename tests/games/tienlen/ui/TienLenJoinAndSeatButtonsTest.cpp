/*
 * Opens tables through the shared table fixture and checks what surrounds play: the lottery
 * button, the join sound, a running notice and the seat info buttons. The fixture here installs a
 * recording sound backend before each test body, so a sound is checked as a recorded event. Tests
 * then join a table, send server replies or tap buttons, and look at the widgets, recorded sounds
 * or outgoing requests. Tests that cover both games pop the first table before joining the next.
 */
#include "TienLenTableTest.h"

#include "app/Resources.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomUIActionSheetViewController2.h"
#include "games/common/popups/PlayerInfo.h"
#include "lobby/LobbyCommand.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <string>

namespace {

using Ids = std::vector<uint8_t>;

// Thirteen cards with no instant win among them.
const Ids kHand { 1, 6, 9, 14, 18, 22, 23, 27, 31, 36, 40, 47, 51 };

class TienLenJoinAndSeatButtonsTest : public TienLenTableTest {
protected:
    TienLenJoinAndSeatButtonsTest()
    {
        // A new backend forgets the sounds loaded so far: the resources load them again.
        platform::SystemSound::shared().setBackend(sound);
        // The reset has to follow the backend change, so that the sounds getInstance loads go to
        // the recording backend.
        Resources::resetForTesting();
        Resources::getInstance();
    }
    // Runs before the members are destroyed, so the shared SystemSound stops using this test's
    // backend before the fixture gives it up.
    ~TienLenJoinAndSeatButtonsTest() override { platform::SystemSound::shared().setBackend(nullptr); }

    // How often the sound was played since the last call.
    size_t timesPlayed(uint32_t soundId)
    {
        const auto events = sound->events();
        // Drops every recorded event, not only those of soundId: a second call for another sound
        // would find nothing from before.
        sound->clear();
        // Compares whole strings, so asking for 7 counts "play 7" but not "play 70".
        return static_cast<size_t>(std::count(events.begin(), events.end(), "play " + std::to_string(soundId)));
    }

    // Null when the outlet is missing or is not a Button, so callers assert the result before
    // using it.
    std::shared_ptr<platform::Button> button(const char* name) const
    {
        return std::dynamic_pointer_cast<platform::Button>(table->outletNamed(name));
    }

    // Initialized before the constructor's body runs, which is why the body can already install
    // it.
    std::shared_ptr<platform::RecordingSoundBackend> sound = std::make_shared<platform::RecordingSoundBackend>();
};

TEST_F(TienLenJoinAndSeatButtonsTest, EachTienLenTableOffersTheLotteryBetweenGames)
{
    for (int8_t game : { kSouthern, kNorthern }) {
        // An int8_t would print as a character; the cast makes the trace show the number.
        SCOPED_TRACE(int(game));
        joinTable(game);
        auto lotto = button("btnLotto");
        ASSERT_TRUE(lotto);
        EXPECT_FALSE(lotto->isHidden());
        EXPECT_EQ(lotto->titleForState(platform::ControlStates::Normal), text("VURO_Lotto"));

        ASSERT_TRUE(driver.tap(*lotto));
        driver.advance(1.0);
        auto panel = table->lottoSubView();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->rootView()->superview(), &table->view());
        EXPECT_TRUE(requestArrives(LobbyCommand::CS_GET_TIME_NEXT_ROUND, 10));
        panel->rootView()->removeFromSuperview();

        deliver(startReply(kHand, kAn), [&] { return table->isStartGame(); });
        EXPECT_TRUE(lotto->isHidden());
        deliver(stopReply(), [&] { return table->isGameEnd(); });
        EXPECT_FALSE(lotto->isHidden());
        // Back to the board grid for the next case.
        application->navigation()->popViewController(false);
        driver.runUntilIdle();
    }
}

TEST_F(TienLenJoinAndSeatButtonsTest, JoiningATablePlaysTheJoinSoundOnce)
{
    const uint32_t join = Resources::getInstance().com_player_join_board;
    ASSERT_NE(join, 0u);
    for (int8_t game : { kSouthern, kNorthern }) {
        SCOPED_TRACE(int(game));
        // The count is ignored: the call empties the record, so sounds from setup or the previous
        // pass don't reach the check below.
        timesPlayed(join);
        joinTable(game);
        EXPECT_EQ(timesPlayed(join), 1u);
        application->navigation()->popViewController(false);
        driver.runUntilIdle();
    }
}

TEST_F(TienLenJoinAndSeatButtonsTest, ANoticeRunningOverTheTopBarKeepsRunningWhenATableOpens)
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    ASSERT_NE(delegate, nullptr);
    server.send(ReplyBytes(LobbyCommand::SC_EVENT_NOTICE).utf("Giải đấu tối nay lúc 20:00").received());
    // The notice must be showing before the join, or the test wouldn't cover a table opening over
    // it.
    ASSERT_TRUE(waitUntil([&] { return !delegate->lblServerInfo()->isHidden(); }));
    joinTable(kSouthern);
    EXPECT_FALSE(delegate->lblServerInfo()->isHidden());
    EXPECT_TRUE(delegate->lblWindowTitle()->isHidden());
    EXPECT_EQ(delegate->lblServerInfo()->text(), "Giải đấu tối nay lúc 20:00");
}

TEST_F(TienLenJoinAndSeatButtonsTest, TheSeatInfoButtonAsksForThePlayerAndKeepsHisAvatarForTheInfoCard)
{
    joinTable(kSouthern);
    struct Case {
        const char* info;
        int32_t userId;
        int16_t avatar;
    };
    // Cuong (avatar 3) sits at the top, An (avatar 1) on the left.
    const Case cases[] = { { "btnInfo2", kCuong, 3 }, { "btnInfo3", kAn, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        // Clears the value left by the previous case, so only this tap can make the last check
        // pass.
        PlayerInfo::setAva(0);
        auto info = button(c.info);
        ASSERT_TRUE(info);
        ASSERT_TRUE(driver.tap(*info));
        driver.runUntilIdle();
        auto request = server.expectRequest(LobbyCommand::CS_PLAYER_INFO);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->readInt(), c.userId);
        // No reply to the request is sent here, so the avatar must come from what the client
        // already holds.
        EXPECT_EQ(PlayerInfo::ava(), c.avatar);
    }
}

} // namespace
