#include "platform/desktop/SoftwareTriangles.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace platform;

namespace {

// A software renderer drawing into a surface of its own.
struct SoftwareCanvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SoftwareCanvas(int w, int h)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~SoftwareCanvas()
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::uint32_t pixel(int x, int y) const
    {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

SDL_Vertex corner(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

} // namespace

// A window-sized picture drawn as triangles (as a background is while it slides
// in, clipped at the window's edge) shows the picture and reads nothing from
// outside it (uncut, the renderer reads far outside the texture and may crash).
TEST(SoftwareTriangles, WindowSizedPictureDrawsWholeWithTheSoftwareRenderer)
{
    constexpr int width = 1024, height = 768;
    SoftwareCanvas canvas(width, height);
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    SDL_Texture* picture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    const std::vector<std::uint32_t> green(std::size_t(width) * height, 0xff00c000u);
    ASSERT_EQ(SDL_UpdateTexture(picture, nullptr, green.data(), width * 4), 0);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    // The upper right half of the picture, as one triangle of a clipped picture.
    const float w = width, h = height;
    const std::vector<SDL_Vertex> triangle{corner(0, 0, 0, 0), corner(w, 0, 1, 0), corner(w, h, 1, 1)};
    const std::vector<SDL_Vertex> pieces = SoftwareTriangles::split(triangle, {}, width, height);
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3)
        EXPECT_TRUE(SoftwareTriangles::fits(pieces[i], pieces[i + 1], pieces[i + 2], width, height));
    SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer);
    SDL_RenderGeometry(canvas.renderer, picture, pieces.data(), static_cast<int>(pieces.size()), nullptr, 0);
    SDL_RenderPresent(canvas.renderer);

    // Every pixel drawn shows the picture; the others stay black.
    int drawn = 0, wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = canvas.pixel(x, y);
            drawn += pixel != 0xff000000u;
            wrong += pixel != 0xff000000u && pixel != 0xff00c000u;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_NEAR(drawn, width * height / 2, width + height);
    SDL_DestroyTexture(picture);
}

// Cutting keeps the triangles' area: nothing is left out or drawn twice.
TEST(SoftwareTriangles, CuttingKeepsTheArea)
{
    struct Case {
        float w, h;
        int texture;
        std::size_t atLeast;
    };
    for (const Case& c : {Case{40, 30, 64, 3}, Case{1024, 768, 1024, 6}, Case{2048, 1536, 2048, 6}}) {
        const std::vector<SDL_Vertex> triangle{corner(0, 0, 0, 0), corner(c.w, 0, 1, 0), corner(0, c.h, 0, 1)};
        const std::vector<SDL_Vertex> pieces = SoftwareTriangles::split(triangle, {}, c.texture, c.texture);
        EXPECT_GE(pieces.size(), c.atLeast);
        double area = 0;
        for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
            const SDL_FPoint &a = pieces[i].position, &b = pieces[i + 1].position, &d = pieces[i + 2].position;
            area += std::abs(double(b.x - a.x) * (d.y - a.y) - double(b.y - a.y) * (d.x - a.x)) / 2;
        }
        EXPECT_NEAR(area, double(c.w) * c.h / 2, 1e-3 * c.w * c.h) << c.w << "x" << c.h;
    }
}
