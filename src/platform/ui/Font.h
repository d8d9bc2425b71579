#pragma once

#include "platform/ui/FontFace.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextStyle.h"

#include <string>
#include <string_view>

namespace platform {

// A font: the system font or its bold form at a size in points. Every width it
// reports comes from the real metrics of the file the renderer draws with.
class Font {
public:
    static Font systemFont(double pointSize) { return Font(FontFace::Weight::Regular, pointSize); }
    static Font boldSystemFont(double pointSize) { return Font(FontFace::Weight::Bold, pointSize); }
    // A named font ("Helvetica", "Helvetica-Bold", "System"): the system font,
    // bold when the name says so. Only the system fonts are bundled.
    static Font withName(std::string_view name, double pointSize);

    Font() : Font(FontFace::Weight::Regular, 17) {}

    double pointSize() const { return m_size; }
    bool isBold() const { return m_weight == FontFace::Weight::Bold; }
    const FontFace& face() const { return FontFace::get(m_weight); }

    double lineHeight() const { return face().lineHeight() * scale(); }
    double ascender() const { return face().ascender() * scale(); }
    double descender() const { return face().descender() * scale(); }

    // Width of `text` on one line, unrounded.
    double widthOf(std::string_view text) const;
    // Size of `text` on one line (hard line breaks still break), rounded up to
    // whole points as the platform reports it.
    Size sizeOf(std::string_view text) const;
    // Size of `text` wrapped within `constrained`: the widest line and the
    // height of the lines that fit.
    Size sizeOf(std::string_view text, Size constrained, LineBreakMode mode = LineBreakMode::WordWrap) const;

    bool operator==(const Font&) const = default;

private:
    Font(FontFace::Weight weight, double size) : m_weight(weight), m_size(size) {}
    double scale() const { return m_size / face().unitsPerEm(); }

    FontFace::Weight m_weight;
    double m_size;
};

} // namespace platform
