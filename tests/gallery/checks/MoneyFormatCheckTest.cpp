/*
 * Puts literal texts on labels and runs the money check over them as one page. The table of single
 * texts pins down which spellings pass and how the complaint about the others starts. The last
 * test puts two labels on one page, since the grouping mark is compared only between labels.
 */
#include "gallery/checks/MoneyFormatCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gallery {
namespace {

using platform::Label;

// The texts become one page, in the given order, which matters because the first grouped amount
// sets the mark for the rest.
std::vector<PageFailure> failuresOf(const std::vector<std::string>& texts)
{
    // Owns the labels until the check has returned; the list beside it holds bare pointers to
    // them.
    std::vector<std::shared_ptr<Label>> labels;
    std::vector<const Label*> seen;
    for (const auto& text : texts) {
        labels.push_back(std::make_shared<Label>());
        labels.back()->setText(text);
        seen.push_back(labels.back().get());
    }
    return MoneyFormatCheck::check(seen);
}

TEST(MoneyFormatCheck, OneFormAnAmountGroupedThenZel)
{
    struct Case {
        const char* text;
        const char* wrong; // the detail's start, or nothing for a text that passes
    } cases[] = {
        {"1.250.000 Zel", nullptr},
        {"Số dư: 500 Zel", nullptr},
        {"Nạp Zel", nullptr},
        {"Gói 100.000 Zel - 22.000đ", nullptr},
        {"5.000 zel", nullptr}, // the two-player tables' stake, the form their part fixes
        {"$12k", nullptr},      // Poker's chips, its own form
        {"NẠP ZEL", nullptr},   // a title in capitals
        {"Số 12: 500 ZEL", "the currency is written \"ZEL\""},
        {"12 : 500 ZEL", "the currency is written \"ZEL\""},
        {"Nạp zel", "the currency is written \"zel\""},
        {"1,000$", "\"1,000$\" is money in dollars"},
        {"$ 20", "money in dollars"},
        {"1250000 Zel", "the amount \"1250000\" is not grouped"},
        {"1.250.000Zel", "the amount \"1.250.000\" is not one space"},
    };
    // One text per call, so the commas of one case are never held against the points of another.
    for (const auto& c : cases) {
        const auto failures = failuresOf({c.text});
        if (!c.wrong) {
            EXPECT_TRUE(failures.empty()) << c.text << ": " << (failures.empty() ? "" : failures[0].detail);
            continue;
        }
        // The check stops at a text's first breach, so a wrong text yields exactly one failure.
        ASSERT_EQ(failures.size(), 1u) << c.text;
        EXPECT_EQ(failures[0].rule, kMoneyFormat);
        EXPECT_EQ(failures[0].view, std::string("Label \"") + c.text + "\"");
        // rfind from position 0 finds the words only at the very start, so the rest of the message
        // may change freely.
        EXPECT_EQ(failures[0].detail.rfind(c.wrong, 0), 0u) << c.text << ": " << failures[0].detail;
    }
}

TEST(MoneyFormatCheck, APageGroupsEveryAmountWithTheSameMark)
{
    EXPECT_TRUE(failuresOf({"1,250,000 Zel", "Giá: 50,000 Zel"}).empty());
    // The first label sets the page's mark to a comma, so the second one, grouped with a point, is
    // the one reported.
    const auto failures = failuresOf({"1,250,000 Zel", "Gói 100.000 Zel"});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].view, "Label \"Gói 100.000 Zel\"");
}

} // namespace
} // namespace gallery
