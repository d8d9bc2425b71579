/*
 * Reads and writes the window's place as one dictionary of four integers under a single settings
 * key. Loading checks types and ranges before anything is used, so a damaged or hand-edited entry
 * yields nothing rather than a partial placement.
 */
#include "platform/desktop/WindowPlacement.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace platform {

std::optional<WindowPlacement> WindowPlacement::load(const UserDefaults& settings, Size screen)
{
    const auto kept = settings.dictionaryForKey(kKey);
    if (!kept)
        return std::nullopt;
    const auto field = [&](const char* name, double least, double most) -> std::optional<int> {
        const auto found = kept->find(name);
        if (found == kept->end() || !found->is_number_integer())
            return std::nullopt;
        const std::int64_t value = found->get<std::int64_t>();
        if (value < least || value > most)
            return std::nullopt;
        return static_cast<int>(value);
    };
    const auto x = field("x", -kMostPixels, kMostPixels);
    const auto y = field("y", -kMostPixels, kMostPixels);
    // Rounded up, so the limit is never under a quarter: a screen 1022 wide gives 255.5, and 256
    // is the least width taken.
    const auto width = field("width", std::ceil(screen.width / 4), kMostPixels);
    const auto height = field("height", std::ceil(screen.height / 4), kMostPixels);
    // One bad field rejects all four.
    if (!x || !y || !width || !height) {
        Log::print("Display: the window's place in the settings is not one it can take; it opens in the middle");
        return std::nullopt;
    }
    return WindowPlacement{*x, *y, *width, *height};
}

void WindowPlacement::save(UserDefaults& settings) const
{
    settings.setObject({{"x", x}, {"y", y}, {"width", width}, {"height", height}}, kKey);
}

} // namespace platform
