#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A game of Tiến lên played out by the table's own rules, for the gallery's
// pages: a seeded deal of four hands of thirteen, then, turn by turn, each player
// answers with the weakest combination the rules let him play on the table or
// skips, and leads a new round with the run, pair or card his lowest card
// makes. The game runs until three players have gone out; the table is then
// told it step by step as the server tells it.
class TienLenGame {
public:
    enum class Variant { Southern, Northern };
    enum class Kind { Move, Skip, Finish };
    struct Step {
        Kind kind = Kind::Move;
        int32_t who = -1;
        // The cards played (a move).
        std::vector<uint8_t> cards;
        // Who plays next (a move or a skip).
        int32_t next = -1;
        // The skip ends the round: the table is cleared for a free lead.
        bool clears = false;
        // The place a player went out in, from 0 (a finish).
        int8_t place = -1;
    };
    static constexpr int kPlayers = 4;

    // `ids` in turn order; `first` leads the first round.
    TienLenGame(Variant variant, uint32_t seed, std::array<int32_t, kPlayers> ids, int32_t first);

    const std::vector<uint8_t>& dealt(int32_t id) const { return m_dealt[indexOf(id)]; }
    const std::vector<Step>& steps() const { return m_steps; }
    int32_t first() const { return m_first; }
    // A player's hand once the first `stepCount` steps are played, weakest first.
    std::vector<uint8_t> handAfter(int32_t id, size_t stepCount) const;
    // The cards on the table after `stepCount` steps (empty on a free lead).
    std::vector<uint8_t> tableAfter(size_t stepCount) const;
    // The first step from `from` on in which `id` beats the cards on the table;
    // steps().size() when there is none.
    size_t answerAt(int32_t id, size_t from = 0) const;
    // The first step from `from` on in which `id` plays or skips with cards on
    // the table; steps().size() when there is none.
    size_t turnAt(int32_t id, size_t from = 0) const;
    // The player who is left holding cards at the end.
    int32_t last() const { return m_last; }

private:
    int indexOf(int32_t id) const;
    std::vector<uint8_t> lead(const std::vector<uint8_t>& hand) const;
    std::vector<uint8_t> answer(const std::vector<uint8_t>& hand, const std::vector<uint8_t>& table) const;
    void play();

    Variant m_variant;
    std::array<int32_t, kPlayers> m_ids;
    int32_t m_first;
    int32_t m_last = -1;
    std::array<std::vector<uint8_t>, kPlayers> m_dealt;
    std::vector<Step> m_steps;
};
