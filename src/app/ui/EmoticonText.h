#pragma once

#include "app/Resources.h"

#include <string>
#include <string_view>
#include <vector>

// How a chat, mail or status text splits into words and emoticon pictures, and
// how many emoticon codes it holds. The codes are tried in the table's order, so
// a longer code listed before a shorter one inside it wins.
class EmoticonText {
public:
    struct Piece {
        enum class Kind { Word, Picture };
        Kind kind = Kind::Word;
        // The word itself, or the picture's name.
        std::string text;

        bool operator==(const Piece&) const = default;
    };

    // Words and pictures left to right. The first code of the table that occurs in
    // the text splits it at its first occurrence; the parts before and after split
    // the same way. Empty words are left out.
    static std::vector<Piece> split(std::string_view text, const Resources::EmotionTable& table);

    // For each code in table order, removes its first occurrence while there is
    // one and counts it. Removing one can join its neighbours into a new one,
    // which counts too.
    static int count(std::string_view text, const Resources::EmotionTable& table);
};
