#include "platform/desktop/FontShelf.h"

#include "platform/foundation/Log.h"
#include "platform/ui/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <mutex>

namespace platform {

namespace {

// The font library is shared by every font: opening and closing fonts on more
// than one thread must take turns.
std::mutex& facesMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

FontShelf::~FontShelf()
{
    std::lock_guard lock(facesMutex());
    for (auto& [key, font] : m_fonts)
        TTF_CloseFont(font);
}

TTF_Font* FontShelf::font(bool bold, int pixelSize)
{
    const auto key = std::make_pair(bold, pixelSize);
    if (auto found = m_fonts.find(key); found != m_fonts.end())
        return found->second;
    const FontFace& face = FontFace::get(bold ? FontFace::Weight::Bold : FontFace::Weight::Regular);
    TTF_Font* opened = nullptr;
    if (!face.path().empty()) {
        // Every size reads the face from one copy of its file in memory: read
        // through a file, each glyph costs a seek and a read.
        const std::vector<char>& bytes = fontFile(face.path());
        SDL_RWops* source = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        std::lock_guard lock(facesMutex());
        opened = source ? TTF_OpenFontRW(source, 1, pixelSize) : TTF_OpenFont(face.path().c_str(), pixelSize);
    }
    if (!opened) {
        if (!m_fontMissingLogged)
            Log::format("Text cannot be drawn: font \"%s\" does not open (%s)", face.path().c_str(), TTF_GetError());
        m_fontMissingLogged = true;
        return nullptr;
    }
    // Light hinting keeps each glyph's advance close to the unhinted widths
    // that text layout measures with.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    m_fonts[key] = opened;
    return opened;
}

const std::vector<char>& FontShelf::fontFile(const std::string& path)
{
    if (auto found = m_fontFiles.find(path); found != m_fontFiles.end())
        return found->second;
    std::vector<char> bytes;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (!in.seekg(0) || !in.read(bytes.data(), size))
            bytes.clear();
    }
    // Unreadable, it is left empty and the font opens from its path, which says why.
    return m_fontFiles.emplace(path, std::move(bytes)).first->second;
}

} // namespace platform
