#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace platform;

namespace {
using FirstFrameAhead = testing_support::MainLoopTest;
} // namespace

// The first frame's lines of text are drawn on another thread while the window
// opens, at the sizes the frame draws them: foreseen at another size, none
// would be taken, and the window would draw them all itself.
TEST_F(FirstFrameAhead, TheFirstFrameTakesEveryLineOfTextItShowsFromTheThreadThatDrewThemAhead)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        Window window({480, 320});
        auto title = std::make_shared<Label>(Rect{10, 10, 300, 30});
        title->setText("Đăng nhập");
        window.addSubview(title);
        auto hint = std::make_shared<Label>(Rect{10, 50, 300, 30});
        hint->setText("Quên mật khẩu?");
        window.addSubview(hint);
        // A picture is either taken or decoded by the window itself, whichever
        // gets to it first.
        window.addSubview(std::make_shared<ImageView>(Image::named("btn-lobby.png")));
        DisplayOptions options;
        options.initialScale = scale;
        SdlDisplay display(window, options);
        ASSERT_TRUE(display.isOpen());
        display.drawFrame();
        EXPECT_GE(display.madeAhead(), 2u);
        EXPECT_LE(display.madeAhead(), 3u);
    }
}
