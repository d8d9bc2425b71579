/*
 * Saves a window's place through UserDefaults, reads it back, and checks that load() returns
 * nothing for a stored value that is malformed or out of bounds. Both tests work on a settings
 * file in a temporary directory, and the second overwrites one key for each case.
 */
#include "platform/desktop/WindowPlacement.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TemporaryDirectory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using platform::UserDefaults;
using platform::WindowPlacement;

namespace {

// The smallest window allowed is a quarter of this, 120 x 80.
const platform::Size kPhone{480, 320};

TEST(WindowPlacement, IsKeptInTheSettingsBetweenRuns)
{
    testing_support::TemporaryDirectory dir;
    {
        // The inner scope ends this object before a second one opens the same file, so the values
        // must come from disk.
        UserDefaults settings(dir / "settings.json");
        EXPECT_FALSE(WindowPlacement::load(settings, kPhone)) << "nothing kept yet";
        WindowPlacement{-40, 1200, 960, 640}.save(settings);
    }
    UserDefaults again(dir / "settings.json");
    const auto kept = WindowPlacement::load(again, kPhone);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->x, -40);
    EXPECT_EQ(kept->y, 1200);
    EXPECT_EQ(kept->width, 960);
    EXPECT_EQ(kept->height, 640);
}

TEST(WindowPlacement, APlaceTheWindowCannotTakeIsLeftOut)
{
    testing_support::TemporaryDirectory dir;
    UserDefaults settings(dir / "settings.json");
    const nlohmann::json good{{"x", 10}, {"y", 20}, {"width", 480}, {"height", 320}};
    // Copies the valid placement and changes one field, so a refusal can only be due to that
    // field.
    const auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json changed = good;
        changed[key] = std::move(value);
        return changed;
    };
    // The last case needs a range check before narrowing: the low 32 bits of 1LL << 40 are all
    // zero, so a cut-down y would pass as 0.
    const std::vector<std::pair<std::string, nlohmann::json>> cases{
        {"not a dictionary", nlohmann::json::array({10, 20, 480, 320})},
        {"a missing field", nlohmann::json{{"x", 10}, {"y", 20}, {"width", 480}}},
        {"a text", with("width", "480")},
        {"a fraction", with("height", 320.5)},
        {"narrower than a quarter of the screen", with("width", 119)},
        {"lower than a quarter of the screen", with("height", 79)},
        {"wider than any desktop", with("width", 100000)},
        {"beyond any desktop", with("x", -20000)},
        {"past what an int holds", with("y", 1LL << 40)},
    };
    for (const auto& [what, value] : cases) {
        settings.setObject(value, WindowPlacement::kKey);
        EXPECT_FALSE(WindowPlacement::load(settings, kPhone)) << what;
    }
    settings.setObject(with("width", 120), WindowPlacement::kKey);
    EXPECT_TRUE(WindowPlacement::load(settings, kPhone)) << "a quarter of the screen is the smallest window";
}

} // namespace
