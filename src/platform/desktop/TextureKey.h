#pragma once

#include <memory>
#include <string>
#include <variant>

namespace platform {

class Image;

// A line of text as the screen shows it: white (the vertices tint it), in the
// system font at a whole number of pixels.
struct TextKey {
    std::string text;
    bool bold = false;
    int pixelSize = 0;
    bool operator==(const TextKey&) const = default;
};

// What a triangle samples: nothing (plain colour), a picture, or a line of text.
using TextureKey = std::variant<std::monostate, std::shared_ptr<const Image>, TextKey>;

} // namespace platform
