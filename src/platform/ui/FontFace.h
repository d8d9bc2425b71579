#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {

// One font file's metrics, read with FreeType: the advance of each character and
// the kerning between two, in the font's design units. The files are the ones
// the desktop renderer draws with (DejaVu Sans and DejaVu Sans Bold), found at run
// time, so that a width computed in a test is the width seen on screen.
//
// Safe from any thread.
class FontFace {
public:
    enum class Weight { Regular, Bold };

    static FontFace& get(Weight weight);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // False when the font file could not be read; widths are then estimates.
    bool isLoaded() const { return m_face != nullptr; }
    const std::string& path() const { return m_path; }

    double unitsPerEm() const { return m_unitsPerEm; }
    double ascender() const { return m_ascender; }
    // Negative: below the baseline.
    double descender() const { return m_descender; }
    double lineHeight() const { return m_lineHeight; }

    double advance(char32_t character) const;
    double kerning(char32_t left, char32_t right) const;

private:
    explicit FontFace(Weight weight);

    mutable std::mutex m_mutex;
    void* m_library = nullptr; // FT_Library, kept opaque so FreeType stays out of headers
    void* m_face = nullptr;    // FT_Face
    std::string m_path;
    double m_unitsPerEm = 2048;
    double m_ascender = 1901;
    double m_descender = -483;
    double m_lineHeight = 2384;
    mutable std::unordered_map<char32_t, double> m_advances;
};

} // namespace platform
