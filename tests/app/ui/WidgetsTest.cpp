/*
 * Checks the shell's own switch and scroll view and the loading spinner of its screens. The switch
 * tests lay out a bare widget with no shell running, while the scroll view and spinner tests
 * launch the shell and push a screen first, since they need a window for touches or a controller's
 * view.
 */
#include "ShellTest.h"

#include "app/ui/CustomUIScrollView.h"
#include "app/ui/CustomUISwitch.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <vector>

using platform::Rect;

namespace {

class WidgetsTest : public ShellTest {};

// A board behind a scroll view: counts the touch ends that reach it.
class Board : public platform::View {
public:
    using View::View;
    void touchesEnded(const platform::Touches&, const platform::Event&) override { ++ends; }
    int ends = 0;
};

TEST_F(WidgetsTest, TheSwitchCaptionsFollowTheLanguageAtEachLayout)
{
    CustomUISwitch toggle(Rect{0, 0, 94, 27});
    toggle.layoutIfNeeded();
    EXPECT_EQ(toggle.onLabel().text(), Resources::getInstance().textOrEmpty("VURO_on"));
    EXPECT_EQ(toggle.offLabel().text(), Resources::getInstance().textOrEmpty("VURO_off"));
    // Kept so that the check after the change proves the caption itself changed; comparing with
    // Resources alone would also pass if both languages gave the same text.
    const std::string before = toggle.onLabel().text();

    Resources::getInstance().changeLanguage();
    // The first pass has settled the layout, so it must be marked as due again or layoutIfNeeded()
    // has nothing to do.
    toggle.setNeedsLayout();
    toggle.layoutIfNeeded();
    EXPECT_NE(toggle.onLabel().text(), before);
    EXPECT_EQ(toggle.onLabel().text(), Resources::getInstance().textOrEmpty("VURO_on"));
    EXPECT_EQ(toggle.offLabel().text(), Resources::getInstance().textOrEmpty("VURO_off"));
}

// The switch is the platform's: it names no track or knob picture of its own,
// on or off.
TEST_F(WidgetsTest, TheSwitchDrawsThePlatformsTrackAndKnob)
{
    for (const bool on : {true, false}) {
        CustomUISwitch toggle(Rect{0, 0, 100, 24});
        toggle.setOn(on);
        toggle.layoutIfNeeded();
        // Walks the switch and all its descendants with an explicit stack; the raw pointers stay
        // valid because `toggle` owns the tree and nothing changes it meanwhile.
        std::vector<const platform::View*> pending {&toggle};
        while (!pending.empty()) {
            const platform::View* view = pending.back();
            pending.pop_back();
            EXPECT_FALSE(view->backgroundImage()) << (on ? "on" : "off");
            if (const auto* picture = dynamic_cast<const platform::ImageView*>(view)) {
                EXPECT_FALSE(picture->image()) << (on ? "on" : "off");
            }
            for (const auto& child : view->subviews())
                pending.push_back(child.get());
        }
    }
}

TEST_F(WidgetsTest, ATapOnTheScrollViewAlsoReachesTheViewBehindButADragDoesNot)
{
    launch();
    auto screen = push(ScreenKind::Caro);
    auto board = std::make_shared<Board>(Rect{40, 40, 400, 260});
    auto scroll = std::make_shared<CustomUIScrollView>(Rect{0, 0, 400, 260});
    scroll->setContentSize({800, 520});
    board->addSubview(scroll);
    screen->view().addSubview(board);

    driver->tap(*scroll);
    EXPECT_EQ(board->ends, 1);

    // The drag starts inside the board and moves 200 points left and 100 up, within the 400 and
    // 260 points the content has to spare, so the offset can follow.
    driver->drag({300, 200}, {100, 100}, 10);
    EXPECT_EQ(board->ends, 1) << "a drag scrolls and is not passed on";
    EXPECT_NE(scroll->contentOffset(), (platform::Point{0, 0}));
}

TEST_F(WidgetsTest, TheLoadingSpinnerIsOneAtATimeInTheMiddle)
{
    launch();
    auto screen = push(ScreenKind::Main);
    screen->showLoadingScreen();
    screen->showLoadingScreen();
    auto spinners = screen->view().subviewsOfKind<platform::ActivityIndicator>();
    ASSERT_EQ(spinners.size(), 1u);
    // Centred in a 480 by 320 view: (480 - 50) / 2 = 215 and (320 - 50) / 2 = 135.
    EXPECT_EQ(spinners[0]->frame(), (Rect{215, 135, 50, 50}));
    EXPECT_TRUE(spinners[0]->isAnimating());
    // The spinner alone, with no backing of its own behind it.
    EXPECT_EQ(spinners[0]->backgroundColor(), platform::Color::clear());

    screen->hideLoadingScreen();
    EXPECT_TRUE(screen->view().subviewsOfKind<platform::ActivityIndicator>().empty());
    // Hiding with no spinner left must do no harm.
    screen->hideLoadingScreen();
}

} // namespace
