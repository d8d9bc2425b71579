#pragma once

#include "games/common/ui/TableGifts.h"
#include "platform/ui/Point.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Player;

namespace platform {
class Button;
class Control;
class View;
} // namespace platform

// The gifts beside the two players of a two-player table: a stack a player,
// the user's by his seat at the bottom, the opponent's at the top; a new gift
// flies in from the giver's side; a tap on one tells who gave it.
class TwoPlayerGifts {
public:
    static constexpr size_t kPerPlayer = TableGifts<const Player*>::kPerPlayer;
    using PlayerList = std::vector<std::shared_ptr<Player>>;

    struct Table {
        // The view the gifts lie on.
        std::function<platform::View&()> view;
        std::function<const PlayerList&()> players;
        // The seated player of that id; null for none.
        std::function<std::shared_ptr<Player>(int32_t userId)> playerWithId;
        // The centre of a player's `slot`-th gift (from 1), the user's or the
        // opponent's, and where a new gift starts from.
        std::function<platform::Point(bool mine, double slot)> slot;
        std::function<platform::Point(bool fromMe)> start;
    };

    explicit TwoPlayerGifts(Table table);

    // Where the gifts stand on the Cờ tướng table, which the others share but
    // the falling-block table.
    static platform::Point slotBesideSeat(bool mine, double slot);
    static platform::Point startBesideSeat(bool fromMe);

    // The gift `itemId` from `fromUserId` to `toUserId`, onto the receiver's stack.
    void show(int32_t itemId, int32_t fromUserId, int32_t toUserId);
    // A player's gifts go, from the table and his record.
    void erase(Player& player);
    std::vector<std::shared_ptr<platform::Button>> stackOf(int32_t userId) const;

private:
    static constexpr int32_t kEmptySeat = -1;
    static int32_t myId();

    void lay(const Player& player);
    void tellGiver(const platform::Control& gift) const;

    Table m_table;
    TableGifts<const Player*> m_stacks;
};
