/*
 * Converts JSON values into the UI's own types, checking type and shape before reading. A value
 * that fits no accepted form ends in expected(), which throws. The geometry readers share
 * numbers(), the enum readers share named(), and image() passes picture names through text(), so a
 * picture can be named by key as well. The one piece of state is the lookup in textLookup(),
 * shared by the whole process and consulted at the moment a text is read, so it must be installed
 * before texts given by key are converted.
 */
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Being [[noreturn]], it lets a reader end with this call and no return value after it.
[[noreturn]] void expected(const char* what, const nlohmann::json& value)
{
    throw std::invalid_argument(std::string("expected ") + what + ", got " + value.dump());
}

// The length must match exactly: [10, 20, 5] read as a point throws, since its size 3 is not 2.
// Whole numbers are accepted and widened to double.
template <std::size_t N>
std::array<double, N> numbers(const nlohmann::json& value, const char* what)
{
    if (!value.is_array() || value.size() != N)
        expected(what, value);
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // The message shows the whole array, not just the element that failed.
        if (!value[i].is_number())
            expected(what, value);
        out[i] = value[i].get<double>();
    }
    return out;
}

// A whole number is taken as the enumerator's underlying value without consulting the names. A
// string must match a name exactly, case included; one that matches none leaves the loop and
// reaches expected().
template <class E, std::size_t N>
E named(const nlohmann::json& value, const std::array<std::pair<const char*, E>, N>& names, const char* what)
{
    if (value.is_number_integer())
        return static_cast<E>(value.get<int>());
    if (value.is_string()) {
        for (const auto& [name, e] : names) {
            if (value.get<std::string>() == name)
                return e;
        }
    }
    expected(what, value);
}

// A function-local static is built on first use, so the lookup can be set even while other globals
// are still being initialised. It starts empty, which text() tests for.
LayoutValue::TextLookup& textLookup()
{
    static LayoutValue::TextLookup lookup;
    return lookup;
}

} // namespace

// Replaces the lookup set before; passing an empty function makes text() return keys again.
void LayoutValue::setTextLookup(TextLookup lookup) { textLookup() = std::move(lookup); }

double LayoutValue::number(const nlohmann::json& value)
{
    if (!value.is_number())
        expected("a number", value);
    return value.get<double>();
}

// The JSON number must be stored as an integer: 3 passes, 3.0 throws. Nothing is rounded.
int LayoutValue::integer(const nlohmann::json& value)
{
    if (!value.is_number_integer())
        expected("a whole number", value);
    return value.get<int>();
}

bool LayoutValue::boolean(const nlohmann::json& value)
{
    if (!value.is_boolean())
        expected("true or false", value);
    return value.get<bool>();
}

std::string LayoutValue::text(const nlohmann::json& value)
{
    // The object must hold "key" and nothing else; with a second member it falls through to the
    // string check and throws.
    if (value.is_object() && value.size() == 1 && value.contains("key") && value["key"].is_string()) {
        const auto key = value["key"].get<std::string>();
        if (const auto& lookup = textLookup()) {
            // An empty result falls through to returning the key, so a missing translation shows
            // up on screen instead of stopping the layout.
            if (auto found = lookup(key))
                return std::move(*found);
        }
        return key;
    }
    if (!value.is_string())
        expected("a text", value);
    return value.get<std::string>();
}

Rect LayoutValue::rect(const nlohmann::json& value)
{
    auto n = numbers<4>(value, "[x, y, width, height]");
    return {n[0], n[1], n[2], n[3]};
}

Point LayoutValue::point(const nlohmann::json& value)
{
    auto n = numbers<2>(value, "[x, y]");
    return {n[0], n[1]};
}

Size LayoutValue::size(const nlohmann::json& value)
{
    auto n = numbers<2>(value, "[width, height]");
    return {n[0], n[1]};
}

Color LayoutValue::color(const nlohmann::json& value)
{
    if (value.is_string()) {
        if (auto c = Color::named(value.get<std::string>()))
            return *c;
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Every part is checked before any is converted, so a mixed array ends in the common
        // message below. The three channels are read as int, dropping fractions (27.9 becomes 27);
        // alpha stays a double and is 1.0 when left out.
        bool ok = true;
        for (const auto& part : value)
            ok = ok && part.is_number();
        if (ok)
            return Color::rgb(value[0].get<int>(), value[1].get<int>(), value[2].get<int>(),
                value.size() == 4 ? value[3].get<double>() : 1.0);
    }
    expected("a colour name, \"#RRGGBB\" or [r, g, b(, alpha)]", value);
}

