#include "gallery/checks/ContrastCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "gallery/checks/Contrast.h"
#include "gallery/checks/TextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Color;
using platform::Label;
using platform::Rect;

TEST(Contrast, MeasuresAsWcagDoes)
{
    EXPECT_NEAR(Contrast::ratio(Color::black(), Color::white()), 21.0, 0.01);
    EXPECT_NEAR(Contrast::ratio(Color::rgb(0x77, 0x77, 0x77), Color::white()), 4.48, 0.01);
    EXPECT_NEAR(Contrast::ratio(Color::white(), Color::white()), 1.0, 1e-9);
}

struct ContrastCase {
    const char* what;
    Color text;
    double alpha;
    bool low;
};

TEST(ContrastCheck, FindsTextThatDoesNotStandOutFromWhatIsBehindIt)
{
    const Color navy = Color::rgb(0x10, 0x20, 0x50);
    const ContrastCase cases[] = {
        {"white on navy", Color::white(), 1, false},
        {"black on navy", Color::black(), 1, true},
        {"white faded to a tenth on navy", Color::white(), 0.1, true},
        {"yellow on navy", Color::rgb(0xff, 0xd7, 0x00), 1, false},
        {"a value kept in a clear colour", Color::clear(), 1, false},
    };
    for (const auto& c : cases) {
        CheckFixture f;
        auto label = std::make_shared<Label>(Rect{40, 40, 200, 24});
        label->setText("Bảng xếp hạng");
        label->setTextColor(c.text);
        label->setAlpha(c.alpha);
        f.window->addSubview(label);
        // The text's own strokes are drawn on a navy panel: the median is the panel.
        const auto picture = CheckFixture::pictureOf(Color::white(), {{{0, 0, 300, 100}, navy}, {{45, 50, 10, 4}, c.text}});
        const auto failure = ContrastCheck::check(*label, picture);
        EXPECT_EQ(failure.has_value(), c.low) << c.what;
        if (failure) {
            EXPECT_EQ(failure->rule, kLowContrast);
        }
    }
}

TEST(ContrastCheck, JudgesByTheTextsBoxNotTheWholeLabel)
{
    CheckFixture f;
    // A wide label whose short text sits at the left, on a dark strip; the rest
    // of the label lies over white.
    auto label = std::make_shared<Label>(Rect{0, 0, 400, 24});
    label->setText("Xu");
    label->setTextColor(Color::white());
    f.window->addSubview(label);
    const auto picture = CheckFixture::pictureOf(Color::white(), {{{0, 0, 60, 24}, Color::black()}});
    EXPECT_FALSE(ContrastCheck::check(*label, picture));
}

// A popup's panel drawn over the lower half of a tab's caption: the caption is
// judged by what lies behind its text where it is seen, the tab, not by the
// panel's rim; a caption that is faint on its own tab still fails.
TEST(ContrastCheck, JudgesTheTextOnlyWhereNoViewInFrontCoversIt)
{
    const Color tab = Color::rgb(0xb4, 0x68, 0x12);
    const Color rim = Color::rgb(0xf0, 0xc4, 0x48);
    const struct {
        Color text;
        bool low;
    } cases[] = {{Color::white(), false}, {Color::rgb(0xe0, 0x90, 0x40), true}};
    for (const auto& c : cases) {
        CheckFixture f;
        auto label = std::make_shared<Label>(Rect{40, 40, 200, 24});
        label->setText("Quà tặng");
        label->setTextColor(c.text);
        f.window->addSubview(label);
        const auto box = TextBox::inWindow(*label);
        ASSERT_TRUE(box);
        const Rect covered{0, box->minY() + box->size.height * 0.4, 480, 320};
        auto panel = std::make_shared<platform::View>(covered);
        panel->setBackgroundColor(rim);
        f.window->addSubview(panel);
        const auto picture = CheckFixture::pictureOf(Color::black(), {{*box, tab}, {covered, rim}});
        EXPECT_EQ(ContrastCheck::check(*label, picture).has_value(), c.low);
    }
}

} // namespace
} // namespace gallery
