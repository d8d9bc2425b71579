#include "platform/desktop/DamageTracker.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/SdlPresenter.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/TextureKey.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Transform3D.h"

#include "support/TemporaryDirectory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;
using Area = DamageTracker::Area;

namespace {

// A 100 x 80 surface drawn by SDL's software renderer.
class SdlPresenterTest : public ::testing::Test {
protected:
    SdlPresenterTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface))
    {
        textures = std::make_unique<TextureCache>(renderer);
        presenter = std::make_unique<SdlPresenter>(renderer, *textures);
    }
    ~SdlPresenterTest() override
    {
        presenter.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Draws with `paint` into a new list and presents it inside `areas`.
    std::size_t present(const std::function<void(Painter&)>& paint, const std::vector<Area>& areas = {{0, 0, 100, 80}})
    {
        DrawList list;
        Painter painter(list, Projection::scale(1, 1), 1);
        paint(painter);
        presenter->draw(list, areas);
        SDL_RenderFlush(renderer);
        return presenter->batchesDrawn();
    }

    Uint32 pixel(int x, int y) const
    {
        return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xffffff;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SdlPresenter> presenter;
    // Opaque, and the tablet's copy, whose pixels the cases below count in.
    const TextureKey felt = [] {
        Device::setIdiom(Device::Idiom::Pad);
        auto key = pictureKey(Image::named("bgmain.png"));
        Device::setIdiom(Device::Idiom::Phone);
        return key;
    }();
    const TextureKey button = pictureKey(Image::named("btn-lobby.png")); // with alpha
};

// A PNG file's bytes: 16 x 16 pixels of one opaque colour.
std::vector<std::uint8_t> solidPng(Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    testing_support::TemporaryDirectory dir;
    const auto file = dir / "solid.png";
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    std::vector<std::uint8_t> bytes;
    if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
        bytes.resize(static_cast<std::size_t>(SDL_RWsize(in)));
        SDL_RWread(in, bytes.data(), 1, bytes.size());
        SDL_RWclose(in);
    }
    return bytes;
}

} // namespace

