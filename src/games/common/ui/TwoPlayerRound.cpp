/*
 * Keeps the turn's state in atomics and drives a turn clock, which reaches the ring and the time
 * display through the table's callbacks. A game goes through begin, run, a pass for each change of
 * turn, and end.
 */
#include "games/common/ui/TwoPlayerRound.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "games/common/ui/ChessPlayer.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <climits>
#include <utility>

TwoPlayerRound::TwoPlayerRound(Table table)
    : m_table(std::move(table))
    , m_clock({ [this](int32_t seat) { return m_table.ringOf(seat); }, [this] { return isRunning(); },
          [this](const std::string& time) { m_table.showTime(time); } })
{
}

int32_t TwoPlayerRound::myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

bool TwoPlayerRound::begin(int32_t firstMoverId, int32_t seconds)
{
    m_running.store(true);
    setTurn(firstMoverId);
    // Stored before ringAt below, which reads interval() for the length of the ring's run.
    setInterval(seconds);
    m_clock.setSecondsLeft(seconds);
    m_firstSeat = seatOf(firstMoverId);
    ringAt(m_firstSeat);
    return m_firstSeat == 0;
}

void TwoPlayerRound::run()
{
    ringAt(m_firstSeat);
    showQuotaLabels(true);
    showQuotas();
    m_clock.tick();
}

void TwoPlayerRound::pass(int32_t nextMoverId)
{
    m_clock.setSecondsLeft(interval());
    setTurn(nextMoverId);
    showQuotas();
    ringAt(seatOf(nextMoverId));
}

void TwoPlayerRound::end()
{
    // Cleared before the clock stops, so that its isRunning callback already answers false while
    // it is being stopped.
    m_running.store(false);
    setTurn(kNobody);
    setInterval(0);
    m_clock.stop();
    showQuotaLabels(false);
    m_clock.stopRings();
}

void TwoPlayerRound::showQuotas() const
{
    const int32_t me = myId();
    for (const auto& entry : m_table.players()) {
        auto player = std::dynamic_pointer_cast<ChessPlayer>(entry);
        if (!player)
            continue;
        // Clamped before the cast, as a quota may not fit 32 bits: 3,000,000,000 ms becomes
        // 2,147,483,647, and a negative one becomes 0.
        if (auto label = m_table.quotaLabelOf(player->IDDB() == me ? 0 : 2))
            label->setText(Util::convertIntToQuotaTime(static_cast<int32_t>(
                std::clamp<int64_t>(m_table.quotaMilliseconds(player->quotaTime()), 0, INT32_MAX))));
    }
}

void TwoPlayerRound::showQuotaLabels(bool shown) const
{
    for (int32_t seat : { 0, 2 }) {
        if (auto label = m_table.quotaLabelOf(seat))
            label->setHidden(!shown);
    }
}
