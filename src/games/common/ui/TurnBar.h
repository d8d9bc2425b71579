#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <memory>

namespace platform {
class ProgressView;
class Timer;
class View;
} // namespace platform

// The turn bar of the card tables: a thin bar beside the seat on turn that
// empties over the turn's seconds, green, then orange, then red.
class TurnBar {
public:
    TurnBar();
    ~TurnBar();
    TurnBar(const TurnBar&) = delete;
    TurnBar& operator=(const TurnBar&) = delete;

    // Makes the bar, hidden, on the table's view.
    void create(platform::View& host);
    const std::shared_ptr<platform::ProgressView>& bar() const { return m_bar; }
    bool isShown() const;
    float progress() const { return m_progress; }

    // Runs the bar full at `centre` for a turn of `seconds`.
    void run(platform::Point centre, int32_t seconds);
    void moveTo(platform::Point centre);
    // Gives the bar another size, keeping its centre.
    void resize(platform::Size size);
    // Stops the bar where it is.
    void stop();
    // Stops and hides the bar.
    void hide();

private:
    std::shared_ptr<platform::ProgressView> m_bar;
    std::unique_ptr<platform::Timer> m_timer;
    float m_progress = 1.0f;
    float m_step = 0;
};