TEST_F(SdlPresenterTest, WhatAnOpaqueLayerHidesIsNotDrawn)
{
    struct Case {
        std::string what;
        std::function<void(Painter&)> paint;
        std::size_t drawn;
    };
    const std::vector<Case> cases{
        {"a fill, the felt over all of it, a button",
            [&](Painter& p) {
                p.fillRect({0, 0, 100, 80}, Color::black());
                p.drawTexture(felt, {0, 0, 100, 80}, {0, 0, 100.0 / 1024, 80.0 / 768});
                p.drawTexture(button, {10, 10, 44, 17});
            },
            2},
        {"the felt twice (a window's picture and a table's)",
            [&](Painter& p) {
                p.drawTexture(felt, {0, 0, 100, 80});
                p.drawTexture(felt, {0, 0, 100, 80}, {0, 0, 100.0 / 1024, 80.0 / 768});
            },
            1},
        {"an opaque fill over a fill",
            [&](Painter& p) {
                p.fillRect({0, 0, 100, 80}, Color::black());
                p.fillRect({0, 0, 100, 80}, Color::white());
            },
            1},
        {"a faded felt hides nothing",
            [&](Painter& p) {
                p.fillRect({0, 0, 100, 80}, Color::black());
                p.drawTexture(felt, {0, 0, 100, 80}, {0, 0, 1, 1}, Color::white(1, 0.5));
            },
            2},
        {"a picture with alpha hides nothing",
            [&](Painter& p) {
                p.fillRect({0, 0, 100, 80}, Color::black());
                p.drawTexture(button, {0, 0, 100, 80});
            },
            2},
        {"a felt short of the edge hides nothing",
            [&](Painter& p) {
                p.fillRect({0, 0, 100, 80}, Color::black());
                p.drawTexture(felt, {1, 0, 99, 80});
            },
            2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(present(c.paint), c.drawn) << c.what;
}

TEST_F(SdlPresenterTest, OnlyWhatReachesTheAreasIsDrawnAndNothingWithoutAreas)
{
    const auto paint = [](Painter& p) {
        p.fillRect({0, 0, 100, 80}, Color::blue());
        p.fillRect({5, 5, 10, 10}, Color::red());
        p.fillRect({70, 50, 10, 10}, Color::green());
    };
    present(paint);
    EXPECT_EQ(pixel(10, 10), 0xff0000u);
    EXPECT_EQ(present(paint, {{60, 40, 90, 70}}), 2u) << "the page and the green box";
    EXPECT_EQ(present(paint, {}), 0u);
    // Outside the areas nothing is touched, though the list says otherwise.
    const auto blank = [](Painter& p) { p.fillRect({0, 0, 100, 80}, Color::white()); };
    present(blank, {{0, 0, 50, 80}});
    EXPECT_EQ(pixel(10, 10), 0xffffffu);
    EXPECT_EQ(pixel(75, 55), 0x00ff00u);
}

TEST_F(SdlPresenterTest, ShapesOfManyOpaqueCornersAreKeptAsPicturesUntilTheyChange)
{
    const auto table = [](double width) {
        return [width](Painter& p) {
            p.fillRect({0, 0, 100, 80}, Color::black());
            p.fillRect({10, 10, width, 50}, Color::rgb(29, 107, 58), 20);
            p.strokeRect({10, 10, width, 50}, 3, Color::rgb(138, 90, 43), 20);
        };
    };
    present(table(70));
    const std::size_t kept = presenter->keptShapes();
    EXPECT_GT(kept, 0u);
    EXPECT_EQ(pixel(45, 35), 0x1d6b3au) << "the felt";
    EXPECT_EQ(pixel(45, 11), 0x8a5a2bu) << "its rail";
    EXPECT_EQ(pixel(11, 11), 0x000000u) << "outside the rounded corner";
    present(table(70));
    EXPECT_EQ(presenter->keptShapes(), kept) << "the same shape is copied again";
    present(table(80));
    EXPECT_GT(presenter->keptShapes(), kept) << "a new size is drawn anew";

    DrawList list;
    Painter painter(list, Projection::scale(1, 1), 1);
    painter.fillRect({10, 10, 70, 50}, Color::white(1, 0.5), 20);
    painter.drawTexture(felt, {0, 0, 10, 10});
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(SdlPresenter::isKeptShape(list.batches()[0])) << "a see-through colour is drawn each time";
    EXPECT_FALSE(SdlPresenter::isKeptShape(list.batches()[1])) << "a picture";
}

// What stays the same from frame to frame is made once from its second frame
// on (a picture scaled to a size, a picture cut to rounded corners, one turned
// in perspective cell by cell) and put on the screen from then on with exactly
// the pixels drawing it gives, on a surface without alpha as a window's is.
// What is drawn once makes nothing; a faded cut is drawn each time. A cut with
// soft edges is kept too: where it is neither opaque nor clear, its copy may
// differ from the drawing by a level or two of a channel.
TEST_F(SdlPresenterTest, PicturesScaledOrCutTheSameEachFrameAreMadeOnceAndLookTheSame)
{
    // Pictures scaled smoothly, as the display has them.
    const std::string quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(window);
    auto pictures = std::make_unique<TextureCache>(software);
    auto screen = std::make_unique<SdlPresenter>(software, *pictures);
    const auto cut = [](Painter& p, const TextureKey& picture, const Rect& frame) {
        p.save();
        p.clipTo(frame, 6);
        p.drawTexture(picture, frame);
        p.restore();
        p.fillRect({frame.minX(), frame.maxY(), 4, 1}, Color::red()); // parts the cuts' batches
    };
    const auto turned = [](Painter& p, const TextureKey& picture, const Color& tint) {
        p.save();
        p.concat(Projection::translation(-20, -25)
                     .then(Projection::fromTransform3D(
                         Transform3D::rotation(0.6, 0, 1, 0).concatenating(Transform3D::perspective(-1.0 / 300))))
                     .then(Projection::translation(75, 40)));
        p.drawTexture(picture, {0, 0, 40, 50}, {0, 0, 1, 1}, tint);
        p.restore();
        p.fillRect({0, 79, 4, 1}, Color::red());
    };
    const auto frame = [&] {
        DrawList list;
        Painter p(list, Projection::scale(1, 1), 1);
        p.fillRect({0, 0, 100, 80}, Color::rgb(29, 107, 58));
        p.drawTexture(button, {2.5, 3, 50, 21}); // scaled, with alpha
        cut(p, felt, {10.3, 30.6, 30, 40});
        turned(p, felt, Color::white());
        cut(p, button, {45.5, 60.2, 20, 15}); // soft edges
        turned(p, felt, Color::white(1, 0.8)); // faded
        p.fillRect({60, 5, 30, 12}, Color::white(1, 0.55), 6); // see-through, drawn after them
        screen->draw(list, {{0, 0, 100, 80}});
        SDL_RenderFlush(software);
        std::vector<Uint32> pixels;
        for (int y = 0; y < window->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(window->pixels) + y * window->pitch);
            for (int x = 0; x < window->w; ++x)
                pixels.push_back(row[x] & 0xffffff);
        }
        return pixels;
    };
    // The largest difference of a channel between two frames.
    const auto furthest = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int most = a.size() == b.size() ? 0 : 255;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            for (int shift : {0, 8, 16})
                most = std::max(most, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
        }
        return most;
    };
    const auto drawn = frame();
    EXPECT_EQ(screen->keptCuts(), 0u) << "drawn once: nothing made";
    EXPECT_EQ(screen->scaledCopies(), 0u);
    EXPECT_LE(furthest(frame(), drawn), 2) << "the frame that makes them";
    EXPECT_EQ(screen->keptCuts(), 3u) << "the rounded pictures, the soft one too, and the turned one";
    EXPECT_EQ(screen->scaledCopies(), 1u);
    EXPECT_LE(furthest(frame(), drawn), 2) << "copied from what was made";
    EXPECT_EQ(screen->keptCuts(), 3u);
    screen.reset();
    pictures.reset();
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(window);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality.c_str());
}

