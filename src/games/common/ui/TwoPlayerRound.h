#pragma once

#include "games/common/ui/TwoPlayerTurnClock.h"
#include "platform/ui/ContentMode.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Player;

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The game that runs at a two-player table, from its start to its end: whether
// one runs, who moves, the seconds of a turn, and the time of each player: the
// quota under his seat, the ring round the avatar of the player on turn and the
// seconds left of the turn, which the table shows in its start button. Seat 0
// is the user's, seat 2 the opponent's.
class TwoPlayerRound {
public:
    static constexpr int32_t kNobody = -1;
    static constexpr double kTickSeconds = TwoPlayerTurnClock::kTickSeconds;
    using PlayerList = std::vector<std::shared_ptr<Player>>;

    struct Table {
        std::function<const PlayerList&()> players;
        // The ring round seat 0 or 2, and the label of its quota.
        std::function<std::shared_ptr<platform::ImageView>(int32_t seat)> ringOf;
        std::function<std::shared_ptr<platform::Label>(int32_t seat)> quotaLabelOf;
        // The milliseconds of a quota as the game's events carry it.
        std::function<int64_t(int32_t quota)> quotaMilliseconds;
        // Shows the seconds left of the turn, "mm:ss".
        std::function<void(const std::string&)> showTime;
    };

    explicit TwoPlayerRound(Table table);

    // Read by the reading thread as well.
    bool isRunning() const { return m_running.load(); }
    void setRunning(bool running) { m_running.store(running); }
    int32_t turn() const { return m_turn.load(); }
    void setTurn(int32_t userId) { m_turn.store(userId); }
    int32_t interval() const { return m_interval.load(); }
    void setInterval(int32_t seconds) { m_interval.store(seconds); }
    int64_t secondsLeft() const { return m_clock.secondsLeft(); }

    // A game starts, `firstMoverId` to move, each turn `seconds` long; the ring
    // runs round his seat. True when that is the user.
    bool begin(int32_t firstMoverId, int32_t seconds);
    // The table set up for the game: the ring again, the quotas shown under
    // the seats, the clock ticking.
    void run();
    // A move was made and `nextMoverId` is to move, with a whole turn's time.
    void pass(int32_t nextMoverId);
    // The game ended: no turn, no time, no quotas, no rings.
    void end();

    // The quotas under the seats, as the players' entries hold them, and the
    // labels that show them.
    void showQuotas() const;
    void showQuotaLabels(bool shown) const;
    // The ring runs round seat 0 or 2 for a turn; any other seat: no ring.
    void ringAt(int32_t seat) { m_clock.ringAt(seat, interval()); }
    void setRingContentMode(platform::ContentMode mode) { m_clock.setRingContentMode(mode); }
    void tick() { m_clock.tick(); }

private:
    static int32_t myId();
    int32_t seatOf(int32_t userId) const { return userId == myId() ? 0 : 2; }

    Table m_table;
    std::atomic<bool> m_running { false };
    std::atomic<int32_t> m_turn { kNobody };
    std::atomic<int32_t> m_interval { 0 };
    // The seat of the player who moves first in the game that runs.
    int32_t m_firstSeat = 2;
    TwoPlayerTurnClock m_clock;
};
