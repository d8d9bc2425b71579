#pragma once

#include "games/common/ui/TableClock.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// The turn at a card table: who is on turn, the bar beside his seat and the
// clock of a timed turn, and the user's skip, asked for or sent for him when
// his time runs out at a table that does that.
class CardTurn {
public:
    static constexpr int32_t kNobody = -1;

    struct Table {
        // The seconds of a turn.
        std::function<int32_t()> interval;
        // The display seat of a seated player, else -1.
        std::function<int32_t(int32_t userId)> seatOf;
        // Where the bar runs when it names no seat.
        std::function<platform::Point()> centreWithoutSeat;
        // A tick of the clock begins; false stops the clock without a tick.
        std::function<bool()> beginTick;
        // The timed turn has just run out: the game's part.
        std::function<void()> ranOut;
        // Whether the user's skip goes out when his time runs out, and sends it.
        std::function<bool()> skipsWhenTimeRunsOut;
        std::function<void()> sendSkip;
        // The bar's own frame at a display seat, where the table ties it to the
        // seat; none: the bar keeps its size at the table's spot beside the seat.
        std::function<std::optional<platform::Rect>(int32_t seat)> barFrame;
    };

    explicit CardTurn(Table table);

    // Read by the reading thread as well.
    int32_t current() const { return m_current.load(); }
    void setCurrent(int32_t userId) { m_current.store(userId); }
    // Whether the turn is the signed-in user's.
    bool isMine() const;
    TableClock& clock() { return m_clock; }
    const TableClock& clock() const { return m_clock; }

    // When a new turn's clock ticks first: on the main loop's next pass, or
    // before begin() returns (a skip's turn).
    enum class FirstTick { Queued, Now };
    // A turn begins: the clock and the bar run for the table's interval (a turn
    // of no seconds is over at the clock's first tick).
    void begin(int32_t userId, FirstTick firstTick = FirstTick::Queued);
    // The same for the clock alone: the bar is left as it stands.
    void beginClock(int32_t userId, FirstTick firstTick = FirstTick::Queued);
    // A timed stretch that is nobody's turn: the bar runs in the middle and
    // the clock as for a turn; who is on turn stays as it was.
    void beginWithoutSeat();
    // The bar runs beside display seat `seat` (any other: the middle).
    void runBarAt(int32_t seat);
    // The running bar moves to the seat of the player on turn.
    void centreBar();
    // Asks the user whether to skip; the dialog handler acts on OK.
    static void askSkip();
    // A skip question still open when the user's turn is over asks about nothing.
    static void closeSkipQuestion();

private:
    static int32_t myId();
    // Where the bar stands at display seat `seat`: its frame when the table
    // gives one (the bar takes it), else its centre.
    platform::Point barCentreAt(int32_t seat);
    void ranOut(bool timed);

    Table m_table;
    std::atomic<int32_t> m_current { kNobody };
    TableClock m_clock;
};
