// Timing whole frames of a screen: the window at phone size (benchmark argument
// 0) or tablet size (1), the screen put on it by the caller, and SDL drawing it
// with vsync off, so the figure is the frame's own work and not the wait for the
// refresh. Without a display SDL's software renderer draws off screen. Run from
// the repository root so the layouts and pictures are found.
//
// Each figure has the floor beside it in the same run (BM_Floor): a window
// opened the way the display opens its own (same renderer and hints, same size),
// doing only a clear, a copy of one window-size texture and a present. A frame
// that changes only part of the window is set beside the floor of that part:
// the same clear, copy and present cut to the areas the frame drew and
// presenting only them (counter x_floor_of_area). The benchmark guard sets
// each figure beside BM_DrawingFloor instead, whose cost moves with the
// machine as a table's does.
#pragma once

#include "platform/desktop/DamageTracker.h"
#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench_support {

inline void offScreenUnlessADisplay()
{
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
}

inline bool useTablet(const benchmark::State& state)
{
    const bool tablet = state.range(0) == 1;
    platform::Device::setIdiom(tablet ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
    return tablet;
}

// A window opened as SdlDisplay opens its own, with one opaque window-size
// texture to copy.
class FloorWindow {
public:
    explicit FloorWindow(platform::Size size)
    {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        m_width = static_cast<int>(std::lround(size.width));
        m_height = static_cast<int>(std::lround(size.height));
        m_window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width, m_height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_window)
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_renderer)
            return;
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, m_width, m_height);
        std::vector<Uint32> pixels(static_cast<std::size_t>(m_width) * m_height);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<Uint32>(i * 2654435761u) & 0xffffff;
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), m_width * 4);
        m_sprite = makeSprite(m_renderer);
        frame();
    }
    ~FloorWindow()
    {
        if (m_sprite)
            SDL_DestroyTexture(m_sprite);
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
    }
    FloorWindow(const FloorWindow&) = delete;
    FloorWindow& operator=(const FloorWindow&) = delete;

    bool isOpen() const { return m_texture != nullptr; }

    // The whole window.
    void frame()
    {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
    }

    // The whole window, then kSprites pictures scaled and blended over it.
    void drawingFrame()
    {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        const int columns = 10, rows = kSprites / columns;
        const int width = m_width / (columns + 1), height = width * 4 / 3;
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect to{width / 2 + (i % columns) * width, (i / columns) * (m_height - height) / (rows - 1) ,
                width, height};
            SDL_RenderCopy(m_renderer, m_sprite, nullptr, &to);
        }
        SDL_RenderPresent(m_renderer);
    }

    // Only `areas`: each cleared and copied inside its own clip, then only they presented.
    void frame(const std::vector<platform::DamageTracker::Area>& areas)
    {
        std::vector<SDL_Rect> rects;
        for (const auto& area : areas) {
            const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
            rects.push_back(rect);
            SDL_RenderSetClipRect(m_renderer, &rect);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(m_renderer, &rect);
            SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderFlush(m_renderer);
        SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
    }

    // Seconds the floor takes for the same frames: each of `frames` drawn
    // only in its own areas.
    double secondsFor(const std::vector<std::vector<platform::DamageTracker::Area>>& frames)
    {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& areas : frames)
            frame(areas);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    static constexpr int kSprites = 50;

    // A card-size picture, opaque inside and fading out over its edges.
    static SDL_Texture* makeSprite(SDL_Renderer* renderer)
    {
        constexpr int width = 120, height = 160, rim = 8;
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int edge = std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
                const Uint32 alpha = edge >= rim ? 255u : static_cast<Uint32>(edge * 255 / rim);
                const Uint32 shade = static_cast<Uint32>((x * 7 + y * 13) & 0xff);
                pixels[static_cast<std::size_t>(y) * width + x] = alpha << 24 | shade << 16 | (255 - shade) << 8 | 0x80;
            }
        }
        SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (sprite) {
            SDL_UpdateTexture(sprite, nullptr, pixels.data(), width * 4);
            SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
        }
        return sprite;
    }

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    SDL_Texture* m_sprite = nullptr;
    int m_width = 0, m_height = 0;
};

// Times `draw` on a floor window at phone (0) or tablet (1) size.
inline void timeFloor(benchmark::State& state, void (FloorWindow::*draw)())
{
    offScreenUnlessADisplay();
    const bool tablet = useTablet(state);
    FloorWindow floor(platform::Device::screenSize());
    if (!floor.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state)
        (floor.*draw)();
    state.SetLabel(tablet ? "tablet" : "phone");
}

// The floor at phone (0) or tablet (1) size.
inline void BM_Floor(benchmark::State& state) { timeFloor(state, &FloorWindow::frame); }

// A floor that draws as a table does: over the window-size copy, a grid of
// card-size pictures with soft edges, each scaled and blended. Its cost moves
// with the machine as a table's frames do (blending and scaling work the core
// where a bare copy mostly waits on memory).
inline void BM_DrawingFloor(benchmark::State& state) { timeFloor(state, &FloorWindow::drawingFrame); }

// The pixels a window shows, read back after each frame (untimed) to tell
// whether the frame looked different from the one before: a benchmark of a
// frame where something moves must not time the same picture again and again.
class FrameWatcher {
public:
    // The newest window: the one a display opened last.
    FrameWatcher()
    {
        for (Uint32 id = 1; id < 100000; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                m_window = window;
        }
        if (m_window)
            m_renderer = SDL_GetRenderer(m_window);
    }

