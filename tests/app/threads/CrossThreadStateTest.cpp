/*
 * Runs a reader thread against a main thread that keeps changing shared state, to show that the
 * reader meets whole values. Each test loops the reader on an atomic flag, makes 200 changes, sets
 * the flag and joins before it checks results. The fixture resets the shared objects before and
 * after, so no test sees another's language or player.
 */
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The reading thread looks texts up, formats amounts and reads the signed-in
// player while the main thread changes the language and replaces the player.

namespace {

class CrossThreadState : public ::testing::Test {
protected:
    CrossThreadState()
    {
        platform::UserDefaults::setStandardDirectory(m_settings.path());
        Resources::resetForTesting();
        UIController::resetForTesting();
    }
    ~CrossThreadState() override
    {
        // These resets run in the destructor body, before the member m_settings is destroyed, so
        // the settings directory still exists.
        UIController::resetForTesting();
        Resources::resetForTesting();
    }

private:
    testing_support::TemporaryDirectory m_settings;
};

TEST_F(CrossThreadState, LookupsDuringALanguageChangeSeeOneTableOrTheOther)
{
    auto& resources = Resources::getInstance();
    std::atomic<bool> done { false };
    // The reader only counts wrong texts; the check itself waits until the thread has been joined.
    std::atomic<int> odd { 0 };
    std::thread reader([&] {
        while (!done.load()) {
            auto text = resources.getNameWithKey("VURO_cancel");
            if (text != "Hủy" && text != "Cancel")
                odd.fetch_add(1);
            (void)Util::formatNumber(1234567);
        }
    });
    for (int change = 0; change < 200; ++change)
        resources.changeLanguage();
    done.store(true);
    reader.join();
    EXPECT_EQ(odd.load(), 0);
}

TEST_F(CrossThreadState, ThePlayerIsReplacedWholeWhileAnotherThreadReadsIt)
{
    std::atomic<bool> done { false };
    std::thread reader([&] {
        while (!done.load()) {
            // The local keeps hold of one player for the read, even if the main thread installs
            // the next one meanwhile.
            auto player = UIController::myInfo();
            (void)player->money();
            (void)UIController::gameType();
        }
    });
    for (int32_t signIn = 1; signIn <= 200; ++signIn) {
        auto player = std::make_shared<Player>();
        player->setIDDB(signIn);
        // Widened before the shift, since shifting a 32-bit value by 33 is undefined.
        player->setMoney(int64_t { signIn } << 33);
        UIController::setMyInfo(player);
        UIController::setGameType(signIn % 13);
        UIController::myInfo()->addMoney(-1);
    }
    done.store(true);
    reader.join();
    // Every sign-in brings a new player with its own money, so only the last decrement counts, not
    // all 200.
    EXPECT_EQ(UIController::myInfo()->money(), (int64_t { 200 } << 33) - 1);
}

} // namespace
