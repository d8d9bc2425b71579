#pragma once

// Header only: it uses the desktop display's classes, which only the tests
// that include it link.
#include "platform/desktop/DrawList.h"
#include "platform/desktop/FrameScheduler.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/ViewRenderer.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace testing_support {

// Draws a view tree as the desktop display's loop does, on the test's manual
// clock: each turn runs what is due, draws a frame when the frame scheduler
// asks for one, then sleeps as long as the scheduler and the timers let it.
// It counts the frames, and the frames that drew exactly what the one before
// drew (frames that changed nothing on the screen).
class FrameCounter {
public:
    explicit FrameCounter(platform::View& root, double frameInterval = 1.0 / 60)
        : m_root(root), m_scheduler(frameInterval) { }

    // Lets `seconds` pass as the display loop would.
    void run(double seconds)
    {
        platform::RunLoop& loop = platform::RunLoop::main();
        const double end = loop.clock().now() + seconds;
        // A loop that neither draws nor moves time on would spin: a bound shows it.
        for (int turns = 0; turns < 1000000; ++turns) {
            loop.runUntilIdle();
            const double now = loop.clock().now();
            if (m_scheduler.shouldDraw(now, platform::View::displayGeneration(), m_motionDue))
                draw(now);
            if (now >= end)
                return;
            const auto sleep = m_scheduler.sleepTime(now, platform::View::displayGeneration(), m_motionDue,
                loop.secondsUntilNextTimer());
            loop.advance(std::max(std::min(sleep.value_or(end - now), end - now), 0.0));
        }
        ADD_FAILURE() << "the display loop spun without time passing";
    }

    std::size_t frames() const { return m_times.size(); }
    // When each frame was drawn.
    const std::vector<double>& frameTimes() const { return m_times; }
    // Frames that drew what the frame before them drew.
    std::size_t unchangedFrames() const { return m_unchanged; }
    void reset()
    {
        m_times.clear();
        m_unchanged = 0;
    }

private:
    void draw(double now)
    {
        m_root.layoutIfNeeded();
        platform::DrawList list;
        platform::Painter painter(list, platform::Projection::scale(1, 1), 1);
        painter.clipTo(m_root.bounds());
        platform::ViewRenderer renderer(painter, now);
        renderer.draw(m_root);
        m_motionDue = renderer.motionDue();
        m_scheduler.didDraw(now, platform::View::displayGeneration());
        if (m_last && same(*m_last, list))
            ++m_unchanged;
        m_last = std::move(list);
        m_times.push_back(now);
    }

    static bool same(const platform::DrawList& a, const platform::DrawList& b)
    {
        if (a.batches().size() != b.batches().size())
            return false;
        for (std::size_t i = 0; i < a.batches().size(); ++i) {
            const auto& x = a.batches()[i];
            const auto& y = b.batches()[i];
            if (!(x.texture == y.texture))
                return false;
            const auto p = x.corners();
            const auto q = y.corners();
            if (!std::equal(p.begin(), p.end(), q.begin(), q.end(), [](const platform::Vertex& v, const platform::Vertex& w) {
                    return v.x == w.x && v.y == w.y && v.color == w.color && v.u == w.u && v.v == w.v;
                }))
                return false;
        }
        return true;
    }

    platform::View& m_root;
    platform::FrameScheduler m_scheduler;
    std::optional<double> m_motionDue;
    std::optional<platform::DrawList> m_last;
    std::vector<double> m_times;
    std::size_t m_unchanged = 0;
};

} // namespace testing_support