// A picture the cache drops (one no longer shown) takes along the scaled copy
// and the cut made from it, and nothing else: the pictures still shown keep
// theirs. A new picture, which may take the dropped one's address, is scaled
// and cut from its own pixels.
TEST_F(SdlPresenterTest, ADroppedPictureTakesAlongWhatWasMadeFromItAndNothingElse)
{
    auto red = Image::fromData(solidPng(255, 0, 0));
    const auto blue = Image::fromData(solidPng(0, 0, 255));
    ASSERT_TRUE(red && blue);
    // Each picture scaled in the top row and cut to rounded corners below it,
    // in its own column (a cut is known by its corners, which moved would be
    // rounded otherwise).
    const auto frame = [&](const std::vector<std::shared_ptr<const Image>>& shown) {
        present([&](Painter& p) {
            p.fillRect({0, 0, 100, 80}, Color::black());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (!shown[i])
                    continue;
                const double x = 2 + 45 * double(i);
                p.drawTexture(pictureKey(shown[i]), {x, 2, 40, 30});
                p.save();
                p.clipTo({x, 40, 40, 30}, 6);
                p.drawTexture(pictureKey(shown[i]), {x, 40, 40, 30});
                p.restore();
                p.fillRect({x, 75, 4, 1}, Color::white()); // parts the cuts' batches
            }
        });
        textures->endFrame();
    };
    frame({red, blue});
    frame({red, blue});
    ASSERT_EQ(presenter->scaledCopies(), 2u);
    ASSERT_EQ(presenter->keptCuts(), 2u);
    const std::size_t made = presenter->picturesMade();

    red.reset();
    textures->endFrame(); // drops the red picture's texture
    EXPECT_EQ(presenter->scaledCopies(), 1u) << "the red copy went with its picture";
    EXPECT_EQ(presenter->keptCuts(), 1u);
    frame({nullptr, blue});
    frame({nullptr, blue});
    EXPECT_EQ(presenter->picturesMade(), made) << "the blue copies were kept";
    EXPECT_EQ(pixel(65, 15), 0x0000ffu);
    EXPECT_EQ(pixel(65, 55), 0x0000ffu);

    const auto green = Image::fromData(solidPng(0, 255, 0));
    frame({green, blue});
    frame({green, blue});
    EXPECT_EQ(presenter->picturesMade(), made + 2) << "the green picture scaled and cut once";
    EXPECT_EQ(pixel(20, 15), 0x00ff00u);
    EXPECT_EQ(pixel(20, 55), 0x00ff00u);
    EXPECT_EQ(pixel(65, 15), 0x0000ffu);
    EXPECT_EQ(pixel(65, 55), 0x0000ffu);
}

namespace {

// A PNG file's bytes: a card face of 120 x 160, white inside a grey rim two
// pixels wide, as the cards are drawn.
std::vector<std::uint8_t> rimmedCardPng()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 160, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    SDL_Rect inside{2, 2, 116, 156};
    SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    testing_support::TemporaryDirectory dir;
    const auto file = dir / "card.png";
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    std::vector<std::uint8_t> bytes;
    if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
        bytes.resize(static_cast<std::size_t>(SDL_RWsize(in)));
        SDL_RWread(in, bytes.data(), 1, bytes.size());
        SDL_RWclose(in);
    }
    return bytes;
}

} // namespace

