#pragma once

#include "platform/desktop/FontShelf.h"
#include "platform/desktop/TextureKey.h"
#include "platform/ui/Size.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class Image;
class SurfacePrefetcher;

// The screen's copies of pictures and of rendered lines of text. A picture that
// cannot be decoded becomes a grey placeholder with its name written on it.
// Entries not used for a while are dropped, so changing texts (a clock, a
// ticker) never pile up.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A line of text in white on clear, as a text texture shows it: the font's
    // line box in the margins of a font of `pixelSize` (TextLineBox).
    static SDL_Surface* renderLine(TTF_Font* font, const std::string& text, int pixelSize);

    // Nothing for the plain-colour key, or when the text cannot be drawn.
    SDL_Texture* texture(const TextureKey& key);
    // Ends a frame: forgets what has gone unused for long enough.
    void endFrame();

    // While set, picture files are taken from `prefetcher`, decoded ahead,
    // when it has them.
    void setPrefetcher(SurfacePrefetcher* prefetcher) { m_prefetcher = prefetcher; }

    std::size_t size() const { return m_images.size() + m_files.size() + m_texts.size(); }

    // Every pixel of `surface` is fully opaque (or it has no alpha at all), so
    // it may be copied over what is under it rather than blended.
    static bool isOpaque(SDL_Surface* surface);
    // A texture of this cache made from an opaque picture.
    static bool isOpaqueTexture(SDL_Texture* texture);
    // Told of each texture just before it is destroyed, as its address may
    // then be reused by a new one: what was made from it must go with it. One
    // listener at a time; an empty one stops the telling.
    using DropListener = std::function<void(SDL_Texture* texture)>;
    void setDropListener(DropListener listener) { m_dropListener = std::move(listener); }

private:
    struct ImageEntry {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct FileEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* imageTexture(const std::shared_ptr<const Image>& image);
    SDL_Texture* fileTexture(const PictureFile& file);
    SDL_Texture* textTexture(const TextKey& key);
    // The decoded picture, or a labelled placeholder of its size.
    SDL_Texture* pictureTexture(SDL_Surface* decoded, const std::string& name, Size size);
    SDL_Surface* placeholder(const std::string& name, Size size);
    // Makes a texture of `surface` and frees it. `opaque` says whether every
    // pixel of it is opaque, when that is known.
    SDL_Texture* surfaceTexture(SDL_Surface* surface, std::optional<bool> opaque = std::nullopt);
    TTF_Font* font(bool bold, int pixelSize);
    void destroy(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    SurfacePrefetcher* m_prefetcher = nullptr;
    std::uint64_t m_frame = 0;
    std::unordered_map<const Image*, ImageEntry> m_images;
    std::unordered_map<std::string, FileEntry> m_files;
    std::unordered_map<TextKey, TextEntry> m_texts;
    FontShelf m_fontShelf;
    int m_widestTexture = 0;
    DropListener m_dropListener;
};

} // namespace platform
