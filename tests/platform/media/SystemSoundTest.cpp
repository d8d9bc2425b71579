/*
 * Checks the playing of short sounds by id and of music against a backend that only records what
 * it is asked to do. Sounds are registered with the shared SystemSound, which hands out ids and
 * passes loads and plays to the backend, while AudioPlayer talks to the backend directly. The
 * tests compare the recorded events in order, and count log lines for what could not be loaded.
 */
#include "platform/media/AudioPlayer.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using platform::AudioPlayer;
using platform::RecordingSoundBackend;
using platform::SystemSound;
using testing_support::TemporaryDirectory;
using Events = std::vector<std::string>;

namespace {

class SystemSoundTest : public ::testing::Test {
protected:
    SystemSoundTest()
    {
        for (const char* file : {"t_drop.wav", "com_join.caf", "Bonus_Vuro.m4a", "broken.wav"})
            std::ofstream(dir / file) << "sound";
        // SystemSound is one object for the whole process, so ids, folder and backend from an
        // earlier test must go first; the destructor resets it again.
        sound.resetForTesting();
        sound.setSoundDirectory(dir.path());
        sound.setBackend(backend);
    }
    ~SystemSoundTest() override { sound.resetForTesting(); }

    TemporaryDirectory dir;
    SystemSound& sound = SystemSound::shared();
    std::shared_ptr<RecordingSoundBackend> backend = std::make_shared<RecordingSoundBackend>();
};

TEST_F(SystemSoundTest, RegisteredSoundsPlayByIdAndMissingOnesGetIdZero)
{
    backend->refuse("broken.wav");
    testing_support::LogCapture log;
    const auto drop = sound.createSystemSoundID("t_drop", "wav");
    const auto join = sound.createSystemSoundID("com_join", "caf");
    EXPECT_EQ(sound.createSystemSoundID("t_bingo", "wav"), 0u);
    EXPECT_EQ(sound.createSystemSoundID("broken", "wav"), 0u);
    // This name would lead out of the sound folder and gets id 0 like the others. Three names are
    // refused here but only two lines are logged.
    EXPECT_EQ(sound.createSystemSoundID("../t_drop", "wav"), 0u);
    EXPECT_EQ(log.lines().size(), 2u);
    ASSERT_NE(drop, 0u);
    ASSERT_NE(join, 0u);
    EXPECT_NE(drop, join);

    // Drops the events of loading, so that only the plays are compared below.
    backend->clear();
    sound.playSystemSound(join);
    // Neither 0 nor an id that was not handed out leaves an event, so callers may play the id of a
    // failed registration.
    sound.playSystemSound(0);
    sound.playSystemSound(777);
    sound.playSystemSound(drop);
    sound.playSystemSound(SystemSound::vibrateSoundID);
    EXPECT_EQ(backend->events(),
        (Events{"play " + std::to_string(join), "play " + std::to_string(drop), "vibrate"}));
}

TEST_F(SystemSoundTest, SoundsMadeBeforeTheBackendKeepTheirIdsAndLoadIntoIt)
{
    sound.setBackend(nullptr);
    const auto drop = sound.createSystemSoundID("t_drop", "wav");
    const auto join = sound.createSystemSoundID("com_join", "caf");
    ASSERT_NE(drop, 0u);
    sound.playSystemSound(drop); // no backend yet: nothing to play on

    auto later = std::make_shared<RecordingSoundBackend>();
    // Both ids exist already, but the new backend takes only one of the files. That costs one log
    // line, and playing the other id then does nothing.
    later->refuse("com_join.caf");
    testing_support::LogCapture log;
    sound.setBackend(later);
    EXPECT_EQ(log.lines().size(), 1u);
    sound.playSystemSound(drop);
    sound.playSystemSound(join);
    // There is one play, though drop was played twice: the one made without a backend is not kept
    // for later.
    EXPECT_EQ(later->events(), (Events{"load " + std::to_string(drop) + " t_drop.wav", "play " + std::to_string(drop)}));
}

TEST_F(SystemSoundTest, SoundsPlayFromSeveralThreadsAtOnce)
{
    const auto drop = sound.createSystemSoundID("t_drop", "wav");
    backend->clear();
    std::thread reader([&] {
        for (int i = 0; i < 100; ++i)
            sound.playSystemSound(drop);
    });
    for (int i = 0; i < 100; ++i)
        sound.playSystemSound(SystemSound::vibrateSoundID);
    reader.join();
    // 100 plays from each thread; a smaller number would mean that events were lost between them.
    EXPECT_EQ(backend->events().size(), 200u);
}

TEST_F(SystemSoundTest, MusicIsCreatedStoppedLoopsWhenPlayedAndStops)
{
    AudioPlayer music(dir / "Bonus_Vuro.m4a", backend);
    EXPECT_TRUE(music.isLoaded());
    EXPECT_FALSE(music.isPlaying());
    music.setNumberOfLoops(-1);
    EXPECT_TRUE(music.play());
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    // The second stop leaves no event, since the music was no longer playing. The -1 for endless
    // looping reaches the backend unchanged.
    EXPECT_EQ(backend->events(), (Events{"music Bonus_Vuro.m4a", "music play -1", "music stop"}));

    testing_support::LogCapture log;
    AudioPlayer missing(dir / "none.m4a", backend);
    EXPECT_FALSE(missing.play());
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
