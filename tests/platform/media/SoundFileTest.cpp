/*
 * Checks how a wanted sound file is found on the disk: by its own name first, then under the same
 * name with another ending.
 */
#include "platform/media/SoundFile.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::SoundFile;

namespace {

TEST(SoundFileTest, PrefersTheNamedFileThenAnOggOrWavStandIn)
{
    testing_support::TemporaryDirectory dir;
    // Two names exist twice, so the order of preference decides and not mere presence.
    for (const char* file : { "lat-bai.caf", "lat-bai.wav", "music.ogg", "music.wav", "chip.wav" })
        std::ofstream(dir.path() / file) << "sound";

    EXPECT_EQ(SoundFile::locate(dir.path() / "lat-bai.caf"), dir.path() / "lat-bai.caf");
    EXPECT_EQ(SoundFile::locate(dir.path() / "music.m4a"), dir.path() / "music.ogg");
    EXPECT_EQ(SoundFile::locate(dir.path() / "chip.caf"), dir.path() / "chip.wav");
    EXPECT_EQ(SoundFile::locate(dir.path() / "none.caf"), std::nullopt);
}

} // namespace
