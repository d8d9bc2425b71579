#include "TetrisTableTest.h"

#include "platform/ui/AffineTransform.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class TetrisStageTest : public TetrisTableTest { };

void eachView(const platform::View& view, const std::function<void(const platform::View&)>& visit)
{
    visit(view);
    for (const auto& child : view.subviews())
        eachView(*child, visit);
}

// On the phone the window, turned upright, is the 320 x 480 screen itself: the
// stage fills it point for point.
TEST_F(TetrisStageTest, OnThePhoneTheStageIsTheUprightScreenUnscaled)
{
    joinTable(/*annaOwns=*/false);
    ASSERT_FALSE(Util::isPad());
    EXPECT_EQ(table->view().bounds(), (platform::Rect { 0, 0, 320, 480 }));
    EXPECT_EQ(table->stage()->transform(), platform::AffineTransform::identity());
    EXPECT_EQ(table->stage()->frame(), (platform::Rect { 0, 0, 320, 480 }));
}

// The table shows the game as the engine's pictures, the two count labels and
// the gauge only: no captioned boxes, no backdrop around the stage.
TEST_F(TetrisStageTest, NothingButTheGameIsShownBesideTheWell)
{
    joinTable(/*annaOwns=*/false);
    send(start({ 0, 1, 2 }));
    ASSERT_TRUE(waitUntil([&] { return table->engine().isRunning(); }));
    settle();
    std::vector<std::string> texts;
    for (const char* key : { "VURO_tetrisNext", "VURO_tetrisLines", "VURO_tetrisSpeed", "VURO_tetrisOpponent",
             "VURO_tetrisHeight" })
        texts.push_back(text(key));
    eachView(table->view(), [&](const platform::View& view) {
        if (const auto* label = dynamic_cast<const platform::Label*>(&view)) {
            for (const auto& text : texts)
                EXPECT_NE(label->text(), text);
        }
        if (const auto* picture = dynamic_cast<const platform::ImageView*>(&view); picture && picture->image()) {
            EXPECT_NE(picture->image()->name(), "tetris_bg_side.png");
        }
    });
    // The gauge's two pictures lie on the table's view itself, unclipped.
    ASSERT_TRUE(table->painter()->rope());
    EXPECT_EQ(table->painter()->rope()->superview(), table->stage().get());
    EXPECT_EQ(table->painter()->bom()->superview(), table->stage().get());
    EXPECT_FALSE(table->stage()->clipsToBounds());
}

// The start title is bold 14, the stake's bold 11, whatever the title's length.
TEST_F(TetrisStageTest, TheStartTitleKeepsItsSize)
{
    joinTable(/*annaOwns=*/false);
    for (const auto& [kind, size] : std::vector<std::pair<int32_t, double>> { { 0, 14 }, { 1, 14 }, { 2, 14 },
             { 3, 14 }, { 4, 11 }, { 5, 14 } }) {
        SCOPED_TRACE(kind);
        table->setKindOfStart(kind);
        EXPECT_EQ(table->btnStart()->titleLabel().font(), platform::Font::boldSystemFont(size));
    }
}

// A lock bounces the table in one half-second animation named "bounce" that
// sets it 2 points lower and back: it ends, and is at no moment shown
// elsewhere than its place.
TEST_F(TetrisStageTest, TheLockBounceIsOneHalfSecondAnimation)
{
    joinTable(/*annaOwns=*/false);
    send(start({ 0 }));
    ASSERT_TRUE(waitUntil([&] { return table->engine().isRunning(); }));
    settle();
    const platform::Point place = table->stage()->center();
    const_cast<TetrisPainter*>(table->painter())->effectBouncingView();
    for (double step : { 0.1, 0.15, 0.15 }) {
        driver.advance(step);
        EXPECT_TRUE(table->stage()->isAnimating());
        EXPECT_EQ(table->stage()->presentation().center, place);
    }
    driver.advance(0.15);
    EXPECT_FALSE(table->stage()->isAnimating());
    EXPECT_EQ(table->stage()->center(), place);
}

} // namespace
