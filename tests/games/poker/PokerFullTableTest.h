#pragma once

#include "PokerTableTest.h"

#include "platform/ui/Device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

// Sets the case's device before the table's window opens, and the phone's
// again after: a base of PokerFullTableTest, ahead of the table fixture.
struct PokerFullTableDevice {
    PokerFullTableDevice();
    ~PokerFullTableDevice();
};

// A Poker table at the case's device size (phone or tablet) with all six
// display seats taken, the user at display seat 0 and each player's stack 1000.
class PokerFullTableTest : private PokerFullTableDevice,
                           public PokerTableTest,
                           public testing::WithParamInterface<platform::Device::Idiom> {
protected:
    static constexpr int32_t kEm = 13, kGiang = 15;
    // By display seat: the user at slot 0, the others after him.
    static constexpr std::array<int32_t, 6> kSeated { kMe, kAn, kCuong, kDung, kEm, kGiang };
    static constexpr std::array<const char*, 6> kNames { "binh", "an", "cuong", "dung", "em", "giang" };

    void joinFullTable(const std::array<const char*, 6>& names = kNames);
};
