#pragma once

#include "platform/desktop/TextureKey.h"
#include "platform/ui/Size.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
    // Grows whenever a texture is destroyed (its address may then be reused).
    std::uint64_t dropped() const { return m_dropped; }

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
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const;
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
    // The bytes of the font file at `path`, read once; empty when it cannot be read.
    const std::vector<char>& fontFile(const std::string& path);

    SDL_Renderer* m_renderer;
    SurfacePrefetcher* m_prefetcher = nullptr;
    std::uint64_t m_frame = 0;
    std::unordered_map<const Image*, ImageEntry> m_images;
    std::unordered_map<std::string, FileEntry> m_files;
    std::unordered_map<TextKey, TextEntry, TextKeyHash> m_texts;
    std::map<std::pair<bool, int>, TTF_Font*> m_fonts;
    // The files the fonts read from; they outlive the fonts, which the destructor's body closes.
    std::map<std::string, std::vector<char>> m_fontFiles;
    bool m_fontMissingLogged = false;
    int m_widestTexture = 0;
    std::uint64_t m_dropped = 0;
};

} // namespace platform
