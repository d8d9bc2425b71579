#include "app/ui/CustomLabel.h"
#include "platform/desktop/AutomationQueries.h"
#include "platform/ui/Window.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A chat bubble's line keeps its raw text in the label itself; the window's
// automation reads it as any label's text.
TEST(CustomLabelAutomationTest, TheTextAQueryFindsIsTheTextTheLabelDraws)
{
    testing_support::UiDriver driver;
    auto line = std::make_shared<CustomLabel>(platform::Rect{20, 20, 200, 30});
    line->setText("9 nút");
    driver.window().addSubview(line);
    driver.runUntilIdle();
    platform::AutomationQueries queries { driver.window(), [](const platform::Rect& r) { return r; } };

    const auto answer = queries.answer("text 9 nút");
    ASSERT_TRUE(answer.value("found", false)) << answer.dump();
    EXPECT_EQ(answer["view"]["class"], "CustomLabel");
    EXPECT_EQ(answer["view"]["text"], "9 nút");
    EXPECT_TRUE(answer["view"]["visible"].get<bool>());

    line->setText("Thắng");
    EXPECT_FALSE(queries.answer("text 9 nút").value("found", true)) << "the old text is gone";
    EXPECT_TRUE(queries.answer("text Thắng").value("found", false));
}

} // namespace
