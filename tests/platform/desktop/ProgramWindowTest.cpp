#include "support/TemporaryDirectory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool haveProgram(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

// Starts the client in a window under a virtual X server and reads back the
// screenshot it writes after its first frame: the top bar and the first screen.
TEST(ProgramWindow, OpensAWindowAndWritesAScreenshotOfTheFirstFrame)
{
    if (!haveProgram("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TemporaryDirectory dir;
    const auto shot = dir / "first.png";
    // The X11 session-bus library SDL loads keeps allocations until the process
    // ends, so leak checking is off for the program here; the renderer's own
    // memory is checked in-process by the rendered-scene test. On a loaded
    // machine the sanitized program with a virtual X server has taken over a
    // minute to come up: the time-out only ends a program that hangs.
    const std::string command = "timeout 300 xvfb-run -a -s '-screen 0 1280x1024x24' env ASAN_OPTIONS=detect_leaks=0 "
        VURO_ONLINE_PROGRAM " --phone --screenshot " + shot.string() + " >" + (dir / "output.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // Where there is no sound card the program says so in one line of its own,
    // without the sound library's own complaints.
    std::ifstream output(dir / "output.txt");
    int soundLines = 0;
    for (std::string line; std::getline(output, line);) {
        EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
        soundLines += line.find("Sound:") != std::string::npos;
    }
    EXPECT_LE(soundLines, 1);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 320);
    const auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The top bar across the top is blue; the screen's background under it, beside
    // the sign-in form where the picture darkens towards its edge, is a dark
    // green: not black, green its strongest colour by far.
    const auto bar = pixel(240, 15), screen = pixel(20, 160);
    EXPECT_GT(bar[2], bar[0] + 40) << "top bar";
    EXPECT_GT(bar[2], bar[1] + 30) << "top bar";
    EXPECT_GE(screen[1], 10) << "root screen";
    EXPECT_GT(screen[1], screen[0] * 3) << "root screen";
    EXPECT_GT(screen[1], screen[2]) << "root screen";
    SDL_FreeSurface(picture);
}

TEST(ProgramWindow, HelpListsTheOptionsAndEndsWell)
{
    testing_support::TemporaryDirectory dir;
    const std::string command = VURO_ONLINE_PROGRAM " --help >" + (dir / "help.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dir / "help.txt");
    const std::string help((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(help.find("--scale N"), std::string::npos) << help;
    EXPECT_NE(help.find("0.25 to 4"), std::string::npos) << help;
}
