#pragma once

#include <cstdint>

// Where a deal round the four display seats stands: the seat that gets the next
// card and the hand position being dealt. Every pass visits seats 0 to 3; the
// passes run from `firstPass` to `lastPass`, up or down. Each table keeps its
// own cursor and restarts it at every start and reset, so a new deal never
// continues where an interrupted one stopped.
class DealCursor {
public:
    DealCursor(int32_t firstPass, int32_t lastPass) : m_firstPass(firstPass), m_lastPass(lastPass) { restart(); }

    int32_t seat() const { return m_seat; }
    int32_t pass() const { return m_pass; }

    void restart()
    {
        m_seat = 0;
        m_pass = m_firstPass;
    }

    // Moves to the next seat; false (and back at the start) once the last pass
    // is dealt.
    bool advance()
    {
        if (++m_seat < kSeats)
            return true;
        m_seat = 0;
        if (m_pass == m_lastPass) {
            restart();
            return false;
        }
        m_pass += m_lastPass > m_firstPass ? 1 : -1;
        return true;
    }

    static constexpr int32_t kSeats = 4;

private:
    int32_t m_firstPass;
    int32_t m_lastPass;
    int32_t m_seat = 0;
    int32_t m_pass = 0;
};
