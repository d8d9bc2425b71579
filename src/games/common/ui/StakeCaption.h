#pragma once

#include <memory>

namespace platform {
class Button;
class View;
} // namespace platform

// The word over a table's stake button in its top bar, so that the amount
// there reads as the table's stake and not as the user's money. The button
// keeps the lower part of its frame; the caption takes the upper part. Only
// the tables that show their stake add it.
class StakeCaption {
public:
    static void addOver(const std::shared_ptr<platform::Button>& stakeButton, platform::View& host);

    static constexpr double kShareOfButton = 0.45;
    static constexpr double kFontPhone = 12;
    static constexpr double kFontTablet = 16;
};