// A card face much larger than it shows, turned on the table: its thin grey
// rim shows all along its four edges (the screen's own drawing of a turned
// picture reads one texel a pixel and leaves most of the rim out), and its
// slanted edges blend into the felt. Upright, it is drawn as before.
TEST_F(SdlPresenterTest, ATurnedPictureKeepsTheThinRimAlongItsEdges)
{
    const std::string quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const auto card = Image::fromData(rimmedCardPng());
    ASSERT_TRUE(card);
    const Rgba felt{29, 107, 58, 255};
    struct Case {
        const char* what;
        double width, height;
    };
    // The phone's and the tablet's card sizes.
    for (const Case& c : {Case{"phone", 30, 40}, Case{"tablet", 60, 80}}) {
        SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 160, 160, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(window);
        auto pictures = std::make_unique<TextureCache>(software);
        auto screen = std::make_unique<SdlPresenter>(software, *pictures);
        const double angle = std::numbers::pi / 6, cx = 80.3, cy = 80.6;
        const auto at = [&](double x, double y) {
            // A point of the card, from its centre, on screen.
            return Point{cx + x * std::cos(angle) - y * std::sin(angle), cy + x * std::sin(angle) + y * std::cos(angle)};
        };
        const auto pixelAt = [&](Point p) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(window->pixels)
                + static_cast<int>(std::floor(p.y)) * window->pitch);
            return row[static_cast<int>(std::floor(p.x))] & 0xffffff;
        };
        std::size_t madeAtRest = 0;
        std::vector<Uint32> first;
        // Turned, turned where it stood before (kept), then copied from what was kept.
        for (int frame = 0; frame < 3; ++frame) {
            DrawList list;
            Painter p(list, Projection::scale(1, 1), 1);
            p.fillRect({0, 0, 160, 160}, Color::rgb(felt.r, felt.g, felt.b));
            p.save();
            p.concat(Projection::fromTransform3D(Transform3D::rotation(angle, 0, 0, 1)).then(Projection::translation(cx, cy)));
            p.drawTexture(pictureKey(card), {-c.width / 2, -c.height / 2, c.width, c.height});
            p.restore();
            screen->draw(list, {{0, 0, 160, 160}});
            SDL_RenderFlush(software);
            // Along each edge, a pixel a little inside it shows the rim: grey,
            // darker than the face and not tinged by the felt.
            int missed = 0, steps = 0, felty = 0, stepped = 0;
            const double w = c.width / 2, h = c.height / 2;
            const Point sides[4][2] = {{{-w, -h}, {w, -h}}, {{w, -h}, {w, h}}, {{w, h}, {-w, h}}, {{-w, h}, {-w, -h}}};
            for (const auto& side : sides) {
                for (double t = 0.15; t < 0.86; t += 0.05, ++steps) {
                    const Point along{side[0].x + (side[1].x - side[0].x) * t, side[0].y + (side[1].y - side[0].y) * t};
                    bool rim = false;
                    for (double inward = 0.25; inward <= 1.5; inward += 0.25) {
                        // Inward along the side's normal, about the card's centre.
                        const bool vertical = side[0].x == side[1].x;
                        const Point in{along.x - (vertical ? (along.x > 0 ? inward : -inward) : 0),
                            along.y - (vertical ? 0 : (along.y > 0 ? inward : -inward))};
                        const Uint32 px = pixelAt(at(in.x, in.y));
                        const int r = int(px >> 16), g = int((px >> 8) & 0xff), b = int(px & 0xff);
                        rim = rim || (std::max({r, g, b}) - std::min({r, g, b}) < 24 && std::max({r, g, b}) < 240);
                    }
                    missed += rim ? 0 : 1;
                    // Across the edge, from the felt to the rim: a pixel of the
                    // two blended between them, where a stepped edge goes from
                    // the one to the other.
                    bool blended = false;
                    for (double outward = -1.0; outward <= 1.5; outward += 0.25) {
                        const bool vertical = side[0].x == side[1].x;
                        const Uint32 px = pixelAt(at(along.x + (vertical ? (along.x > 0 ? outward : -outward) : 0),
                            along.y + (vertical ? 0 : (along.y > 0 ? outward : -outward))));
                        const int r = int(px >> 16), g = int((px >> 8) & 0xff), b = int(px & 0xff);
                        const bool feltThere = std::abs(r - felt.r) + std::abs(g - felt.g) + std::abs(b - felt.b) < 12;
                        const bool greyThere = std::max({r, g, b}) - std::min({r, g, b}) < 24;
                        blended = blended || !(feltThere || greyThere);
                    }
                    stepped += blended ? 0 : 1;
                    // Just outside the edge (the picture stands to the nearest
                    // pixel, its edge blended across one): the felt, or the
                    // edge blended into it.
                    const Uint32 out = pixelAt(at(along.x + (side[0].x == side[1].x ? (along.x > 0 ? 2.0 : -2.0) : 0),
                        along.y + (side[0].x == side[1].x ? 0 : (along.y > 0 ? 2.0 : -2.0))));
                    felty += out == (Uint32(felt.r) << 16 | Uint32(felt.g) << 8 | felt.b) ? 0 : 1;
                }
            }
            // (A place or two where a texel's edge falls between the probes.)
            EXPECT_LE(missed, steps / 10) << c.what << " frame " << frame << ": places along the edges without the rim, of " << steps;
            EXPECT_LE(stepped, steps / 3) << c.what << " frame " << frame << ": places on the edges not blended, of " << steps;
            EXPECT_EQ(felty, 0) << c.what << " frame " << frame << ": the felt two pixels outside the edge";
            if (frame == 1)
                madeAtRest = screen->picturesMade();
            std::vector<Uint32> shot;
            for (int y = 0; y < 160; ++y) {
                for (int x = 0; x < 160; ++x)
                    shot.push_back(pixelAt({x + 0.5, y + 0.5}));
            }
            if (frame == 0) {
                first = shot;
                continue;
            }
            int differ = 0;
            for (std::size_t i = 0; i < shot.size(); ++i) {
                for (int shift : {0, 8, 16})
                    differ += std::abs(int((shot[i] >> shift) & 0xff) - int((first[i] >> shift) & 0xff)) > 2 ? 1 : 0;
            }
            EXPECT_EQ(differ, 0) << c.what << " frame " << frame << ": colours off from the first frame's by more than 2 of 255";
        }
        EXPECT_EQ(screen->picturesMade(), madeAtRest) << c.what << ": kept at rest, copied after";
        screen.reset();
        pictures.reset();
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(window);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality.c_str());
}

