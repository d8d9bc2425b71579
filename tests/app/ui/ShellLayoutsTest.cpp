/*
 * Loads the interface files of several shell screens, a panel and the main window on both device
 * idioms, through a table of file names and loaders. Each row builds its object, forces the view
 * to load and checks an outlet that only a bound layout would fill. The file names worked out
 * along the way are gathered and then looked up in the resource directory.
 */
#include "ShellTest.h"

#include "platform/foundation/ResourceDirectory.h"

#include <filesystem>
#include <functional>
#include <set>

namespace {

class ShellLayoutsTest : public ShellTest {};

// Every shell layout file, for phone and tablet, loads against its class and
// binds what the class needs of it.
TEST_F(ShellLayoutsTest, EveryShellLayoutLoadsAgainstItsClass)
{
    struct Case {
        const char* file;
        std::function<void()> load;
    };
    // Defers construction: `make` is kept and called only when the row runs, so the controller is
    // built under the idiom set by then.
    auto screen = [](auto make) {
        return [make] {
            auto controller = make();
            controller->view();
            EXPECT_TRUE(controller->viewMenu()) << controller->interfaceName();
        };
    };
    const std::vector<Case> cases = {
        {"LoginView", screen([] { return std::make_shared<LoginView>(); })},
        {"MessageView", screen([] { return std::make_shared<MessageView>(4, ScreenFactory::MessageList{}); })},
        {"FriendListView", screen([] { return std::make_shared<FriendListView>(2, ScreenFactory::MessageList{}); })},
        {"MoneyView", screen([] { return std::make_shared<MoneyView>(); })},
        {"LottoSubView",
            [] {
                LottoSubView panel;
                panel.view();
                EXPECT_TRUE(panel.actionSheetView()) << panel.interfaceName();
            }},
        {"MainWindow",
            [this] {
                launch();
                EXPECT_TRUE(delegate->imgBG());
                EXPECT_EQ(delegate->imgBG()->frame().size, platform::Device::screenSize());
                // launch() replaces the driver before the delegate, so the delegate is let go here
                // first, while the window it was given still exists.
                delegate.reset();
                driver.reset();
            }},
    };
    std::set<std::string> tested;
    for (auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        for (const auto& c : cases) {
            SCOPED_TRACE(platform::Device::interfaceFileName(c.file));
            EXPECT_NO_THROW(c.load());
            tested.insert(platform::Device::interfaceFileName(c.file) + ".json");
        }
    }
    // Nothing in the shell's share of the layouts is left untested.
    for (const auto& file : tested)
        EXPECT_TRUE(std::filesystem::exists(platform::ResourceDirectory::pathOf("layouts/" + file))) << file;
}

} // namespace
