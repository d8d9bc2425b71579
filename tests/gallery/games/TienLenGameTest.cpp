/*
 * Plays eight seeded games and replays their steps on separate copies of the hands, the table and
 * the turn. Each step is judged against those copies and the card rules themselves, not through
 * the game's own replay queries, so a mistake in the recorded steps cannot hide behind them.
 */
#include "gallery/games/TienLenGame.h"

#include "games/tienlen/rules/CardUtils.h"
#include "games/tienlenMB/rules/CardMBUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

using Ids = std::vector<uint8_t>;
using Variant = TienLenGame::Variant;

// The seats in turn order. Each game's first player must be one of these ids, or the constructor
// throws.
constexpr std::array<int32_t, TienLenGame::kPlayers> kIds { 7, 42, 11, 9 };

// Whether `cards` may be played on `table` by the variant's rules (an empty
// table takes any combination).
bool playable(Variant variant, Ids cards, Ids table)
{
    const bool south = variant == Variant::Southern;
    // Both lists are by-value copies, so sorting them leaves the recorded step and the replayed
    // table untouched.
    south ? games::CardUtils::sort(cards) : games::CardMBUtils::sort(cards);
    const int8_t type = south ? games::CardUtils::getType(cards) : games::CardMBUtils::getType(cards);
    if (type < 0)
        return false;
    if (table.empty())
        return true;
    south ? games::CardUtils::sort(table) : games::CardMBUtils::sort(table);
    const int8_t tableType = south ? games::CardUtils::getType(table) : games::CardMBUtils::getType(table);
    return south ? games::CardUtils::available(cards, type, table, tableType)
                 : games::CardMBUtils::available(cards, type, table, tableType);
}

// The games the gallery's pages show, played over again: every card dealt
// once, every play a combination the rules let beat the table, the turn
// passing to the player named next, and the places given once each with the
// last player holding the cards left.
TEST(TienLenGameTest, EveryGameOfThePagesIsPlayedByTheTablesRules)
{
    struct Game {
        Variant variant;
        uint32_t seed;
        int32_t first;
    };
    const Game games[] = { { Variant::Southern, 8, 11 }, { Variant::Southern, 20, 42 }, { Variant::Southern, 23, 11 },
        { Variant::Southern, 27, 11 }, { Variant::Southern, 30, 11 }, { Variant::Southern, 42, 11 },
        { Variant::Northern, 3, 11 }, { Variant::Northern, 5, 11 } };
    for (const auto& [variant, seed, first] : games) {
        // Names the variant and seed in any failure, as all the games share one test body.
        SCOPED_TRACE(testing::Message() << (variant == Variant::Southern ? "southern " : "northern ") << seed);
        const TienLenGame game(variant, seed, kIds, first);
        std::set<uint8_t> dealt;
        std::map<int32_t, Ids> hands;
        for (int32_t id : kIds) {
            hands[id] = game.dealt(id);
            EXPECT_EQ(hands[id].size(), 13u);
            dealt.insert(hands[id].begin(), hands[id].end());
        }
        // The set drops duplicates, so four hands of 13 reach 52 only if no card was dealt twice.
        EXPECT_EQ(dealt.size(), 52u);

        Ids table;
        int32_t turn = game.first();
        std::set<int8_t> places;
        for (const auto& step : game.steps()) {
            if (step.kind == TienLenGame::Kind::Finish) {
                // The insert reports false when a place has already been given.
                EXPECT_TRUE(places.insert(step.place).second);
                // The emptying move comes before its finish, so only the last player may still
                // hold cards here. The turn is left alone, because that move has already named who
                // plays next.
                EXPECT_EQ(hands[step.who].empty(), step.who != game.last());
                continue;
            }
            EXPECT_EQ(step.who, turn);
            if (step.kind == TienLenGame::Kind::Move) {
                EXPECT_TRUE(playable(variant, step.cards, table));
                for (uint8_t card : step.cards) {
                    auto& hand = hands[step.who];
                    const auto held = std::find(hand.begin(), hand.end(), card);
                    // Must be an ASSERT: going on would erase at end(), which is undefined.
                    ASSERT_NE(held, hand.end()) << int(card) << " is not in the hand of " << step.who;
                    hand.erase(held);
                }
                table = step.cards;
            } else {
                EXPECT_FALSE(table.empty()) << "a skip on a free lead";
                if (step.clears)
                    table.clear();
            }
            turn = step.next;
        }
        // Together with the insert check, this shows that each place was given exactly once.
        EXPECT_EQ(places, (std::set<int8_t> { 0, 1, 2, 3 }));
        EXPECT_FALSE(hands[game.last()].empty());
    }
}

} // namespace
