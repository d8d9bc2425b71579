/*
 * Drives a keeper that opens an audio device for the first sound and closes it after a time of
 * silence, without real audio or real waiting. A fake device supplies the functions for opening,
 * closing and asking whether anything sounds, and counts every call that comes in a wrong state as
 * a fault. Time moves only when a test advances the run loop, so the idle limits are checked
 * exactly. The last test adds real threads that play while the main thread lets the device close.
 */
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/media/AudioDeviceKeeper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using platform::AudioDeviceKeeper;
using platform::ManualClock;
using platform::RunLoop;

namespace {

// A device that counts its openings and closings and checks that nothing is
// played on it while it is closed or closed under what plays.
struct FakeDevice {
    // The counters and flags are atomic because the last test plays from several threads while the
    // loop's thread may close the device.
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};
    std::atomic<bool> isOpen{false};
    std::atomic<bool> sounding{false};
    std::atomic<int> faults{0};
    bool available = true;

    AudioDeviceKeeper::Device functions()
    {
        return {[this] {
                    if (!available)
                        return false;
                    // exchange returns the state before the call, so true here means the device
                    // was already open.
                    if (isOpen.exchange(true))
                        ++faults;
                    ++opened;
                    return true;
                },
            [this] {
                // A fault is either closing what was not open or cutting off something that still
                // sounds.
                if (!isOpen.exchange(false) || sounding)
                    ++faults;
                ++closed;
            },
            [this] { return sounding.load(); }};
    }
    void play()
    {
        if (!isOpen)
            ++faults;
    }
};

class AudioDeviceKeeperTest : public ::testing::Test {
protected:
    AudioDeviceKeeperTest() { loop.bindToCurrentThread(); }

    ManualClock clock;
    // Made from the clock, so it must stay declared after it: members are built in the order of
    // their declaration.
    RunLoop loop{clock};
    FakeDevice device;
};

TEST_F(AudioDeviceKeeperTest, OpensAtTheFirstSoundAndClosesAfterTheIdleTimeOfSilence)
{
    AudioDeviceKeeper keeper(device.functions(), loop, 5);
    loop.advance(60);
    EXPECT_EQ(device.opened, 0) << "nothing played, nothing opened";

    EXPECT_TRUE(keeper.use([&] { device.play(); }));
    EXPECT_EQ(device.opened, 1);
    // The first sound is at 60 s and the second at 63, so the limit of 5 falls at 68. At 67.9 the
    // device is open, at 68.1 it is closed; counted from the first sound it would have closed at
    // 65.
    loop.advance(3);
    EXPECT_TRUE(keeper.use([&] { device.play(); })); // a second sound restarts the silence
    loop.advance(4.9);
    EXPECT_TRUE(keeper.isOpen());
    loop.advance(0.2);
    EXPECT_FALSE(keeper.isOpen());
    EXPECT_EQ(device.closed, 1);

    EXPECT_TRUE(keeper.use([&] { device.play(); }));
    EXPECT_EQ(device.opened, 2) << "the next sound opens it again";
    loop.advance(5.1);
    EXPECT_EQ(device.closed, 2);
    EXPECT_EQ(device.faults, 0);
    EXPECT_FALSE(loop.secondsUntilNextTimer()) << "closed, it leaves no timer behind";
}

TEST_F(AudioDeviceKeeperTest, StaysOpenWhileAnythingSoundsAndClosesOnlyAfterItsSilence)
{
    AudioDeviceKeeper keeper(device.functions(), loop, 5);
    keeper.use([&] { device.sounding = true; }); // endless music
    loop.advance(120);
    EXPECT_TRUE(keeper.isOpen());
    device.sounding = false;
    // The music's 120 seconds do not count as idle time, or the device would close as soon as it
    // stopped.
    loop.advance(4);
    EXPECT_TRUE(keeper.isOpen()) << "closed before a few seconds of silence";
    loop.advance(10);
    EXPECT_FALSE(keeper.isOpen());
    EXPECT_EQ(device.faults, 0);
}

TEST_F(AudioDeviceKeeperTest, WithoutADeviceItTriesOnceAndRunsNothing)
{
    device.available = false;
    AudioDeviceKeeper keeper(device.functions(), loop, 5);
    bool ran = false;
    EXPECT_FALSE(keeper.use([&] { ran = true; }));
    // The failed opening is remembered, so a device that turns up later is not tried again.
    device.available = true;
    EXPECT_FALSE(keeper.use([&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(device.opened, 0);
    EXPECT_FALSE(keeper.isAvailable());
}

TEST_F(AudioDeviceKeeperTest, GoingAwayClosesTheDeviceAndLeavesTheLoopNothingToDo)
{
    {
        AudioDeviceKeeper keeper(device.functions(), loop, 5);
        keeper.use([&] { device.play(); });
    }
    EXPECT_EQ(device.closed, 1);
    // A timer left behind by the keeper would fire here and show as a second closing or a fault.
    loop.advance(10);
    EXPECT_EQ(device.closed, 1);
    EXPECT_EQ(device.faults, 0);
}

// Sounds from several threads while the main thread moves time past the idle
// limit again and again: every sound finds the device open, and it is never
// opened twice or closed while closed.
TEST_F(AudioDeviceKeeperTest, SoundsFromManyThreadsWhileItOpensAndCloses)
{
    AudioDeviceKeeper keeper(device.functions(), loop, 0.5);
    std::atomic<bool> done{false};
    std::vector<std::thread> players;
    for (int t = 0; t < 4; ++t) {
        players.emplace_back([&] {
            for (int i = 0; i < 300 && !done; ++i) {
                keeper.use([&] { device.play(); });
                std::this_thread::yield();
            }
        });
    }
    // Two steps of 0.3 s pass the limit of 0.5, so closings fall between the players' sounds many
    // times.
    for (int step = 0; step < 400; ++step)
        loop.advance(0.3);
    done = true;
    for (auto& player : players)
        player.join();
    // With the players joined nothing sounds any more, and 2 s are enough for the last closing, so
    // the two counts can be compared.
    loop.advance(2);
    EXPECT_FALSE(keeper.isOpen());
    EXPECT_EQ(device.opened.load(), device.closed.load());
    EXPECT_EQ(device.faults, 0);
}

} // namespace
