#pragma once

namespace platform {

// The platform's values, so numbers in layout files and code read the same.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

enum class LineBreakMode {
    WordWrap = 0,
    CharacterWrap = 1,
    Clip = 2,
    TruncateHead = 3,
    TruncateTail = 4,
    TruncateMiddle = 5,
};

} // namespace platform
