/*
 * Puts one text in one font into labels of different frames and line limits, and checks whether a
 * cut is reported and how it is named.
 */
#include "gallery/checks/TextCutCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Label;
using platform::Rect;

struct CutCase {
    const char* what;
    Rect frame;
    // 0 allows as many lines as the frame's height holds.
    int lines;
    bool cut;
};

TEST(TextCutCheck, FindsTextThatDoesNotFitItsLabel)
{
    // The third case shows that spare height does not help a one-line label, the last that the
    // line limit holds even where more lines would fit.
    const CutCase cases[] = {
        {"one line, wide enough", {0, 0, 300, 24}, 1, false},
        {"one line, too narrow: ellipsised", {0, 0, 60, 24}, 1, true},
        {"one line, tall but not wrapping", {0, 0, 60, 200}, 1, true},
        {"wrapping over lines that fit", {0, 0, 120, 200}, 0, false},
        {"wrapping, but too short for every line", {0, 0, 120, 24}, 0, true},
        {"two lines allowed, more needed", {0, 0, 80, 200}, 2, true},
    };
    for (const auto& c : cases) {
        auto label = std::make_shared<Label>(c.frame);
        label->setFont(platform::Font::systemFont(17));
        label->setNumberOfLines(c.lines);
        label->setText("Trò chơi không giới hạn");
        const auto failure = TextCutCheck::check(*label);
        EXPECT_EQ(failure.has_value(), c.cut) << c.what;
        if (failure) {
            EXPECT_EQ(failure->rule, kTextCut);
            EXPECT_EQ(failure->view, "Label \"Trò chơi không giới hạn\"") << c.what;
        }
    }
}

TEST(TextCutCheck, LeavesAnEmptyLabelAlone)
{
    // At 1 x 1 point there is no room for text, so only the early return for empty text lets this
    // pass.
    Label label(Rect{0, 0, 1, 1});
    EXPECT_FALSE(TextCutCheck::check(label));
}

} // namespace
} // namespace gallery
