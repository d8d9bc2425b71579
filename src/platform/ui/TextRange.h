#pragma once

#include <cstddef>

namespace platform {

// A span of text counted in UTF-16 code units, as the platform's text ranges
// are: field length limits and the "should change characters in range" calls
// count this way.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t end() const { return location + length; }
    bool operator==(const TextRange&) const = default;
};

} // namespace platform
