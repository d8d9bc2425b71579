/*
 * Checks the state UIController starts with, namely the three saved switches and an empty player,
 * then the hotline and the friend status text of Util. The tests use AppStateTest directly; its
 * fakes record each call to the server as a line of text and let a test play the connection's
 * answer.
 */
#include "AppStateTest.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AppStateTest, FirstLaunchStoresAndTurnsOnEverySetting)
{
    // Turned off first, so that the values checked below can only come from loadSettings().
    UIController::setRung(false);
    UIController::setInviting(false);
    UIController::setSound(false);
    UIController::loadSettings();
    auto& settings = platform::UserDefaults::standardUserDefaults();
    for (const char* key : { "savedRung", "savedInviting", "savedSound" }) {
        EXPECT_TRUE(settings.hasValue(key)) << key;
        EXPECT_TRUE(settings.boolForKey(key)) << key;
    }
    EXPECT_TRUE(UIController::rung());
    EXPECT_TRUE(UIController::inviting());
    EXPECT_TRUE(UIController::sound());
}

TEST_F(AppStateTest, LaterLaunchesReadTheStoredSettings)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setBool(false, "savedSound");
    settings.setBool(false, "savedRung");
    UIController::loadSettings();
    EXPECT_FALSE(UIController::sound());
    EXPECT_FALSE(UIController::rung());
    // Nothing was stored for this one, so it is on by default: each setting is judged by its own
    // key.
    EXPECT_TRUE(UIController::inviting());
}

TEST_F(AppStateTest, StartsWithAnEmptyPlayerAndNoGame)
{
    EXPECT_NE(UIController::myInfo(), nullptr);
    EXPECT_EQ(UIController::myInfo()->IDDB(), 0);
    EXPECT_EQ(UIController::gameType(), 0);
}

// The desktop cannot place a call, so the hotline always takes the server's way.
TEST_F(AppStateTest, WithoutAPhoneTheHotlineIsAskedOfTheServer)
{
    UIController::callHotline("19001234");
    EXPECT_EQ(fakes.calls, (std::vector<std::string> { "getInfoWithKey 2" }));
}

TEST_F(AppStateTest, WithoutAPhoneOrAConnectionTheHotlineWaitsForTheServer)
{
    fakes.connected = false;
    UIController::callHotline("19001234");
    EXPECT_EQ(fakes.calls, (std::vector<std::string> { "connect" }));
    // A weak pointer, so the lock succeeds only while UIController's side keeps the listener alive
    // until the connection is up.
    auto listener = fakes.listener.lock();
    ASSERT_NE(listener, nullptr);
    listener->onConnectOK();
    EXPECT_EQ(fakes.calls.back(), "getInfoWithKey 2");
}

TEST_F(AppStateTest, TheServersHotlineIsTriedOnceAndNothingElse)
{
    // This number is already the server's answer; asking the server again when it cannot be called
    // would go round in circles.
    UIController::callHotlineFromServer("0123");
    EXPECT_TRUE(fakes.calls.empty());
}

TEST_F(AppStateTest, FriendStatusNamesRoomBoardAndGame)
{
    // The board number is printed as given, even when negative. A game without a name here, 13 or
    // 4, empties the whole text and not just its last part.
    EXPECT_EQ(Util::formatStatusOnlineWithRoomId(3, -2, 7), "Phòng 3, Bàn -2, Phỏm");
    EXPECT_EQ(Util::formatStatusOnlineWithRoomId(3, 4, 13), "");
    EXPECT_EQ(Util::formatStatusOnlineWithRoomId(3, 4, 4), "");
}

} // namespace
