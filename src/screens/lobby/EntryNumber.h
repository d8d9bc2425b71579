#pragma once

#include <optional>
#include <string_view>

// A room or board number typed by the user: blanks around it, an optional
// sign and digits, nothing else; none when the text is not such a number or
// lies outside [low, high].
class EntryNumber {
public:
    static std::optional<int> parse(std::string_view text, int low, int high);
};
