#pragma once

#include <string>
#include <string_view>

namespace platform {

// Unicode case mapping (ICU) for UTF-8 texts, right for every Vietnamese letter
// with its marks ("đường" <-> "ĐƯỜNG"). Titles are upper-cased and compared
// with this one function on both sides, so the comparison always agrees.
class TextCase {
public:
    static std::string uppercase(std::string_view text);
    static std::string lowercase(std::string_view text);
};

} // namespace platform
