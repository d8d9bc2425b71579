#pragma once

#include "app/model/Player.h"
#include "games/poker/ui/PokerPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

// The entries of a Poker table and how they are drawn. allPlayers() holds the
// nine seat slots (0 to 8) and behind them the watchers, among which empty
// places may stand; playingPlayers() holds the nine slots turned so that the
// user's own slot comes first, its index being the display seat (0 to 5 drawn).
// Every index that comes from the server is checked here.
class PokerSeats {
public:
    using Entry = std::shared_ptr<PokerPlayer>;
    using Entries = std::vector<Entry>;

    static constexpr int32_t kSlots = 9;
    static constexpr int32_t kDrawnSeats = 6;

    // One entry per player of the join reply, in order; a list shorter than
    // nine is padded with empty slots.
    void setup(const std::vector<std::shared_ptr<Player>>& players);
    const Entries& allPlayers() const { return m_allPlayers; }
    const Entries& playingPlayers() const { return m_playingPlayers; }

    // Refills playingPlayers from the nine slots and turns it (resetLocalSeat).
    void refill(int32_t myId);
    // Turns playingPlayers so that the user's slot is first; without the user,
    // display seat d shows slot d (sortSeat:).
    void sortSeat(int32_t myId);

    // The first seated entry of that user; null for none (and for -1).
    Entry playing(int32_t userId) const;
    Entry atDisplaySeat(int32_t seat) const;
    bool isSeated(int32_t userId) const { return playing(userId) != nullptr; }
    bool isWatching(int32_t userId) const;

    // Someone joins at index `index` of allPlayers: a slot or a watcher's place
    // is replaced; an index past the end adds a watcher; a negative one is
    // ignored. False (logged) when the index was not one of the list.
    bool replaceAt(int32_t index, std::shared_ptr<Player> player);
    // A watcher sits on slot `seat` (0 to 8): the two entries change places.
    // False when the seat is no slot or the user watches nowhere.
    bool sit(int32_t userId, int32_t seat);
    // The user's entry leaves its slot for the first empty watcher's place; when
    // none is free, an empty entry takes the slot and the player is added
    // behind the watchers. Returns the entry (for its cards), or null.
    Entry takeOffSeat(int32_t userId);
    // A watcher leaves the table: the entry is removed.
    void removeWatcher(int32_t userId);

private:
    Entries m_allPlayers;
    Entries m_playingPlayers;
};
