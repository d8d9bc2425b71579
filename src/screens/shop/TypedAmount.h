#pragma once

#include <cstdint>
#include <string_view>

// An amount typed by the user, read as the platform reads a text's integer value:
// leading blanks, an optional sign, then the digits up to the first other
// character; 0 when the text does not start with a number; beyond the 32-bit
// range it saturates.
class TypedAmount {
public:
    static int32_t intValue(std::string_view text);
};
