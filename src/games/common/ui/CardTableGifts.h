#pragma once

#include "games/common/ui/TableGifts.h"
#include "platform/ui/Point.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Player;

namespace platform {
class Button;
class Control;
class View;
} // namespace platform

// The gifts beside the players of a card table: a stack a player, laid beside
// his display seat; a new gift flies in from the giver's seat (the receiver's,
// for a giver not seated); a tap on one tells who gave it.
class CardTableGifts {
public:
    static constexpr size_t kPerPlayer = TableGifts<int32_t>::kPerPlayer;
    using PlayerList = std::vector<std::shared_ptr<Player>>;

    struct Table {
        // The view the gifts lie on.
        std::function<platform::View&()> view;
        std::function<std::shared_ptr<Player>(int32_t userId)> playerWithId;
        // The display seat of a seated player, else -1.
        std::function<int32_t(int32_t userId)> seatOf;
        std::function<std::string(int32_t userId)> nameOf;
        // The centre of the k-th gift (from 1, oldest first) beside a display seat.
        std::function<platform::Point(int32_t seat, int k)> slot;
    };

    explicit CardTableGifts(Table table);

    // The gift `itemId` from `fromUserId` to `toUserId`, onto the receiver's stack.
    void show(int32_t itemId, int32_t fromUserId, int32_t toUserId);
    // Lays the stacks of the players again, beside the seats they now take.
    void layAgain(const PlayerList& players);
    // A player who left: his gifts go, from the table and his record.
    void forget(Player& player);
    // The table goes out of sight: every gift goes, from the table and the records.
    void clear(const PlayerList& players);
    std::vector<std::shared_ptr<platform::Button>> stackOf(int32_t userId) const { return m_stacks.stackOf(userId); }

private:
    static constexpr int32_t kEmptySeat = -1;

    void lay(const Player& player);
    void tellGiver(const platform::Control& gift) const;

    Table m_table;
    TableGifts<int32_t> m_stacks;
};
