/*
 * Decides which SDL surfaces count as opaque, which blend mode a cached texture gets from that,
 * and whether surfaces made ahead on another thread take the place of the cache's own. The first
 * test works on bare surfaces; the other two put a software renderer over a small target surface
 * and a cache over the renderer. In those two the inner block ends the cache's life before the
 * renderer is destroyed, and the target goes last because the renderer draws into it without
 * owning it.
 */
#include "platform/desktop/SurfacePrefetcher.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/TextureKey.h"
#include "platform/ui/Image.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A surface of `format` filled with opaque grey, with the alpha of its first
// pixel set to `firstAlpha` where the format has alpha.
SDL_Surface* surfaceOf(Uint32 format, Uint8 firstAlpha)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, SDL_BITSPERPIXEL(format), format);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 90, 90, 255));
    SDL_Rect first{0, 0, 1, 1};
    // In a format without alpha the mapping drops `firstAlpha`, so this writes the same grey again
    // and the surface stays uniform. The caller frees the result.
    SDL_FillRect(surface, &first, SDL_MapRGBA(surface->format, 90, 90, 90, firstAlpha));
    return surface;
}

} // namespace

TEST(TextureCacheTest, APictureIsOpaqueWhenItHasNoAlphaOrEveryPixelIsFullyOpaque)
{
    struct Case {
        const char* what;
        Uint32 format;
        Uint8 firstAlpha;
        bool opaque;
    };
    // Four-bit alpha keeps only the top half of the byte: 255 and 254 both become 15, so the
    // 16-bit case with a see-through pixel uses 0, not 254.
    const std::vector<Case> cases{
        {"no alpha", SDL_PIXELFORMAT_RGB24, 0, true},
        {"no alpha, 32 bits", SDL_PIXELFORMAT_RGB888, 0, true},
        {"alpha, all opaque", SDL_PIXELFORMAT_ABGR8888, 255, true},
        {"alpha, one pixel nearly opaque", SDL_PIXELFORMAT_ABGR8888, 254, false},
        {"alpha, one pixel clear", SDL_PIXELFORMAT_ARGB8888, 0, false},
        {"16-bit alpha, all opaque", SDL_PIXELFORMAT_ARGB4444, 255, true},
        {"16-bit alpha, one pixel clear", SDL_PIXELFORMAT_ARGB4444, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = surfaceOf(c.format, c.firstAlpha);
        ASSERT_NE(surface, nullptr) << c.what;
        EXPECT_EQ(TextureCache::isOpaque(surface), c.opaque) << c.what;
        SDL_FreeSurface(surface);
    }
    // The same format passes as opaque in the first case, so only the key can turn the answer
    // here.
    SDL_Surface* keyed = surfaceOf(SDL_PIXELFORMAT_RGB24, 0);
    SDL_SetColorKey(keyed, SDL_TRUE, SDL_MapRGB(keyed->format, 90, 90, 90));
    EXPECT_FALSE(TextureCache::isOpaque(keyed)) << "a colour key lets the background through";
    SDL_FreeSurface(keyed);
    EXPECT_FALSE(TextureCache::isOpaque(nullptr));
}

TEST(TextureCacheTest, OpaquePicturesAreCopiedAndPicturesWithAlphaAndTextAreBlended)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        TextureCache cache(renderer);
        // The mode starts as invalid so that a failed query can't pass for a real mode. A null
        // texture is reported with EXPECT because ASSERT can't be used in a function that returns
        // a value.
        const auto blendOf = [&](const TextureKey& key) {
            SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
            SDL_Texture* texture = cache.texture(key);
            EXPECT_NE(texture, nullptr);
            SDL_GetTextureBlendMode(texture, &mode);
            return std::make_pair(mode, TextureCache::isOpaqueTexture(texture));
        };
        const auto felt = Image::named("bgmain.png"); // a picture without alpha
        ASSERT_NE(felt, nullptr);
        EXPECT_EQ(blendOf(pictureKey(felt)), std::make_pair(SDL_BLENDMODE_NONE, true));
        const auto button = Image::named("btn-lobby.png"); // rounded corners: alpha
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(blendOf(pictureKey(button)), std::make_pair(SDL_BLENDMODE_BLEND, false));
        EXPECT_FALSE(TextureCache::isOpaqueTexture(nullptr));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Pictures and text made ahead on another thread are what the cache shows:
// the picture file below does not exist, and the line is not what the font draws.
TEST(TextureCacheTest, WhatIsMadeAheadIsTakenFromThePrefetcher)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        const std::string missing = "/nowhere/felt.png";
        const TextKey line{"Đăng nhập", true, 16};
        // Set from the picture maker below, which holds it by reference, so it has to outlive
        // `ahead`. A promise can be set only once, which fits the single picture in the list.
        std::promise<void> begun;
        SurfacePrefetcher ahead({line}, {missing},
            [&](const std::string&) {
                begun.set_value();
                return SurfacePrefetcher::Picture{surfaceOf(SDL_PIXELFORMAT_RGB888, 0), true};
            },
            [](const TextKey&) { return SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888); });
        TextureCache cache(renderer);
        cache.setPrefetcher(&ahead);
        const auto sizeOf = [](SDL_Texture* texture) {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            return std::make_pair(w, h);
        };
        // The made-up sizes tell the sources apart: 5 x 3 can only be the text maker's surface and
        // 8 x 4 the picture maker's, while the picture is asked for at 40 x 40.
        SDL_Texture* text = cache.texture(line);
        EXPECT_EQ(sizeOf(text), std::make_pair(5, 3));
        // Asked for before the thread begins it, a picture is the cache's own to decode.
        begun.get_future().wait();
        SDL_Texture* picture = cache.texture(PictureFile{missing, "felt", {40, 40}});
        EXPECT_EQ(sizeOf(picture), std::make_pair(8, 4)) << "not the placeholder of a missing picture";
        EXPECT_TRUE(TextureCache::isOpaqueTexture(picture));
        // Detached while `ahead` still exists. The cache was declared later, so it is also
        // destroyed first.
        cache.setPrefetcher(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
