/*
 * Checks how a list of command-line words becomes a DesktopLaunch value. parse() reports trouble
 * through its error field, so the two full command lines assert that it is empty before they read
 * anything else, and the refused ones look at nothing but it.
 */
#include "platform/desktop/DesktopLaunch.h"

#include <gtest/gtest.h>

using platform::DesktopLaunch;

TEST(DesktopLaunch, ReadsTheWindowOptions)
{
    auto none = DesktopLaunch::parse({});
    EXPECT_FALSE(none.window);
    EXPECT_FALSE(none.scaled) << "the window opens where the user left it";
    EXPECT_FALSE(none.error);

    // The number after the picture's path is optional: 2.5 here becomes the delay, while the next
    // case has --phone in that place and keeps a delay of 0.
    auto a = DesktopLaunch::parse({"--tablet", "--scale", "0.5", "--screenshot", "out.png", "2.5"});
    ASSERT_FALSE(a.error) << *a.error;
    EXPECT_TRUE(a.window);
    EXPECT_EQ(a.tablet, true);
    EXPECT_EQ(a.display.initialScale, 0.5);
    EXPECT_TRUE(a.scaled);
    EXPECT_EQ(a.display.screenshotPath, "out.png");
    EXPECT_EQ(a.display.screenshotDelay, 2.5);

    auto b = DesktopLaunch::parse({"--screenshot", "first.png", "--phone", "--config-dir", "/tmp/settings"});
    ASSERT_FALSE(b.error) << *b.error;
    EXPECT_EQ(b.display.screenshotDelay, 0);
    EXPECT_EQ(b.tablet, false);
    EXPECT_EQ(b.configDirectory, "/tmp/settings");
}

TEST(DesktopLaunch, RefusesWhatItCannotFollow)
{
    // Each list breaks one rule: a value left out, an option standing where a value belongs, a
    // delay that is no number or is negative, a scale above 4, or an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--screenshot"}, {"--screenshot", "--window"},
             {"--screenshot", "a.png", "soon"}, {"--screenshot", "a.png", "-1"}, {"--scale", "100"}, {"--scale"},
             {"--config-dir"}, {"--fullscreen"}})
        EXPECT_TRUE(DesktopLaunch::parse(args).error) << args.front();
}

TEST(DesktopLaunch, HelpNamesEveryOptionAndTheScaleRange)
{
    // A request for help wins over the unknown --bogus after it, which on its own would be an
    // error.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--tablet", "--help", "--bogus"}}) {
        const auto parsed = DesktopLaunch::parse(args);
        EXPECT_TRUE(parsed.help) << args.front();
        EXPECT_FALSE(parsed.error) << args.front();
    }
    const std::string help = DesktopLaunch::help();
    for (const char* option : {"--config-dir", "--window", "--phone", "--tablet", "--scale", "0.25 to 4", "--screenshot",
             "--help", "VURO_RESOURCES"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}
