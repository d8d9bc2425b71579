/*
 * Checks how URLParser splits the query of an address into variables and looks one up by name.
 */
#include "app/URLParser.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* url;
    std::vector<std::string> variables;
};

class URLParserVariables : public ::testing::TestWithParam<ParseCase> {};

TEST_P(URLParserVariables, SplitTheQuery)
{
    EXPECT_EQ(URLParser(GetParam().url).variables(), GetParam().variables);
}

// Empty pieces between "&" signs are dropped. Only the first "?" opens the query, so "x=1?y=2" is
// one variable, and an address that begins with "?" has none.
INSTANTIATE_TEST_SUITE_P(Addresses, URLParserVariables,
    ::testing::Values(ParseCase { "a/b?x=1&y=2", { "x=1", "y=2" } }, ParseCase { "a/b?x=1&&y=2", { "x=1", "y=2" } },
        ParseCase { "a/b?x=1?y=2", { "x=1?y=2" } }, ParseCase { "a/b", {} }, ParseCase { "?x=1", {} },
        ParseCase { "a?&&", {} }));

TEST(URLParser, ValueOfTheFirstVariableWithThatName)
{
    EXPECT_EQ(URLParser("p?idx=3&id=7&id=8").valueForVariable("id"), "7");
    // An empty value counts as missing, names are case-sensitive, and "%20" is returned undecoded.
    EXPECT_EQ(URLParser("p?id=").valueForVariable("id"), std::nullopt);
    EXPECT_EQ(URLParser("p?ID=4").valueForVariable("id"), std::nullopt);
    EXPECT_EQ(URLParser("p?messenge=10%20Zel&id=com.pack").valueForVariable("messenge"), "10%20Zel");
}

} // namespace
