#include "platform/desktop/BlendedFill.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Sixteen bytes (four pixels), and the same widened to 16 bits each.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(32)));

} // namespace

bool BlendedFill::over(SDL_Surface* surface, const SDL_Rect& rect, Rgba color)
{
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888)
        return false;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&rect, &whole, &cut))
        return true;
    // Each channel becomes what lies under it times (255 - alpha) / 255 plus
    // the colour's channel times alpha / 255, both rounded down; the unused
    // top byte of a pixel becomes 0. A division by 255 of x <= 255 * 255 is
    // (x + 1 + x / 256) / 256, exactly.
    const std::uint16_t keep = static_cast<std::uint16_t>(255 - color.a);
    const auto weighted = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * color.a / 255); };
    // A pixel 0x00RRGGBB lies in memory as its number does: blue first where the low byte is.
    const std::uint32_t add = std::uint32_t(weighted(color.r)) << 16 | std::uint32_t(weighted(color.g)) << 8 | weighted(color.b);
    Bytes addBytes;
    Bytes mask;
    for (int i = 0; i < 4; ++i) {
        std::memcpy(reinterpret_cast<std::uint8_t*>(&addBytes) + 4 * i, &add, 4);
        const std::uint32_t channels = 0x00ffffff;
        std::memcpy(reinterpret_cast<std::uint8_t*>(&mask) + 4 * i, &channels, 4);
    }
    const Lanes addLanes = __builtin_convertvector(addBytes, Lanes);
    const auto one = [&](std::uint32_t pixel) {
        std::uint32_t blended = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t under = (pixel >> shift) & 0xff;
            blended |= (under * keep / 255 + ((add >> shift) & 0xff)) << shift;
        }
        return blended;
    };
    SDL_LockSurface(surface);
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        auto* at = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(cut.x) * 4;
        int left = cut.w;
        for (; left >= 4; left -= 4, at += 16) {
            Bytes four;
            std::memcpy(&four, at, sizeof four);
            Lanes lanes = __builtin_convertvector(four, Lanes) * keep;
            lanes = ((lanes + 1 + (lanes >> 8)) >> 8) + addLanes;
            four = __builtin_convertvector(lanes, Bytes) & mask;
            std::memcpy(at, &four, sizeof four);
        }
        for (; left > 0; --left, at += 4) {
            std::uint32_t pixel;
            std::memcpy(&pixel, at, sizeof pixel);
            pixel = one(pixel);
            std::memcpy(at, &pixel, sizeof pixel);
        }
    }
    SDL_UnlockSurface(surface);
    return true;
}

} // namespace platform
