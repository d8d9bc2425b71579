#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

using namespace platform;

namespace {
using DisplayWakeUp = testing_support::MainLoopTest;
} // namespace

// The display sleeps while nothing happens; work posted from another thread
// (a server's message) must wake it at once, not at its next timer.
TEST_F(DisplayWakeUp, WorkPostedFromAnotherThreadWakesTheSleepingDisplay)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window({480, 320});
    auto label = std::make_shared<Label>(Rect{10, 10, 200, 30});
    window.addSubview(label);
    testing_support::TemporaryDirectory dir;
    DisplayOptions options;
    options.screenshotPath = dir / "late.png";
    options.screenshotDelay = 60; // a timer far away: the display sleeps towards it
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());

    // The server's thread posts once the display's loop has started: from then
    // on only the wake-up can end the display's wait before its timer.
    std::promise<void> started;
    dispatchToMain([&] { started.set_value(); });
    bool ran = false;
    std::thread server([&] {
        started.get_future().wait();
        dispatchToMain([&] {
            ran = true;
            label->setText("Có tin nhắn mới");
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    });
    const auto start = std::chrono::steady_clock::now();
    display.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    server.join();
    EXPECT_TRUE(ran);
    EXPECT_LT(seconds, 5);
    EXPECT_GE(display.framesDrawn(), 1u);
}
