#pragma once

#include <cstdint>
#include <string>

// The two pieces of arithmetic the Poker table does on amounts itself: how an
// amount is written on the table, and how the bet slider rounds what the
// finger chose.
class PokerAmounts {
public:
    // "$%d%@": below 10000 the amount itself, from 10000 up the whole thousands
    // and "k" ($9999, $10k, $12k).
    static std::string chipsText(int32_t amount);
    // The slider's amount as it will be sent, the bare whole number (1300, 12345).
    static std::string sliderText(int32_t amount);
    // The slider's amount: one step above the multiple of the step at or below
    // the raw value, where the step is 10 to the power (digits - 2), at least 1
    // (57 -> 58, 1234 -> 1300, 1300 -> 1400, 98765 -> 99000).
    static int32_t sliderAmount(int32_t raw);
};
