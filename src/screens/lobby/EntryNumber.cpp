/*
 * Parses in one pass from left to right, and has no error result, so a caller cannot tell a typed
 * 0 from text without digits.
 */
#include "screens/lobby/EntryNumber.h"

#include <cstddef>
#include <limits>

int32_t EntryNumber::integerValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // Counted in 64 bits and held at the 32-bit ends, so that no length of digits overflows.
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    int64_t magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // The cap is one past the highest value because the lowest has that magnitude:
        // "-2147483648" counts to 2147483648 and negates exactly, while the same digits without
        // the sign give 2147483647.
        if (magnitude > kHighest + 1)
            magnitude = kHighest + 1;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > kHighest)
        return static_cast<int32_t>(kHighest);
    if (value < kLowest)
        return static_cast<int32_t>(kLowest);
    return static_cast<int32_t>(value);
}
