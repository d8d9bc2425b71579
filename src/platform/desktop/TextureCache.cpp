#include "platform/desktop/TextureCache.h"

#include "platform/desktop/SurfacePrefetcher.h"
#include "platform/desktop/TextLineBox.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// Unused this many frames, a texture is dropped.
constexpr std::uint64_t texturesKeptFrames = 120;
// Text wider than this many pixels is left out when the renderer sets no limit
// of its own: a line that long is no text a screen shows.
constexpr int longestTextPixels = 16384;

// What an opaque texture carries as its user data.
char opaqueMark;

// The top of the highest glyph of `text` above the baseline, in pixels.
int highestGlyphTop(TTF_Font* font, const std::string& text)
{
    int highest = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        Uint32 codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
            highest = std::max(highest, maxY);
    }
    return highest;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : m_renderer(renderer)
{
    SDL_RendererInfo info{};
    m_widestTexture = longestTextPixels;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        m_widestTexture = std::min(m_widestTexture, info.max_texture_width);
}

TextureCache::~TextureCache()
{
    for (auto& [key, entry] : m_images)
        destroy(entry.texture);
    for (auto& [key, entry] : m_files)
        destroy(entry.texture);
    for (auto& [key, entry] : m_texts)
        destroy(entry.texture);
}

void TextureCache::destroy(SDL_Texture* texture)
{
    if (!texture)
        return;
    if (m_dropListener)
        m_dropListener(texture);
    SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::texture(const TextureKey& key)
{
    if (const auto* file = std::get_if<PictureFile>(&key))
        return fileTexture(*file);
    if (const auto* image = std::get_if<std::shared_ptr<const Image>>(&key))
        return *image ? imageTexture(*image) : nullptr;
    if (const auto* text = std::get_if<TextKey>(&key))
        return textTexture(*text);
    return nullptr;
}

void TextureCache::endFrame()
{
    ++m_frame;
    const auto stale = [&](std::uint64_t lastUsed) { return m_frame - lastUsed > texturesKeptFrames; };
    std::erase_if(m_images, [&](auto& item) {
        if (!item.second.image.expired() && !stale(item.second.lastUsed))
            return false;
        destroy(item.second.texture);
        return true;
    });
    std::erase_if(m_files, [&](auto& item) {
        if (!stale(item.second.lastUsed))
            return false;
        destroy(item.second.texture);
        return true;
    });
    std::erase_if(m_texts, [&](auto& item) {
        if (!stale(item.second.lastUsed))
            return false;
        destroy(item.second.texture);
        return true;
    });
}

SDL_Texture* TextureCache::imageTexture(const std::shared_ptr<const Image>& image)
{
    auto found = m_images.find(image.get());
    // The same address may be a new picture once the old one is gone.
    if (found != m_images.end() && found->second.image.lock() == image) {
        found->second.lastUsed = m_frame;
        return found->second.texture;
    }
    if (found != m_images.end()) {
        destroy(found->second.texture);
        m_images.erase(found);
    }
    SDL_Texture* texture = nullptr;
    // A blank picture (no bytes) shows nothing; a missing one shows its name.
    if (image->isMissing()) {
        texture = surfaceTexture(placeholder(image->name(), {160, 48}));
    } else if (!image->data().empty()) {
        SDL_Surface* decoded = nullptr;
        if (SDL_RWops* bytes = SDL_RWFromConstMem(image->data().data(), static_cast<int>(image->data().size())))
            decoded = IMG_Load_RW(bytes, 1);
        texture = pictureTexture(decoded, image->name(), image->size());
    }
    m_images[image.get()] = {image, texture, m_frame};
    return texture;
}

SDL_Texture* TextureCache::fileTexture(const PictureFile& file)
{
    if (auto found = m_files.find(file.path); found != m_files.end()) {
        found->second.lastUsed = m_frame;
        return found->second.texture;
    }
    SDL_Texture* texture = nullptr;
    if (const auto ahead = m_prefetcher ? m_prefetcher->take(file.path) : SurfacePrefetcher::Picture{}; ahead.surface)
        texture = surfaceTexture(ahead.surface, ahead.opaque);
    else
        texture = pictureTexture(IMG_Load(file.path.c_str()), file.name, file.size);
    m_files[file.path] = {texture, m_frame};
    return texture;
}

SDL_Texture* TextureCache::pictureTexture(SDL_Surface* decoded, const std::string& name, Size size)
{
    if (!decoded) {
        Log::format("Picture \"%s\" cannot be decoded (%s); drawing a placeholder", name.c_str(), IMG_GetError());
        decoded = placeholder(name, size);
    }
    return surfaceTexture(decoded);
}

bool TextureCache::isOpaque(SDL_Surface* surface)
{
    if (!surface)
        return false;
    const SDL_PixelFormat* format = surface->format;
    if (format->palette) {
        // A colour key or a palette entry that is not fully opaque lets the background through.
        if (SDL_HasColorKey(surface))
            return false;
        for (int i = 0; i < format->palette->ncolors; ++i) {
            if (format->palette->colors[i].a != SDL_ALPHA_OPAQUE)
                return false;
        }
        return true;
    }
    if (!SDL_ISPIXELFORMAT_ALPHA(format->format))
        return !SDL_HasColorKey(surface);
    if (format->BytesPerPixel == 4 && format->Amask != 0) {
        // The usual case, read where it lies.
        bool opaque = true;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h && opaque; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                if ((row[x] & format->Amask) != format->Amask) {
                    opaque = false;
                    break;
                }
            }
        }
        SDL_UnlockSurface(surface);
        return opaque;
    }
    // Every pixel read in the same 32-bit form whatever the surface stores.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels)
        return false;
    bool opaque = true;
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            if ((row[x] >> 24) != SDL_ALPHA_OPAQUE) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return opaque;
}

