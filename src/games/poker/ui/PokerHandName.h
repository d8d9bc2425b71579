#pragma once

#include <string>

// The name of a winning hand as the table shows it: the server names hands in
// English capitals ("FOUR OF A KIND", and "FLUS" for a flush); players read
// them in their own language, by the names the game's players use. A name the
// table does not know is shown as the server sent it.
class PokerHandName {
public:
    static std::string shown(const std::string& serverName);
};
