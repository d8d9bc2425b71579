/*
 * Checks text formatting, number grouping and date strings against results fixed by hand. The
 * format cases run through one parameterized body, and the calendar cases share a fixture that
 * pins the process time zone, since their expected strings hold only in UTC. The number locale and
 * the time zone outlast a single call, so the tests that change them set them again before they
 * end.
 */
#include "app/Util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>

namespace {

struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

class SafeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SafeFormat, FillsOrShowsThePlaceholder)
{
    const auto& c = GetParam();
    EXPECT_EQ(Util::format(c.format, c.args), c.expected);
}

// The width counts the sign, so -5 already fills the two places of %02d and gets no zero. An
// argument must suit its placeholder: the integer 3 leaves %.2f as it stands, while %@ also takes
// the number 12.
INSTANTIATE_TEST_SUITE_P(Formats, SafeFormat,
    ::testing::Values(FormatCase { "%@: %@", { "An", "thắng" }, "An: thắng" },
        FormatCase { "%@ %d, %@ %d, %@", { "Phòng", -3, "Bàn", 12, "Caro" }, "Phòng -3, Bàn 12, Caro" },
        FormatCase { "%@+%d%%", { "Level", 5 }, "Level+5%" },
        FormatCase { "%@ %qi %@", { "a", 5'000'000'000LL, "zel" }, "a 5000000000 zel" },
        FormatCase { "%lld", { -7LL }, "-7" }, FormatCase { "%i", { 42 }, "42" },
        FormatCase { "%.2f KB.", { 1.5 }, "1.50 KB." }, FormatCase { "%f", { 0.25 }, "0.250000" },
        FormatCase { "%2d", { 7 }, " 7" }, FormatCase { "%02d:%02d", { 5, 9 }, "05:09" },
        FormatCase { "%02d", { -5 }, "-5" }, FormatCase { "100%%", {}, "100%" },
        // Missing arguments and wrong kinds are shown, never read from memory.
        FormatCase { "%@ and %@", { "one" }, "one and %@" }, FormatCase { "%d", { "text" }, "%d" },
        FormatCase { "%.2f", { 3 }, "%.2f" }, FormatCase { "%s %x", { "a", 1 }, "%s %x" },
        FormatCase { "%@", { 12 }, "12" }, FormatCase { "ends with %", {}, "ends with %" },
        FormatCase { "%@", { "a", "extra" }, "a" }));

TEST(Util, PlaceholdersOfAFormat)
{
    // One letter stands for each placeholder, in order. Both %qi and %lld give q, width and
    // precision are dropped, %% gives nothing, and the unsupported %s gives a question mark.
    EXPECT_EQ(Util::placeholdersOf("%@ %d %qi %lld %.2f %02d %% %s"), "@dqqfd?");
    EXPECT_EQ(Util::placeholdersOf("no placeholders, 100%%"), "");
}

TEST(Util, FormatNumberGroupsByThousandsInTheLocale)
{
    Util::setNumberLocale("en_US");
    EXPECT_EQ(Util::formatNumber(1234567), "1,234,567");
    EXPECT_EQ(Util::formatNumber(-1500), "-1,500");
    EXPECT_EQ(Util::formatNumber(999), "999");
    Util::setNumberLocale("vi_VN");
    EXPECT_EQ(Util::formatNumber(1234567), "1.234.567");
    Util::setNumberLocale("");
}

class UtcDates : public ::testing::Test {
protected:
    UtcDates()
    {
        // Copied into a string because a later setenv may invalidate the pointer from getenv. An
        // empty optional means TZ was not set, which the destructor restores by unsetting it.
        if (const char* tz = std::getenv("TZ"))
            m_saved = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcDates() override
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

TEST_F(UtcDates, DateWithLongTruncatesToWholeSeconds)
{
    EXPECT_EQ(Util::getDateWithLong(1999), "00:00:01 01/01/1970");
    EXPECT_EQ(Util::getDateWithLong(1'700'000'000'123), "22:13:20 14/11/2023");
}

TEST_F(UtcDates, DateFromNumbersRollsOverLikeTheCalendar)
{
    EXPECT_EQ(Util::getDateStringWithDay(5, 9, 1990), "05/09/1990");
    // February 2023 has 28 days, so day 31 lands 3 days into March.
    EXPECT_EQ(Util::getDateStringWithDay(31, 2, 2023), "03/03/2023");
    // Numbers whose calendar fields do not fit are no date, not an overflow.
    EXPECT_EQ(Util::getDateStringWithDay(1, INT_MIN, 2023), "");
    EXPECT_EQ(Util::getDateStringWithDay(1, 1, INT_MIN + 1000), "");
    EXPECT_EQ(Util::getDateString(std::chrono::system_clock::from_time_t(86400)), "02/01/1970");
}

TEST(Util, QuotaTimeTruncatesMinutesAndSeconds)
{
    EXPECT_EQ(Util::convertIntToQuotaTime(600000), "10:00");
    // 659999 ms is 10 minutes and 59.999 seconds; the fraction is dropped, not rounded up to
    // 11:00.
    EXPECT_EQ(Util::convertIntToQuotaTime(659999), "10:59");
    EXPECT_EQ(Util::convertIntToQuotaTime(61000), "01:01");
}

} // namespace
