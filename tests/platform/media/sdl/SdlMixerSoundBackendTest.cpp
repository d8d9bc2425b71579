#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/SystemSound.h"
#include "platform/media/sdl/SdlMixerSoundBackend.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using platform::AudioPlayer;
using platform::SdlMixerSoundBackend;
using platform::SystemSound;
namespace fs = std::filesystem;

namespace {

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A tenth of a second of a quiet 440 Hz-ish square wave, 16-bit mono.
void writeWav(const fs::path& file)
{
    const std::uint32_t rate = 22050, samples = rate / 10;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    putLittleEndian(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out << "data";
    putLittleEndian(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        putLittleEndian(out, (i / 25) % 2 ? 2000 : static_cast<std::uint32_t>(-2000), 2);
}

class SdlMixerSoundBackendTest : public ::testing::Test {
protected:
    SdlMixerSoundBackendTest()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeWav(dir / "t_drop.wav");
        std::ofstream(dir / "broken.wav") << "not a sound at all";
    }
    testing_support::TemporaryDirectory dir;
};

TEST_F(SdlMixerSoundBackendTest, DecodesPlaysAndRefusesWhatItCannotDecode)
{
    auto backend = std::make_shared<SdlMixerSoundBackend>();
    auto& sound = SystemSound::shared();
    sound.resetForTesting();
    sound.setSoundDirectory(dir.path());
    sound.setBackend(backend);

    const auto drop = sound.createSystemSoundID("t_drop", "wav");
    EXPECT_NE(drop, 0u);
    EXPECT_EQ(sound.createSystemSoundID("broken", "wav"), 0u);
    EXPECT_FALSE(backend->isOpen()) << "the device opens with the first sound, not before";
    for (int i = 0; i < 40; ++i) // more than there are channels
        sound.playSystemSound(drop);
    ASSERT_TRUE(backend->isOpen());
    EXPECT_EQ(sound.createSystemSoundID("broken", "wav"), 0u) << "refused by the open device too";
    sound.playSystemSound(SystemSound::vibrateSoundID);

    AudioPlayer music(dir / "t_drop.wav", backend);
    EXPECT_TRUE(music.isLoaded());
    music.setNumberOfLoops(-1);
    EXPECT_TRUE(music.play());
    music.stop();
    EXPECT_FALSE(AudioPlayer(dir / "broken.wav", backend).isLoaded());
    sound.resetForTesting();
}

// The client's sound singleton, made before the first backend, holds its
// backend until the program ends: the device then closes from the exit
// handlers, and the program still ends well.
TEST_F(SdlMixerSoundBackendTest, ABackendHeldUntilTheProgramEndsClosesTheDeviceWell)
{
    // A fresh process, so that the backend is the first this process makes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::shared_ptr<SdlMixerSoundBackend> keptUntilExit;
            keptUntilExit = std::make_shared<SdlMixerSoundBackend>();
            keptUntilExit->loadSound(1, dir / "t_drop.wav");
            keptUntilExit->playSound(1);
            std::exit(keptUntilExit->isOpen() ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SdlMixerSoundBackendTest, WithoutAnAudioDeviceEverythingIsSilentButAccepted)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixerSoundBackend backend;
    EXPECT_TRUE(backend.loadSound(1, dir / "t_drop.wav"));
    backend.playSound(1);
    EXPECT_FALSE(backend.isOpen());
    EXPECT_TRUE(backend.loadMusic(dir / "t_drop.wav"));
    backend.playMusic(-1);
    backend.stopMusic();
}

// The device goes once nothing has sounded for the idle time, and the next
// sound opens it again and plays. Each sound is decoded once, when the device
// first opens: opened again in the same format, it plays what was decoded then.
// A sound given another file while it is closed is decoded when it opens.
TEST_F(SdlMixerSoundBackendTest, ClosesAfterSilenceAndReopensForTheNextSound)
{
    platform::ManualClock clock;
    platform::RunLoop loop(clock);
    SdlMixerSoundBackend backend(loop, 2);
    writeWav(dir / "t_rotate.wav");
    ASSERT_TRUE(backend.loadSound(1, dir / "t_drop.wav"));
    ASSERT_TRUE(backend.loadSound(2, dir / "t_rotate.wav"));
    ASSERT_TRUE(backend.loadMusic(dir / "t_drop.wav"));
    EXPECT_EQ(backend.soundsDecoded(), 0u) << "nothing is decoded before the device opens";
    const auto playUntilClosed = [&](std::uint32_t sound) {
        backend.playSound(sound);
        ASSERT_TRUE(backend.isOpen());
        // The tenth of a second of sound ends in real time; the silence after it on the test's clock.
        ASSERT_TRUE(loop.waitUntil([&] {
            clock.advanceBy(0.5);
            loop.runUntilIdle();
            return !backend.isOpen();
        }, 10));
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        playUntilClosed(round % 2 + 1);
        EXPECT_EQ(backend.soundsDecoded(), 2u);
    }
    ASSERT_TRUE(backend.loadSound(2, dir / "t_drop.wav"));
    EXPECT_EQ(backend.soundsDecoded(), 2u);
    playUntilClosed(1);
    EXPECT_EQ(backend.soundsDecoded(), 3u) << "only the sound given another file";
    backend.playMusic(-1);
    EXPECT_TRUE(backend.isOpen());
    ASSERT_TRUE(backend.loadSound(1, dir / "t_drop.wav"));
    EXPECT_EQ(backend.soundsDecoded(), 3u) << "the same file again, with the device open";
    ASSERT_TRUE(backend.loadSound(1, dir / "t_rotate.wav"));
    EXPECT_EQ(backend.soundsDecoded(), 4u) << "another file, with the device open";
    loop.advance(30);
    EXPECT_TRUE(backend.isOpen()) << "endless music keeps it open";
    backend.stopMusic();
    loop.advance(5);
    EXPECT_FALSE(backend.isOpen());
}

} // namespace
