/*
 * Times hit testing and layout on a window tree, and the running of 1,000 animations on the main
 * run loop. The tree is built and laid out before timing starts. The animation benchmarks drive
 * the loop with a manual clock, so a second of animation passes without waiting for it, and they
 * put the real clock back at the end.
 */
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// A panel that places its children in a grid whenever it is laid out.
class GridPanel : public View {
public:
    using View::View;
    void layoutSubviews() override
    {
        const double cell = bounds().size.width / 10;
        std::size_t i = 0;
        for (const auto& child : subviews()) {
            // At width 120 a cell is 12 wide, so child 13 goes to (36, 12) with size 11, leaving a
            // gap of 1. The row i / 10 is an integer division, done before the cast.
            child->setFrame({static_cast<double>(i % 10) * cell, static_cast<double>(i / 10) * cell, cell - 1, cell - 1});
            ++i;
        }
    }
};

// 40 panels of 49 views (plus the panels themselves): 2,000 views under a window.
std::shared_ptr<Window> makeTree(std::vector<std::shared_ptr<GridPanel>>& panels)
{
    auto window = std::make_shared<Window>(Size{1024, 768});
    for (int p = 0; p < 40; ++p) {
        auto panel = std::make_shared<GridPanel>(Rect{static_cast<double>(p % 8) * 128, static_cast<double>(p / 8) * 150, 120, 120});
        for (int c = 0; c < 49; ++c)
            panel->addSubview(std::make_shared<View>());
        window->addSubview(panel);
        panels.push_back(panel);
    }
    window->layoutIfNeeded();
    return window;
}

void BM_HitTest2000Views(benchmark::State& state)
{
    std::vector<std::shared_ptr<GridPanel>> panels;
    auto window = makeTree(panels);
    // The points end at different depths: (5, 5) lies in the first panel's first child, (500, 200)
    // in the panel at (384, 150) but just past its 49th child, and (1023, 1) to the right of the
    // last panel, in the window alone.
    const Point points[] = {{5, 5}, {500, 200}, {1000, 700}, {700, 460}, {130, 320}, {1023, 1}};
    for (auto _ : state) {
        for (const Point& p : points)
            benchmark::DoNotOptimize(window->hitTest(p));
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_HitTest2000Views);

void BM_Layout2000Views(benchmark::State& state)
{
    std::vector<std::shared_ptr<GridPanel>> panels;
    auto window = makeTree(panels);
    // The first pass sets 121, unlike the panels' initial 120, so no pass repeats the size before
    // it.
    double width = 120;
    for (auto _ : state) {
        // Every panel changes size, so every panel lays out its 49 children again.
        width = width == 120 ? 121 : 120;
        for (auto& panel : panels)
            panel->setBounds({0, 0, width, width});
        window->layoutIfNeeded();
    }
}
BENCHMARK(BM_Layout2000Views);

void BM_Advance1000Animations(benchmark::State& state)
{
    ManualClock clock;
    RunLoop& loop = RunLoop::main();
    loop.bindToCurrentThread();
    loop.setClock(clock);
    std::vector<std::shared_ptr<View>> views;
    for (int i = 0; i < 1000; ++i)
        views.push_back(std::make_shared<View>(Rect{0, 0, 10, 10}));
    int completed = 0;
    for (auto _ : state) {
        for (auto& v : views) {
            View::animateWithDuration(1.0, [&] { v->setCenter({v->center().x + 1, 5}); }, [&](bool) { ++completed; });
        }
        // 60 frames: the clock moves and every animation's shown value is read,
        // as the renderer does; the last step runs all completions.
        for (int frame = 0; frame < 60; ++frame) {
            loop.advance(1.0 / 60);
            for (auto& v : views)
                benchmark::DoNotOptimize(v->presentation());
        }
        // Sixty steps of 1/60 may add up to just under 1.0 in floating point; this step goes past
        // the end before the next iteration animates the same views.
        loop.advance(0.01);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["completed"] = completed;
    // The manual clock is a local that dies on return, so the shared loop must be given the real
    // one first.
    loop.reset();
    loop.setClock(Clock::real());
}
BENCHMARK(BM_Advance1000Animations)->Unit(benchmark::kMillisecond);

// Only the clock and the endings: start 1,000 animations, advance past their end.
void BM_Run1000AnimationsToTheirEnd(benchmark::State& state)
{
    ManualClock clock;
    RunLoop& loop = RunLoop::main();
    loop.bindToCurrentThread();
    loop.setClock(clock);
    std::vector<std::shared_ptr<View>> views;
    for (int i = 0; i < 1000; ++i)
        views.push_back(std::make_shared<View>(Rect{0, 0, 10, 10}));
    int completed = 0;
    for (auto _ : state) {
        for (auto& v : views)
            View::animateWithDuration(1.0, [&] { v->setCenter({v->center().x + 1, 5}); }, [&](bool) { ++completed; });
        // One jump past the duration, with no presentation() read, leaves out the per-frame cost
        // that the benchmark above includes.
        loop.advance(1.01);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["completed"] = completed;
    loop.reset();
    loop.setClock(Clock::real());
}
BENCHMARK(BM_Run1000AnimationsToTheirEnd)->Unit(benchmark::kMillisecond);

} // namespace
