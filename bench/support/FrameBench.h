// Timing whole frames of a screen: the window at phone size (benchmark argument
// 0) or tablet size (1), the screen put on it by the caller, and SDL drawing it
// with vsync off, so the figure is the frame's own work and not the wait for the
// refresh. Without a display SDL's software renderer draws off screen. Run from
// the repository root so the layouts and pictures are found.
#pragma once

#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench_support {

// `setUp(window)` puts the screen on the window and returns what keeps it alive;
// `beforeFrame(frame)` runs before each timed frame (frames count from 1), for
// animations that must keep running; the run loop then runs what fell due.
template <typename SetUp, typename BeforeFrame>
void drawFramesOf(benchmark::State& state, SetUp setUp, BeforeFrame beforeFrame)
{
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto& loop = platform::RunLoop::main();
    const bool tablet = state.range(0) == 1;
    platform::Device::setIdiom(tablet ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
    platform::Window window(platform::Device::screenSize());
    auto screen = setUp(window);
    platform::SdlDisplay display(window, platform::DisplayOptions {});
    if (!display.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    display.drawFrame(); // pictures and text decoded once, as on screen
    int frame = 0;
    for (auto _ : state) {
        beforeFrame(++frame);
        loop.runUntilIdle();
        display.drawFrame();
    }
    state.SetLabel(tablet ? "tablet" : "phone");
    window.setRootViewController(nullptr);
}

template <typename SetUp>
void drawFramesOf(benchmark::State& state, SetUp setUp)
{
    drawFramesOf(state, setUp, [](int) { });
}

} // namespace bench_support
