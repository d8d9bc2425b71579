/*
 * Runs a table of texts through EntryNumber::integerValue and compares each result with the
 * expected number.
 */
#include "screens/lobby/EntryNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(EntryNumberTest, ReadsLeadingBlanksASignAndTheLeadingDigits)
{
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Text without a leading number gives 0, as "x1" does; eleven nines exceed int32_t and stop at
    // the limit for their sign.
    const Case cases[] = {
        {"124", 124}, {" 7 ", 7}, {"\t+3", 3}, {"-1", -1}, {"0", 0}, {"300", 300},
        {"abc", 0}, {"12abc", 12}, {"", 0}, {"  ", 0}, {"-", 0}, {"x1", 0},
        {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryNumber::integerValue(c.text), c.expected) << c.text;
}

} // namespace
