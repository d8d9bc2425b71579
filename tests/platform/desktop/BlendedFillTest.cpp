#include "platform/desktop/BlendedFill.h"
#include "platform/desktop/Vertex.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace platform;

namespace {

// 259 x 256 window pixels (an odd width: the last pixels of a row go alone),
// each value of each channel under every colour, and a stray top byte, as
// blended copies leave there.
SDL_Surface* everyShade()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 259, 256, 32, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = 0xab000000u | std::uint32_t(x & 255) << 16 | std::uint32_t(y) << 8 | std::uint32_t((x * 7 + y * 13) & 255);
    }
    return surface;
}

std::vector<std::uint32_t> pixelsOf(SDL_Surface* surface)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

} // namespace

// The dim under a popup, blended straight in the window's pixels, comes out
// exactly as the software renderer blends the same rectangle: every shade under
// it, colours light and dark, nearly clear and nearly opaque, cut to the window.
TEST(BlendedFill, BlendsExactlyAsTheSoftwareRendererDoes)
{
    const Rgba colours[] = {{0, 0, 0, 153}, {0, 0, 0, 128}, {0, 0, 0, 1}, {255, 255, 255, 254}, {200, 100, 50, 77},
        {10, 250, 128, 255}, {255, 255, 255, 0}};
    const SDL_Rect rects[] = {{0, 0, 259, 256}, {-3, 5, 200, 300}, {17, 9, 3, 40}};
    for (const Rgba& colour : colours) {
        for (const SDL_Rect& rect : rects) {
            SCOPED_TRACE(testing::Message() << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << "," << int(colour.a)
                                            << " over " << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h);
            SDL_Surface* bySdl = everyShade();
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
            ASSERT_NE(renderer, nullptr);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer, &rect);
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);

            SDL_Surface* ours = everyShade();
            EXPECT_TRUE(BlendedFill::over(ours, rect, colour));
            const auto expected = pixelsOf(bySdl), got = pixelsOf(ours);
            std::size_t differing = 0, first = 0;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                if (expected[i] != got[i] && differing++ == 0)
                    first = i;
            }
            EXPECT_EQ(differing, 0u) << "first at pixel " << first << ": " << std::hex << got[first] << " for " << expected[first];
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(ours);
        }
    }
}

// Pixels of another form (with alpha) are left to SDL, untouched.
TEST(BlendedFill, LeavesPixelsOfAnotherFormatAlone)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xff204060u);
    EXPECT_FALSE(BlendedFill::over(surface, {0, 0, 8, 8}, {0, 0, 0, 153}));
    for (std::uint32_t pixel : pixelsOf(surface))
        EXPECT_EQ(pixel, 0xff204060u);
    SDL_FreeSurface(surface);
}
