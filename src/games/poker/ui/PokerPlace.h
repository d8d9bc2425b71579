#pragma once

#include "app/Util.h"
#include "platform/ui/Point.h"

// One place on the Poker table, at phone and at tablet size.
struct PokerPlace {
    platform::Point phone;
    platform::Point tablet;
    platform::Point here() const { return Util::isPad() ? tablet : phone; }
};
