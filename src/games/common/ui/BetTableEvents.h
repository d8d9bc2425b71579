#pragma once

#include "games/common/ui/CardTableEvents.h"

#include <cstdint>
#include <string>

class BetTableScreen;
class CardTableScreen;

// The card-table events as the bet tables (Ba cây, Xì dách) take them: four
// server seats whatever a join lists, a player's own bet as well as the table's
// stake, score texts, and a bonus of any amount, shown only at a named seat.
// Each game's logic handler adds its own game events.
class BetTableEvents : public CardTableEvents {
protected:
    explicit BetTableEvents(int32_t gameId);

private:
    bool isGameScreen(CardTableScreen& table) const override;
    PlayerList seatsOfJoin(PlayerList players) const override;
    bool admitsSeat(int32_t seat, Player& player) const override;
    void joined(CardTableScreen& table, int32_t money) override;
    void stakeSet(CardTableScreen& table, int32_t money, int32_t who) override;
};
