#pragma once

#include <cstdint>

namespace platform {

// A colour as the screen takes it: 8 bits a channel, not premultiplied.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

// A corner of a drawn triangle: where it lands in window pixels, its colour (a
// tint when textured) and where it samples the texture (0..1 across it).
struct Vertex {
    float x = 0, y = 0;
    Rgba color;
    float u = 0, v = 0;
};

} // namespace platform