    // Reads the frame just drawn; true when it differs from the last one read.
    bool changed()
    {
        int width = 0, height = 0;
        if (!m_renderer || SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0)
            return false;
        m_pixels.resize(static_cast<std::size_t>(width) * height);
        if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_pixels.data(), width * 4) != 0)
            return false;
        const bool differs = m_last.size() != m_pixels.size()
            || std::memcmp(m_last.data(), m_pixels.data(), m_pixels.size() * sizeof(Uint32)) != 0;
        m_last.swap(m_pixels);
        return differs;
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<Uint32> m_pixels, m_last;
};

constexpr int kWarmUpFrames = 30;

// Frames a guarded frame benchmark times in each repetition, whatever the
// machine's speed (registered with ->Iterations(kTimedFrames)): two seconds of
// the table on the test clock, a whole number of the scenes' cycles of 5, 10,
// 12, 20, 30 and 120 frames. The frames of a scene are not alike (a play every
// few frames, bubbles that come and go), so a run that timed as many as fit in
// a set time would time other frames on a slower machine or after a slowdown,
// and read another cost a frame.
constexpr int kTimedFrames = 120;

// `setUp(window)` puts the screen on the window and returns what keeps it alive;
// `beforeFrame(frame)` runs before each frame (frames count from 1), for
// animations that must keep running; the run loop then runs what fell due. The
// first kWarmUpFrames frames are not timed. Every frame is drawn whole, as when
// everything on the table changes. Counter
// `moved`: the share of timed frames that looked different from the one before
// (1 when something moves in every frame).
template <typename SetUp, typename BeforeFrame>
void drawFramesOf(benchmark::State& state, SetUp setUp, BeforeFrame beforeFrame)
{
    offScreenUnlessADisplay();
    auto& loop = platform::RunLoop::main();
    const bool tablet = useTablet(state);
    platform::Window window(platform::Device::screenSize());
    auto screen = setUp(window);
    platform::SdlDisplay display(window, platform::DisplayOptions {});
    if (!display.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    display.drawFrame(); // pictures and text decoded once, as on screen
    // Half a second of frames untimed first, so that what a scene makes once
    // (pictures, text) is made before the timing and a short run times the
    // same kind of frame as a long one.
    int frame = 0;
    for (; frame < kWarmUpFrames; ++frame) {
        beforeFrame(frame + 1);
        loop.runUntilIdle();
        display.redrawAll();
    }
    FrameWatcher watcher;
    watcher.changed();
    std::int64_t moved = 0;
    for (auto _ : state) {
        beforeFrame(++frame);
        loop.runUntilIdle();
        display.redrawAll();
        state.PauseTiming();
        moved += watcher.changed() ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["moved"] = static_cast<double>(moved) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.SetLabel(tablet ? "tablet" : "phone");
    window.setRootViewController(nullptr);
}

template <typename SetUp>
void drawFramesOf(benchmark::State& state, SetUp setUp)
{
    drawFramesOf(state, setUp, [](int) { });
}

// As drawFramesOf, on a clock moved by hand so that every run draws the same
// frames whatever the machine's speed: `settle` seconds after the set-up (the
// screen's opening animations done), then a 60 Hz frame after each
// `beforeFrame`. The clock lives on from one run to the next.
template <typename SetUp, typename BeforeFrame>
void drawFramesOnTheTestClock(benchmark::State& state, double settle, SetUp setUp, BeforeFrame beforeFrame)
{
    static platform::ManualClock clock;
    auto& loop = platform::RunLoop::main();
    loop.setClock(clock);
    drawFramesOf(
        state,
        [&](platform::Window& window) {
            auto screen = setUp(window);
            loop.advance(settle);
            return screen;
        },
        [&](int frame) {
            beforeFrame(frame);
            loop.advance(1.0 / 60);
        });
}

// As drawFramesOf, but each frame draws only what changed since the last
// (`beforeFrame` makes the change), as the running program does. Counters:
// the pixels drawn a frame, the floor of those areas, and the frame's cost
// as a multiple of that floor.
template <typename SetUp, typename BeforeFrame>
void drawChangedFramesOf(benchmark::State& state, SetUp setUp, BeforeFrame beforeFrame)
{
    offScreenUnlessADisplay();
    auto& loop = platform::RunLoop::main();
    const bool tablet = useTablet(state);
    platform::Window window(platform::Device::screenSize());
    auto screen = setUp(window);
    platform::SdlDisplay display(window, platform::DisplayOptions {});
    if (!display.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    display.drawFrame();
    int frame = 0;
    double drawing = 0;
    std::int64_t pixels = 0;
    std::vector<std::vector<platform::DamageTracker::Area>> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        beforeFrame(++frame);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        loop.runUntilIdle();
        display.drawChanges();
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& area : display.drawnAreas())
            pixels += area.pixels();
        drawn.push_back(display.drawnAreas());
    }
    window.setRootViewController(nullptr);
    const double frames = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    FloorWindow floor(platform::Device::screenSize());
    if (floor.isOpen()) {
        floor.secondsFor(drawn); // warmed as the frames were
        const double floorOfAreas = floor.secondsFor(drawn);
        state.counters["floor_of_area_us"] = floorOfAreas / frames * 1e6;
        state.counters["x_floor_of_area"] = drawing / floorOfAreas;
    }
    state.counters["pixels"] = static_cast<double>(pixels) / frames;
    state.SetLabel(tablet ? "tablet" : "phone");
}

} // namespace bench_support
