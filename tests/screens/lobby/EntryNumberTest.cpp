#include "screens/lobby/EntryNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryNumberTest, TakesWholeNumbersInRangeOnly)
{
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"124", 124}, {" 7 ", 7}, {"+3", 3}, {"0", 0},
        {"125", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"", std::nullopt}, {"  ", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryNumber::parse(c.text, 0, 124), c.expected) << c.text;
}

} // namespace
