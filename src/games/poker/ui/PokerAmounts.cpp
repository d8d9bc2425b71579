/*
 * Formats chip amounts as text and rounds the bet slider's raw value up to a step that grows with
 * its number of digits.
 */
#include "games/poker/ui/PokerAmounts.h"

#include "app/Util.h"

std::string PokerAmounts::chipsText(int32_t amount)
{
    if (amount >= 10000)
        return Util::format("$%d%@", { amount / 1000, std::string("k") });
    return Util::format("$%d%@", { amount, std::string() });
}

std::string PokerAmounts::sliderText(int32_t amount) { return Util::format("%d", { amount }); }

int32_t PokerAmounts::sliderAmount(int32_t raw)
{
    const auto digits = static_cast<int>(std::to_string(raw).size());
    int64_t step = 1;
    for (int i = 2; i < digits; ++i)
        step *= 10;
    // Worked in 64 bits because the sum can pass int32_t: 2147483647 has a step of 100000000 and
    // gives 2200000000 before the cap.
    const int64_t rounded = int64_t(raw) - int64_t(raw) % step + step;
    // An amount near the top of the range stays a 32-bit amount.
    return rounded > INT32_MAX ? INT32_MAX : static_cast<int32_t>(rounded);
}
