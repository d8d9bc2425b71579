#pragma once

#include "platform/ui/Touch.h"

namespace platform {

// One step of touch input: every finger currently down, whatever its phase.
class Event {
public:
    Event(double timestamp, Touches all) : m_timestamp(timestamp), m_all(std::move(all)) {}

    double timestamp() const { return m_timestamp; }
    const Touches& allTouches() const { return m_all; }
    // The touches that belong to `view`.
    Touches touchesForView(const View* view) const
    {
        Touches out;
        for (const auto& touch : m_all) {
            if (touch->view() == view)
                out.push_back(touch);
        }
        return out;
    }

private:
    double m_timestamp;
    Touches m_all;
};

} // namespace platform
