/*
 * Turns a colour name or hex string into a Color, trying the fixed names first and then the two
 * hex forms; text that fits neither gives nullopt.
 */
#include "platform/ui/Color.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Reads hex digits of either case, the higher first: "1F" is 1 * 16 + 15 = 31. One bad character
// fails the whole value.
std::optional<int> hexByte(std::string_view two)
{
    int value = 0;
    for (char ch : two) {
        value *= 16;
        if (ch >= '0' && ch <= '9')
            value += ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            value += ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            value += ch - 'A' + 10;
        else
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Color> Color::named(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, Color>, 15> kNames{{
        {"clear", clear()},
        {"black", black()},
        {"white", white()},
        {"gray", gray()},
        {"darkGray", darkGray()},
        {"lightGray", lightGray()},
        {"red", red()},
        {"green", green()},
        {"blue", blue()},
        {"yellow", yellow()},
        {"orange", orange()},
        {"cyan", cyan()},
        {"magenta", magenta()},
        {"purple", purple()},
        {"brown", brown()},
    }};
    for (const auto& [n, c] : kNames) {
        if (n == name)
            return c;
    }
    // The length alone picks the form; "magenta" also has seven characters but has matched above.
    if (name.size() == 7 || name.size() == 9) {
        if (name[0] != '#')
            return std::nullopt;
        auto r = hexByte(name.substr(1, 2)), g = hexByte(name.substr(3, 2)), b = hexByte(name.substr(5, 2));
        // "#FF800080" gives red 1, green 128/255, blue 0 and alpha 128/255; without the last pair
        // the colour is opaque.
        auto a = name.size() == 9 ? hexByte(name.substr(7, 2)) : std::optional<int>(255);
        if (!r || !g || !b || !a)
            return std::nullopt;
        return rgb(*r, *g, *b, *a / 255.0);
    }
    return std::nullopt;
}

} // namespace platform
