/*
 * Checks that text is judged by its size in the window, not by its font alone. Each case hangs a
 * label in a scaled holder, so the drawn size is the font's size times the holder's scale.
 */
#include "gallery/checks/TextSizeCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Font;
using platform::Label;
using platform::Rect;

TEST(TextSizeCheck, JudgesTheSizeAsDrawnAgainstTheDevicesLeast)
{
    // The last case draws 18 x 0.5 = 9 points, exactly the phone's least, and passes: the limit
    // itself is allowed.
    struct Case {
        double fontSize;
        double scale; // of the label's parent
        bool tablet;
        bool fails;
    } cases[] = {
        {9, 1, false, false},   // the phone's least
        {8, 1, false, true},    // under it
        {11, 1, true, true},    // readable on a phone, small on a tablet
        {12, 1, true, false},
        {14, 0.5, false, true}, // shrunk to fit by a scaled parent: 7 pt drawn
        {18, 0.5, false, false},
    };
    for (const auto& c : cases) {
        CheckFixture f;
        auto holder = std::make_shared<platform::View>(Rect{0, 0, 200, 100});
        // Both axes get the same scale, because the check goes by the shorter side of a converted
        // square.
        holder->setTransform(platform::AffineTransform::scale(c.scale, c.scale));
        // The label is measured through its chain of superviews, so the holder's scale counts only
        // while the label hangs inside it.
        f.window->addSubview(holder);
        auto label = std::make_shared<Label>(Rect{0, 0, 200, 40});
        label->setText("Giới thiệu bạn bè");
        label->setFont(Font::systemFont(c.fontSize));
        holder->addSubview(label);
        const auto failure = TextSizeCheck::check(*label, c.tablet);
        EXPECT_EQ(failure.has_value(), c.fails) << c.fontSize << " pt at " << c.scale << (c.tablet ? " tablet" : " phone");
        if (failure) {
            EXPECT_EQ(failure->rule, kTextTooSmall);
            EXPECT_EQ(failure->view, "Label \"Giới thiệu bạn bè\"");
        }
    }
}

} // namespace
} // namespace gallery
