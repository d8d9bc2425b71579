/*
 * Converts card ids between the two rank orders by shifting them two ranks, which is eight ids,
 * with wrap-around.
 */
#include "games/common/CardId.h"

namespace games {

int8_t CardId::mapToRealCardIdWithId(int8_t aceLowId)
{
    // Ace-low 0 becomes 44 and 7 becomes 51, while 8 becomes 0, whose picture is 100.
    const int32_t tienLenId = aceLowId >= 8 ? aceLowId - 8 : aceLowId + 44;
    return static_cast<int8_t>(pictureNumber(static_cast<int8_t>(tienLenId)));
}

int8_t CardId::aceLowIdFromPicture(int32_t picture)
{
    if (picture == 100)
        return 8;
    return static_cast<int8_t>(picture >= 44 ? picture - 44 : picture + 8);
}

int8_t CardId::mapToPhomValue(int8_t aceLowId)
{
    return aceLowIdFromPicture(mapToRealCardIdWithId(aceLowId));
}

const std::array<uint8_t, CardId::kRanks>& CardId::cardMapping()
{
    static constexpr std::array<uint8_t, kRanks> table { 11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    return table;
}

} // namespace games
