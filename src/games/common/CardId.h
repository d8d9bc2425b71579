#pragma once

#include <array>
#include <cstdint>

namespace games {

// A card travels as one byte: 4 × rank + suit, 255 (read as -1) for a hidden or
// absent card. Two numbering orders share that layout: the Tiến lên order (rank 0
// is the 3, rank 12 the 2) and the ace-low order of Phỏm, Ba cây, Xì dách and
// Poker (rank 0 is the ace, rank 12 the king). The suit is the same in both.
class CardId {
public:
    static constexpr int8_t kHidden = -1;
    static constexpr int32_t kRanks = 13;

    // Signed division truncating towards zero, as the card views compute them:
    // a hidden card has suit -1 and rank 0.
    static int32_t suit(int8_t id) { return id % 4; }
    static int32_t rank(int8_t id) { return id / 4; }
    // Suits 0 and 1 are colour 0 (black), suits 2 and 3 colour 1 (red).
    static int32_t color(int8_t id) { return suit(id) > 1 ? 1 : 0; }

    // The face pictures are numbered by Tiến lên id, the 3 of spades (id 0) as 100.
    static int32_t pictureNumber(int8_t tienLenId) { return tienLenId == 0 ? 100 : tienLenId; }

    // Ace-low id to picture number: the ace and the 2 move to the top ranks,
    // every other rank moves down by two. The comparison is signed, so -1 gives 43.
    static int8_t mapToRealCardIdWithId(int8_t aceLowId);
    // Picture number back to the ace-low id.
    static int8_t aceLowIdFromPicture(int32_t picture);
    // Round trip through the picture number: every id 0..51 comes back unchanged,
    // -1 gives 51.
    static int8_t mapToPhomValue(int8_t aceLowId);

    // Tiến lên rank of each ace-low rank: the table a card view made for the
    // ace-low games carries.
    static const std::array<uint8_t, kRanks>& cardMapping();
};

} // namespace games
