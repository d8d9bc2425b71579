#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextStyle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Breaks a text into lines as a label draws it: at the places Unicode allows a
// line break (ICU's rules), at hard line breaks, and inside a word only when the
// word alone is wider than the line. Text is put in composed form (NFC) first,
// so a Vietnamese letter typed as a base letter plus marks measures as the
// letter.
class TextLayout {
public:
    struct Line {
        std::string text; // UTF-8, trailing spaces removed; may end in "…" when truncated
        double width = 0;
    };

    // `maxWidth` <= 0: no wrapping. `maxLines` 0: no limit. When lines are cut
    // off (or a line is too wide with a truncating mode), the last kept line is
    // shortened to fit with an ellipsis.
    static std::vector<Line> lines(std::string_view text, const Font& font, double maxWidth, std::size_t maxLines = 0,
        LineBreakMode mode = LineBreakMode::WordWrap);

    static double width(std::string_view text, const Font& font);
};

} // namespace platform