bool TextureCache::isOpaqueTexture(SDL_Texture* texture)
{
    return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

SDL_Texture* TextureCache::surfaceTexture(SDL_Surface* surface, std::optional<bool> opaque)
{
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m_renderer, surface) : nullptr;
    // An opaque picture is copied, not blended: the same pixels at a fraction
    // of the cost (a view's opacity below one still blends it, see SdlPresenter).
    if (texture && (opaque ? *opaque : isOpaque(surface))) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureUserData(texture, &opaqueMark);
    } else if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(surface);
    return texture;
}

SDL_Surface* TextureCache::renderLine(TTF_Font* font, const std::string& text, int pixelSize)
{
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!line)
        return nullptr;
    // The renderer's surface grows past the font's line box for a glyph above
    // the ascent or below the descent, and its baseline moves down by what grew
    // above: each line is put back on the font's baseline, in its margins.
    const int margin = TextLineBox::marginPixels(pixelSize);
    const int above = std::max(0, highestGlyphTop(font, text) - TTF_FontAscent(font));
    SDL_Surface* boxed =
        SDL_CreateRGBSurfaceWithFormat(0, line->w, TTF_FontHeight(font) + 2 * margin, 32, SDL_PIXELFORMAT_ARGB8888);
    if (boxed) {
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, margin - above, line->w, line->h};
        SDL_BlitSurface(line, nullptr, boxed, &at);
    }
    SDL_FreeSurface(line);
    return boxed;
}

SDL_Surface* TextureCache::placeholder(const std::string& name, Size size)
{
    const int w = std::clamp(static_cast<int>(size.width), 8, 1024);
    const int h = std::clamp(static_cast<int>(size.height), 8, 1024);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 96, 96, 96, 255));
    const SDL_Rect inner{2, 2, w - 4, h - 4};
    SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, 200, 200, 200, 255));
    const std::string label = name.empty() ? "?" : name;
    if (TTF_Font* f = font(false, std::clamp(h / 4, 8, 14))) {
        const SDL_Color ink{40, 40, 40, 255};
        if (SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(f, label.c_str(), ink, static_cast<Uint32>(w - 4))) {
            SDL_Rect at{std::max(2, (w - text->w) / 2), std::max(2, (h - text->h) / 2), text->w, text->h};
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
        }
    }
    return surface;
}

TTF_Font* TextureCache::font(bool bold, int pixelSize)
{
    // Text drawn ahead of the first frame is drawn on another thread, which
    // must be done with fonts before this one uses them; until it is, text
    // is not drawn (nor kept), and the next frame asks again.
    if (m_prefetcher && !m_prefetcher->finishTexts())
        return nullptr;
    return m_fontShelf.font(bold, pixelSize);
}

SDL_Texture* TextureCache::textTexture(const TextKey& key)
{
    if (auto found = m_texts.find(key); found != m_texts.end()) {
        found->second.lastUsed = m_frame;
        return found->second.texture;
    }
    SDL_Surface* surface = m_prefetcher ? m_prefetcher->takeText(key) : nullptr;
    if (!surface) {
        TTF_Font* f = font(key.bold, key.pixelSize);
        if (!f)
            return nullptr;
        surface = renderLine(f, key.text, key.pixelSize);
    }
    SDL_Texture* texture = nullptr;
    if (surface) {
        if (surface->w <= m_widestTexture)
            texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        else
            Log::format("A line of text %d pixels wide is too wide to draw", surface->w);
        SDL_FreeSurface(surface);
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    m_texts[key] = {texture, m_frame};
    return texture;
}

} // namespace platform
