#pragma once

#include "platform/ui/Size.h"

#include <cstddef>
#include <functional>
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

} // namespace platform

template <>
struct std::hash<platform::TextKey> {
    std::size_t operator()(const platform::TextKey& key) const noexcept
    {
        return std::hash<std::string>{}(key.text) ^ (static_cast<std::size_t>(key.pixelSize) << 1) ^ (key.bold ? 0x9e3779b9u : 0);
    }
};

namespace platform {

// A bundled picture, by its file: every copy of it (a stretchable form, the
// same name loaded twice) shares one texture.
struct PictureFile {
    std::string path;
    std::string name;
    Size size;
    bool operator==(const PictureFile&) const = default;
};

// What a triangle samples: nothing (plain colour), a bundled picture, a
// picture made from bytes, or a line of text.
using TextureKey = std::variant<std::monostate, PictureFile, std::shared_ptr<const Image>, TextKey>;

// The key that shows `image`.
TextureKey pictureKey(const std::shared_ptr<const Image>& image);
// The same for a picture held by someone else (a view's own drawing); a picture
// made from bytes is copied, as nothing says how long the original lives.
TextureKey pictureKey(const Image& image);

} // namespace platform