// A card that turns as it slides across the table (a player's second card
// as it is dealt) is a new turned picture each frame: what it is drawn from is
// made once, not each frame, and where it comes to rest it looks as a card
// turned there from the start does.
TEST_F(SdlPresenterTest, ATurnedPictureThatKeepsTurningIsNotMadeAnewEachFrame)
{
    const auto card = Image::fromData(rimmedCardPng());
    ASSERT_TRUE(card);
    const auto drawAt = [&](SdlPresenter& screen, double cx, double cy, double angle) {
        DrawList list;
        Painter p(list, Projection::scale(1, 1), 1);
        p.fillRect({0, 0, 100, 80}, Color::rgb(29, 107, 58));
        p.save();
        p.concat(Projection::fromTransform3D(Transform3D::rotation(angle, 0, 0, 1)).then(Projection::translation(cx, cy)));
        p.drawTexture(pictureKey(card), {-15, -20, 30, 40});
        p.restore();
        screen.draw(list, {{0, 0, 100, 80}});
        SDL_RenderFlush(renderer);
        std::vector<Uint32> shot;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x)
                shot.push_back(pixel(x, y));
        }
        return shot;
    };
    // 0.37 of a pixel and a 24th of a sixth of a turn a frame, 24 frames.
    const auto angleAt = [](int frame) { return std::numbers::pi / 6 * (frame + 1) / 24; };
    std::vector<Uint32> rest;
    for (int frame = 0; frame < 24; ++frame)
        rest = drawAt(*presenter, 30.1 + 0.37 * frame, 30.2 + 0.37 * frame, angleAt(frame));
    // The card's copy at its size and that copy with its edge.
    EXPECT_LE(presenter->picturesMade(), 2u) << "made once, not each frame";

    // The same card turned at its last place from the start.
    SdlPresenter fresh(renderer, *textures);
    const std::vector<Uint32> still = drawAt(fresh, 30.1 + 0.37 * 23, 30.2 + 0.37 * 23, angleAt(23));
    ASSERT_EQ(still.size(), rest.size());
    int differ = 0;
    for (std::size_t i = 0; i < still.size(); ++i) {
        for (int shift : {0, 8, 16})
            differ += std::abs(int((still[i] >> shift) & 0xff) - int((rest[i] >> shift) & 0xff)) > 2 ? 1 : 0;
    }
    EXPECT_EQ(differ, 0) << "colours off by more than 2 of 255";
}
