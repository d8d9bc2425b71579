#pragma once

#include <cstdint>
#include <string_view>

// A room or board number typed by the user, read as the platform reads a text's
// integer value: leading blanks skipped, an optional sign, then the leading
// digits; 0 when there are none ("abc" is 0, "12abc" is 12). A value past the
// 32-bit range is held at its end.
class EntryNumber {
public:
    static int32_t integerValue(std::string_view text);
};
