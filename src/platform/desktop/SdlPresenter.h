#pragma once

#include "platform/desktop/DamageTracker.h"
#include "platform/desktop/DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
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
// (their size follows the window's), and copied after that.
class SdlPresenter {
public:
    SdlPresenter(SDL_Renderer* renderer, TextureCache& textures);
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    void draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas);
    // Forgets the pictures it made (the textures they came from are gone).
    void dropCaches();

    // Shapes of at least this many corners, all of opaque colours (or fading to
    // clear at a rounded edge), are kept as pictures.
    static constexpr std::size_t shapeCorners = 12;
    // Whether `batch` is drawn from a picture of its shape.
    static bool isKeptShape(const DrawList::Batch& batch);
    // How many batches the last draw() drew (each area counts its own).
    std::size_t batchesDrawn() const { return m_batchesDrawn; }
    std::size_t keptShapes() const { return m_shapes.size(); }
    std::size_t scaledCopies() const { return m_scaled.size(); }

private:
    struct Made {
        SDL_Texture* texture = nullptr;
        SDL_Rect place{};
        std::uint64_t lastUsed = 0;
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
    void drawTriangles(SDL_Texture* texture, const std::vector<Vertex>& corners, const std::vector<int>& indices);
    // The last batch that hides everything under it inside `area`.
    bool covers(const DrawList::Batch& batch, SDL_Texture* texture, const DamageTracker::Area& area) const;
    SDL_Texture* shape(const DrawList::Batch& batch, SDL_Rect& place);
    SDL_Texture* scaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    void forgetUnused();

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    bool m_software = false;
    std::uint64_t m_frame = 0;
    std::size_t m_batchesDrawn = 0;
    std::uint64_t m_textureGeneration = 0;
    std::unordered_map<std::uint64_t, Made> m_shapes;
    std::unordered_map<ScaledKey, Made, ScaledKeyHash> m_scaled;
    std::vector<SDL_Vertex> m_scratch;
    std::vector<DamageTracker::Area> m_reach;
};

} // namespace platform
