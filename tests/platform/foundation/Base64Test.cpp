/*
 * Checks Base64 encoding for each padding length and for the two symbols outside letters and
 * digits.
 */
#include "platform/foundation/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Base64Test, EncodesTheStandardAlphabetWithPadding)
{
    const std::vector<std::pair<std::string, std::string>> vectors { { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" },
        { "foo", "Zm9v" }, { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" } };
    for (const auto& [plain, encoded] : vectors)
        EXPECT_EQ(platform::Base64::encode(std::vector<uint8_t>(plain.begin(), plain.end())), encoded) << plain;
    // These 24 bits split into 62, 63, 62, 63, which are '+' and '/' in turn.
    EXPECT_EQ(platform::Base64::encode({ 0xFB, 0xFF, 0xBF }), "+/+/");
}

} // namespace
