#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextStyle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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

    // A line with where it lies in the composed text, in UTF-16 units.
    struct Span {
        std::size_t start = 0, end = 0;
        Line line;
    };
    // The text in the composed form that lines are made of, as UTF-16.
    static std::u16string composedUnits(std::string_view text);
    static std::u16string composedUnits(std::u16string_view units);

    // How many times a text was measured (lines(), width() or wrap()) on this
    // thread: what a change costs in text work is counted, not timed.
    static std::uint64_t measurements();
    // Wraps the composed text from `start`, where a line starts, as lines()
    // does with word wrap and no limit, and hands each line to `take` until it
    // answers false or the text ends. What it costs follows the lines taken.
    static void wrap(std::u16string_view composed, const Font& font, double maxWidth, std::size_t start,
        const std::function<bool(Span)>& take);
};

} // namespace platform
