#include "support/TemporaryDirectory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool haveProgram(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

// Starts the client in a window under a virtual X server and reads back the
// screenshot it writes after its first frame.
TEST(ProgramWindow, OpensAWindowAndWritesAScreenshotOfTheFirstFrame)
{
    if (!haveProgram("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TemporaryDirectory dir;
    const auto shot = dir / "first.png";
    // The X11 session-bus library SDL loads keeps allocations until the process
    // ends, so leak checking is off for the program here; the renderer's own
    // memory is checked in-process by the rendered-scene test.
    const std::string command = "timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' env ASAN_OPTIONS=detect_leaks=0 "
        VURO_ONLINE_PROGRAM " --phone --screenshot " + shot.string() + " >" + (dir / "output.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 320);
    SDL_FreeSurface(picture);
}
