#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text wrapped into lines at a width, kept from one edit to the next: an
// edit wraps again only from the line before the one it touches, until the
// new lines meet the old ones, so typing into a long text costs what the
// changed lines cost rather than what the whole text costs.
class WrappedText {
public:
    // The lines of `text` in `font` at `width` (<= 0: no wrapping), made
    // again where they differ from the last call's.
    const std::vector<TextLayout::Line>& wrap(std::string_view text, const Font& font, double width);
    // The same for a text given as UTF-16 units (an editor's), which need
    // not go through UTF-8 first.
    const std::vector<TextLayout::Line>& wrap(std::u16string_view units, const Font& font, double width);
    const std::vector<TextLayout::Line>& lines() const { return m_lines; }
    // How many lines the last call made afresh.
    std::size_t linesMade() const { return m_linesMade; }

private:
    const std::vector<TextLayout::Line>& wrapComposed(std::u16string units, const Font& font, double width);
    void wrapWhole();

    std::u16string m_units; // the text in composed form
    Font m_font;
    double m_width = 0;
    bool m_wrapped = false;
    std::vector<TextLayout::Line> m_lines;
    std::vector<std::size_t> m_starts; // where each line starts in m_units
    std::size_t m_linesMade = 0;
};

} // namespace platform
