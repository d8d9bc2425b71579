#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The system font opened at the pixel sizes text is drawn at, each size read
// from one copy of the font's file in memory. Fonts are used by one thread at
// a time; opening and closing them is safe from any thread.
class FontShelf {
public:
    FontShelf() = default;
    ~FontShelf();
    FontShelf(const FontShelf&) = delete;
    FontShelf& operator=(const FontShelf&) = delete;

    // Nothing when the font cannot be opened (said once in the log).
    TTF_Font* font(bool bold, int pixelSize);

private:
    // The bytes of the font file at `path`, read once; empty when it cannot be read.
    const std::vector<char>& fontFile(const std::string& path);

    std::map<std::pair<bool, int>, TTF_Font*> m_fonts;
    // The files the fonts read from; they outlive the fonts, which the destructor's body closes.
    std::map<std::string, std::vector<char>> m_fontFiles;
    bool m_fontMissingLogged = false;
};

} // namespace platform
