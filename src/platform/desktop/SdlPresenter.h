#pragma once

#include "platform/desktop/DamageTracker.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/TurnedPicture.h"
#include "platform/desktop/Vertex.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class TextureCache;

// Puts a frame's draw list on the renderer's target, inside the given areas
// only. Within each area it starts from the last opaque picture or fill that
// covers all of it (what lies under that cannot show), and draws only what
// reaches the area. What it draws inside an area is exactly what a whole
// frame draws there: pictures scaled and cut by an area's edge are scaled
// whole first (SDL's cut of a scaled copy samples other pixels). Shapes of
// many corners in opaque colours (a table's rounded felt and its rails) are
// rasterised once into a picture of their own, redrawn only when they change
// (their size follows the window's), and copied after that. What stays the
// same from one frame to the next is kept too, from its second frame on (what
// moves or changes every frame is drawn as it is, and nothing is made for it):
// a picture scaled to a size is scaled once, and a picture cut to a shape (a
// card with rounded corners, a turned one) whose pixels all come out opaque or
// clear is cut once and copied wherever it stands at the same fraction of a
// pixel (a copy blends a see-through pixel by other arithmetic than drawing, so
// one with soft edges or faded is drawn each time). The pixels are the same.
// A picture turned off the screen's axes is drawn by its own smoothing rather
// than the screen's (see TurnedPicture), and kept as a cut is.
class SdlPresenter {
public:
    SdlPresenter(SDL_Renderer* renderer, TextureCache& textures);
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    // The batches before `drawnAlready` are on the target already, inside the
    // areas as everywhere: drawing starts from it, over what the target shows
    // (or from a later batch that covers an area).
    void draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas, std::size_t drawnAlready = 0);
    // Forgets every picture it made.
    void dropCaches();

    // Shapes of at least this many corners, all of opaque colours (or fading to
    // clear at a rounded edge), are kept as pictures.
    static constexpr std::size_t shapeCorners = 12;
    // Whether `batch` is drawn from a picture of its shape.
    static bool isKeptShape(const DrawList::Batch& batch);
    // How many batches the last draw() drew (each area counts its own).
    std::size_t batchesDrawn() const { return m_batchesDrawn; }
    std::size_t keptShapes() const { return m_shapes.size(); }
    // Pictures cut to a shape and kept.
    std::size_t keptCuts() const;
    // Whether `batch` is a picture cut to a shape (triangles of a picture,
    // untinted, on the window) that may be kept as a picture of its own once
    // it has been drawn twice and is found to cover no pixel twice and to come
    // out opaque or clear everywhere.
    static bool isKeptCut(const DrawList::Batch& batch);
    std::size_t scaledCopies() const { return m_scaled.size(); }
    // Scaled copies and cuts made so far.
    std::size_t picturesMade() const { return m_picturesMade; }
    // Turned pictures smoothed here so far (see drawTurned).
    std::size_t turnedPicturesDrawn() const { return m_turnedPicturesDrawn; }

private:
    struct Made {
        SDL_Texture* texture = nullptr;
        SDL_Rect place{};
        std::uint64_t lastUsed = 0;
        // A band across the middle of a shape's picture where every pixel is
        // opaque (copied, not blended) or clear (left out); none when empty.
        SDL_Rect middle{};
        bool middleOpaque = false;
        // The picture a scaled copy or a cut was made from.
        SDL_Texture* source = nullptr;
    };
    struct ScaledKey {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };

    void drawBatch(const DrawList::Batch& batch, SDL_Texture* texture, const DamageTracker::Area& area);
    bool drawSprite(SDL_Texture* texture, const DrawList::Sprite& sprite, const DamageTracker::Area& area);
    // Blends `color` over `rect` inside `area` straight in the window's
    // pixels; false when the target is not the window's memory.
    bool blendOnWindow(const SDL_Rect& rect, Rgba color, const DamageTracker::Area& area);
    void drawTriangles(SDL_Texture* texture, const std::vector<Vertex>& corners, const std::vector<int>& indices,
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // The last batch that hides everything under it inside `area`.
    bool covers(const DrawList::Batch& batch, SDL_Texture* texture, const DamageTracker::Area& area) const;
    const Made* shape(const DrawList::Batch& batch, SDL_Rect& place);
    const Made* cut(const DrawList::Batch& batch, SDL_Texture* texture, SDL_Rect& place);
    // The scaled copies that turned pictures are drawn from: their pixels,
    // and the copy with a clear edge round it that the screen turns.
    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct TurnedCopy {
        std::vector<std::uint32_t> pixels;
        std::unique_ptr<SDL_Texture, TextureDestroyer> edged;
        std::uint64_t lastUsed = 0;
    };
    // Draws a picture turned off the screen's axes; false when the batch is not one.
    bool drawTurned(const DrawList::Batch& batch, SDL_Texture* texture);
    // Turns the picture onto the screen, or into a picture whose top left is
    // window pixel (`x0`, `y0`) while one is drawn into.
    bool turnByScreen(TurnedCopy& copy, const TurnedPicture::Reach& reach, const TurnedPicture::Turn& turn, int x0, int y0);
    TurnedCopy* turnedCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // Finds the middle band of the picture read back.
    void findMiddle(Made& made);
    // Puts a kept picture at `place`: blended, but for its middle band.
    void copyKept(const Made& made, const SDL_Rect& place);
    // Reads the picture just drawn (the render target) into m_readBack.
    bool readPicture(SDL_Texture* picture);
    bool coversPixelsOnce(const DrawList::Batch& batch, bool opaqueTexture);
    SDL_Texture* scaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // Whether what `key` names was drawn in an earlier frame too; notes it drawn in this one.
    bool seenBefore(std::uint64_t key);
    // A picture of `width` x `height` to draw into, its clip and blending kept for after.
    SDL_Texture* beginPicture(Uint32 format, int width, int height);
    void endPicture();
    void forgetUnused();
    // `texture` is about to be destroyed: what was made from it goes first.
    void dropMadeFrom(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    bool m_software = false;
    std::uint64_t m_frame = 0;
    std::size_t m_batchesDrawn = 0;
    std::unordered_map<std::uint64_t, Made> m_shapes;
    std::unordered_map<ScaledKey, Made, ScaledKeyHash> m_scaled;
    std::unordered_map<std::uint64_t, Made> m_cuts;
    std::unordered_map<ScaledKey, TurnedCopy, ScaledKeyHash> m_turnedCopies;
    // The pictures something was made from (and maybe since dropped by forgetUnused).
    std::unordered_set<SDL_Texture*> m_sources;
    std::size_t m_picturesMade = 0;
    std::size_t m_turnedPicturesDrawn = 0;
    // The first and last frame each scaled picture or cut was drawn in.
    struct Sighting {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    };
    std::unordered_map<std::uint64_t, Sighting> m_sightings;
    // Pictures whose cut could not be read back: drawn each time.
    std::unordered_set<SDL_Texture*> m_unreadPictures;
    SDL_Rect m_savedClip{};
    bool m_savedClipped = false;
    std::vector<SDL_Texture*> m_batchTextures;
    std::vector<SDL_Vertex> m_scratch;
    std::vector<SDL_Vertex> m_pieces;
    std::vector<Vertex> m_moved;
    std::vector<std::size_t> m_starts;
    std::vector<Uint32> m_readBack;
    std::vector<std::uint32_t> m_turnedPixels;
    std::vector<DamageTracker::Area> m_reach;
};

} // namespace platform
