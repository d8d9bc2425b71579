/*
 * Turns the grouped hand into the set-list bytes in one pass and fills in the count last.
 */
#include "games/phomMoi/rules/PhomSetList.h"

namespace games {

std::vector<uint8_t> PhomSetList::write(const Cards& hand)
{
    std::vector<uint8_t> list { 0 };
    uint8_t count = 0;
    size_t i = 0;
    while (i < hand.size()) {
        const int32_t number = hand[i]->phom();
        // Ids 8, 12, 16 under one number give 1, 8, 12, 16, 255; a hand without sets gives 0.
        const bool startsSet = number != 0 && i + 2 < hand.size() && hand[i + 1]->phom() == number
            && hand[i + 2]->phom() == number;
        if (!startsSet) {
            ++i;
            continue;
        }
        for (size_t k = i; k < i + 3; ++k)
            list.push_back(static_cast<uint8_t>(hand[k]->cardID()));
        list.push_back(kEndOfSet);
        ++count;
        i += 3;
    }
    list[0] = count;
    return list;
}

} // namespace games
