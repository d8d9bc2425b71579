#pragma once

#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/Point.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Label;
class View;
} // namespace platform

// The amounts that fly over a card table for a second: a win from the middle of
// the table to the seat, a loss from the seat to the middle.
class MoneyFlyText {
public:
    void fly(platform::View& host, int32_t amount, platform::Point seat, platform::Point table);
    // Whether the label is one of the amounts flying now.
    bool isFlying(const std::shared_ptr<platform::Label>& label) const;
    // Keeps the amounts over what was laid on the table while they fly.
    void raise(platform::View& host) const;

private:
    std::vector<std::shared_ptr<platform::Label>> m_labels;
    platform::DelayedCalls m_calls;
};
