#pragma once

#include <cstdint>
#include <vector>

// How a seat's laid-down cards fall into sets on the table. The server sends a
// player's sets as one list of ids, so the sets are read back from the cards:
// in order, a set runs while the cards share a rank, or while they share a suit
// and step one rank up (or down). A card that joins no set (one sent onto a set
// laid down earlier) stands as a group of its own.
class PhomMeldGroups {
public:
    // The group of each card, counting from 0.
    static std::vector<int32_t> split(const std::vector<int8_t>& ids);
    // The groups of a hand shown whole at the end of a game: each set of three
    // or more cards a group of its own, the free cards between sets one group.
    static std::vector<int32_t> splitShown(const std::vector<int8_t>& ids);
};
