/*
 * Reads a decimal integer from the front of a text in a single pass, building it in 64 bits and
 * clamping to 32 only at the return.
 */
#include "screens/shop/TypedAmount.h"

#include <cctype>
#include <limits>

int32_t TypedAmount::intValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Leaving the loop once the value passes 2147483648 keeps a long run of digits from
        // overflowing the 64-bit sum. 2147483648 itself does not stop it, since its negative is
        // the lowest int32_t.
        if (value > kHighest + 1)
            break;
    }
    if (negative)
        return static_cast<int32_t>(-value < kLowest ? kLowest : -value);
    return static_cast<int32_t>(value > kHighest ? kHighest : value);
}
