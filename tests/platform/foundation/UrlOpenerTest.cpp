/*
 * Checks which addresses are passed on to the desktop's browser and how the program is started.
 * The first tests replace the launcher with a function that records or refuses the call, so no
 * browser opens; the last one starts a real program.
 */
#include "platform/foundation/UrlOpener.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::UrlOpener;
namespace fs = std::filesystem;

namespace {

TEST(UrlOpenerTest, OnlyWebAddressesGoToTheBrowserAsOneArgument)
{
    UrlOpener opener;
    std::vector<std::vector<std::string>> launched;
    opener.setLauncherForTesting([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    // The scheme may be in capitals, but a host has to follow it, and blanks or line breaks are
    // refused. "--help" must not get through, as the launched program would take it for an option.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"http://vuro.example/event?id=1&x=$(reboot)", true},
        {"HTTPS://vuro.example/", true},
        {"telprompt:19001234", false},
        {"tel:19001234", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///path", false},
        {"http://a b", false},
        {"http://a\nb", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        launched.clear();
        EXPECT_EQ(opener.canOpenURL(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.openURL(c.url), c.opens) << c.url;
        if (c.opens) {
            // Exactly one launch after both calls: canOpenURL starts nothing. The address arrives
            // whole, "$(reboot)" included, as a single argument.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
}

TEST(UrlOpenerTest, ABrowserThatCannotStartIsReportedAsNotOpened)
{
    UrlOpener opener;
    opener.setLauncherForTesting([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(opener.openURL("http://vuro.example/"));
}

TEST(UrlOpenerTest, LaunchRunsTheProgramWithoutAShell)
{
    testing_support::TemporaryDirectory dir;
    // A shell would split this name at the semicolon and the blanks; passed as one argument it
    // becomes a single file of that name.
    const fs::path made = dir / "made; rm -rf x";
    ASSERT_TRUE(UrlOpener::launchDetached({"touch", made.string()}));
    // The program runs on its own; wait (bounded) for its effect.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(made) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(fs::exists(made));
    // Although the program runs detached, a failure to start it is still reported to the caller.
    EXPECT_FALSE(UrlOpener::launchDetached({"no-such-program-vuro"}));
}

} // namespace