Font LayoutValue::font(const nlohmann::json& value)
{
    if (value.is_string()) {
        const std::string spec = value.get<std::string>();
        // Splits at the last space: "bold 15" gives kind "bold" and size 15, while "system bold
        // 14" gives kind "system bold", which matches neither name and throws.
        const auto space = spec.rfind(' ');
        if (space != std::string::npos) {
            const std::string kind = spec.substr(0, space);
            // std::stod throws invalid_argument or out_of_range, both logic_errors, and swallowing
            // them leads to the common message. expected() has to stay outside this try, because
            // its own exception would be caught here too.
            try {
                const double size = std::stod(spec.substr(space + 1));
                if (kind == "system")
                    return Font::systemFont(size);
                if (kind == "bold")
                    return Font::boldSystemFont(size);
            } catch (const std::logic_error&) {
            }
        }
    } else if (value.is_object() && value.contains("size") && value["size"].is_number()) {
        // A name takes precedence, and "bold" is then ignored. Without a name, a "bold" that is
        // not a boolean counts as false.
        const double size = value["size"].get<double>();
        if (value.contains("name") && value["name"].is_string())
            return Font::withName(value["name"].get<std::string>(), size);
        const bool bold = value.contains("bold") && value["bold"].is_boolean() && value["bold"].get<bool>();
        return bold ? Font::boldSystemFont(size) : Font::systemFont(size);
    }
    expected("\"system <size>\", \"bold <size>\" or {\"name\", \"size\"}", value);
}

std::shared_ptr<const Image> LayoutValue::image(const nlohmann::json& value)
{
    // {"name": ..., "caps": [left, top]}: the picture stretched by its middle.
    if (value.is_object() && value.contains("name") && value.contains("caps")) {
        // An object lacking "caps" goes to text() below instead, where {"key": ...} is accepted
        // but {"name": ...} alone throws.
        const auto& caps = value["caps"];
        if (!caps.is_array() || caps.size() != 2)
            expected("caps as [left, top]", caps);
        auto picture = Image::namedOrStandIn(text(value["name"]));
        // The caps are read as integers after the null test, so they go unchecked when there is no
        // picture.
        return picture ? picture->stretchable(integer(caps[0]), integer(caps[1])) : nullptr;
    }
    return Image::namedOrStandIn(text(value));
}

TextAlignment LayoutValue::alignment(const nlohmann::json& value)
{
    static constexpr std::array<std::pair<const char*, TextAlignment>, 3> names{{
        {"left", TextAlignment::Left},
        {"center", TextAlignment::Center},
        {"right", TextAlignment::Right},
    }};
    return named(value, names, "\"left\", \"center\" or \"right\"");
}

ContentMode LayoutValue::contentMode(const nlohmann::json& value)
{
    static constexpr std::array<std::pair<const char*, ContentMode>, 13> names{{
        {"scaleToFill", ContentMode::ScaleToFill},
        {"scaleAspectFit", ContentMode::ScaleAspectFit},
        {"scaleAspectFill", ContentMode::ScaleAspectFill},
        {"redraw", ContentMode::Redraw},
        {"center", ContentMode::Center},
        {"top", ContentMode::Top},
        {"bottom", ContentMode::Bottom},
        {"left", ContentMode::Left},
        {"right", ContentMode::Right},
        {"topLeft", ContentMode::TopLeft},
        {"topRight", ContentMode::TopRight},
        {"bottomLeft", ContentMode::BottomLeft},
        {"bottomRight", ContentMode::BottomRight},
    }};
    return named(value, names, "a content mode");
}

LineBreakMode LayoutValue::lineBreakMode(const nlohmann::json& value)
{
    static constexpr std::array<std::pair<const char*, LineBreakMode>, 6> names{{
        {"wordWrap", LineBreakMode::WordWrap},
        {"characterWrap", LineBreakMode::CharacterWrap},
        {"clip", LineBreakMode::Clip},
        {"truncateHead", LineBreakMode::TruncateHead},
        {"truncateTail", LineBreakMode::TruncateTail},
        {"truncateMiddle", LineBreakMode::TruncateMiddle},
    }};
    return named(value, names, "a line break mode");
}

} // namespace platform
