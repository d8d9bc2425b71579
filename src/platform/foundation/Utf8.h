#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Checks of text that arrives as bytes (the wire, web answers).
class Utf8 {
public:
    // Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool isValid(const std::uint8_t* bytes, std::size_t size);
};

} // namespace platform
