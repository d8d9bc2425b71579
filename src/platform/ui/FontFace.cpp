/*
 * Finds a font file for each weight, opens it with FreeType and answers metric queries in design
 * units. Both faces are built on the first call to get and shared by every caller after that. If a
 * file cannot be opened, the object still works: the metrics keep their in-class defaults and
 * advances become a fixed estimate. One mutex per face guards the advance cache and the FreeType
 * calls made after construction.
 */
#include "platform/ui/FontFace.h"

#include "platform/foundation/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

const char* fileName(FontFace::Weight weight)
{
    return weight == FontFace::Weight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

// VURO_FONT_DIR first (a test or a packaged build may point elsewhere), then the
// places Debian's fonts-dejavu-core installs to.
std::string findFontFile(FontFace::Weight weight)
{
    std::vector<std::filesystem::path> dirs;
    if (const char* dir = std::getenv("VURO_FONT_DIR"))
        dirs.emplace_back(dir);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    dirs.emplace_back("/usr/local/share/fonts");
    for (const auto& dir : dirs) {
        // The error_code overload reports a missing or unreadable directory as false instead of
        // throwing, so the search moves on to the next place.
        std::error_code error;
        auto candidate = dir / fileName(weight);
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}

// Used only when no font file is found: a typical sans-serif advance.
constexpr double kEstimatedAdvance = 0.55;

} // namespace

FontFace& FontFace::get(Weight weight)
{
    // Function-local statics are initialised once even when several threads arrive together. Each
    // face has its own FreeType library, so the two locks are independent.
    static FontFace regular(Weight::Regular);
    static FontFace bold(Weight::Bold);
    return weight == Weight::Bold ? bold : regular;
}

FontFace::FontFace(Weight weight)
{
    m_path = findFontFile(weight);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (!m_path.empty() && FT_Init_FreeType(&library) == 0) {
        if (FT_New_Face(library, m_path.c_str(), 0, &face) != 0)
            face = nullptr;
    }
    if (!face) {
        Log::format("FontFace: cannot read %s; text widths are estimates", fileName(weight));
        if (library)
            FT_Done_FreeType(library);
        // Leaves m_face null, which isLoaded and the metric methods test, and m_unitsPerEm at its
        // non-zero default, since Font divides by it.
        return;
    }
    m_library = library;
    m_face = face;
    m_unitsPerEm = face->units_per_EM;
    m_ascender = face->ascender;
    m_descender = face->descender;
    m_lineHeight = face->height;
}

FontFace::~FontFace()
{
    // The face must go first: closing the library also frees the faces it still owns, so the
    // reverse order would release this one twice.
    if (m_face)
        FT_Done_Face(static_cast<FT_Face>(m_face));
    if (m_library)
        FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

double FontFace::advance(char32_t character) const
{
    std::lock_guard lock(m_mutex);
    if (auto found = m_advances.find(character); found != m_advances.end())
        return found->second;
    // The estimate stands if there is no face or FreeType fails: 2048 * 0.55 = 1126.4 units. A
    // character the font lacks maps to glyph 0 and gets the advance of the missing-glyph shape.
    double value = m_unitsPerEm * kEstimatedAdvance;
    if (m_face) {
        auto face = static_cast<FT_Face>(m_face);
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        FT_Fixed units = 0;
        // Unscaled, unhinted design units: widths then scale exactly with the size.
        if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) == 0)
            value = static_cast<double>(units);
    }
    // Bounded by the characters in use; a chat full of distinct characters is
    // still a few thousand entries.
    if (m_advances.size() < 65536)
        m_advances.emplace(character, value);
    return value;
}

double FontFace::kerning(char32_t left, char32_t right) const
{
    if (!m_face)
        return 0;
    // A FreeType face must not be used by two threads at once, so this shares the lock with
    // advance. The m_face test above needs no lock because the pointer does not change after
    // construction.
    std::lock_guard lock(m_mutex);
    auto face = static_cast<FT_Face>(m_face);
    if (!FT_HAS_KERNING(face))
        return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
            &delta)
        != 0)
        return 0;
    return static_cast<double>(delta.x);
}

} // namespace platform
