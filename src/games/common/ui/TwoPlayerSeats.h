#pragma once

#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/TableSeats.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Player;

// The two seats of a two-player table and who takes them: the players' entries
// in the server's order, the user's drawn on the seat at the bottom (0), the
// other player's on the seat at the top (2).
class TwoPlayerSeats {
public:
    using PlayerList = std::vector<std::shared_ptr<Player>>;
    static constexpr int32_t kEmptySeat = -1;

    struct Table {
        // The widgets of seat 0 or 2.
        std::function<TableSeats::Seat(int32_t seat)> widgetsOf;
        std::function<int32_t()> ownerId;
        // Empties seat 0 or 2 as the table does, before a player is drawn on it.
        std::function<void(int32_t seat)> empty;
    };

    TwoPlayerSeats(Table table, TableSeats::Look look) : m_table(std::move(table)), m_look(std::move(look)) { }

    const PlayerList& players() const { return m_players; }
    void setPlayers(PlayerList players) { m_players = std::move(players); }
    // The user's index in the entries, or -1.
    int32_t indexOfMe() const { return m_indexOfMe; }
    // The first entry of that id, as a two-player seat; null for none.
    std::shared_ptr<ChessPlayer> withId(int32_t userId) const;
    std::shared_ptr<ChessPlayer> mine() const;
    // The entry of the other player: the last one that is not the user's.
    std::shared_ptr<ChessPlayer> opponent() const;

    // Draws every entry on its seat, an empty one emptying the top seat, and
    // finds the user's; false when the entries do not hold him.
    bool seatEveryone();
    // Draws `player` on seat 0 or 2 (none: the seat stays empty).
    void show(int32_t seat, const std::shared_ptr<Player>& player) const;
    void clear(int32_t seat) const;
    // Draws the seated players on their seats again.
    void redraw() const;
    // A player took the entry `index`: the top seat shows him. False (logged)
    // for an index out of the entries, or the user's own.
    bool join(int32_t index, const std::shared_ptr<ChessPlayer>& player);
    // The player `userId` left: his entries become empty seats, each passed to
    // `emptied`; the user's seat is drawn again and the top seat emptied.
    void leave(int32_t userId, const std::function<void(Player&)>& emptied);

private:
    static int32_t myId();

    Table m_table;
    TableSeats::Look m_look;
    PlayerList m_players;
    int32_t m_indexOfMe = -1;
};
