#pragma once

#include <cstddef>
#include <string>

// Lengths of typed texts in characters (code points), as the limits of the
// chat and nick fields count them.
class TextLength {
public:
    static std::size_t characters(const std::string& text);
    // The first `count` characters of `text`, never a part of one.
    static std::string firstCharacters(const std::string& text, std::size_t count);
};
