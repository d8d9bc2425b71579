#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 with "=" padding and no line breaks.
class Base64 {
public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    // Nothing for text that is not whole, padded Base64.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

} // namespace platform
