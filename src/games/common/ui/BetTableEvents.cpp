/*
 * Adapts the shared card-table events to four-seat bet tables through a set of options and a few
 * overrides. Seats are made as BaiCaoPlayer records both by the options and when a join's list is
 * normalised, so the two places must name the same type. The stake and the game mode reach the
 * screen through its BetTableScreen interface.
 */
#include "games/common/ui/BetTableEvents.h"

#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/BetTableScreen.h"
#include "games/common/ui/FourSeats.h"
#include "platform/foundation/Log.h"

namespace {

CardTableEvents::Options betTableOptions()
{
    CardTableEvents::Options options;
    options.reads = CardTableEvents::kReady | CardTableEvents::kBetStakes | CardTableEvents::kBonus
        | CardTableEvents::kScore;
    options.makeSeat = &CardTableEvents::seatRecord<BaiCaoPlayer>;
    options.joinSound = CardTableEvents::JoinSound::BeforeSeating;
    options.leaveReadiness = CardTableEvents::LeaveReadiness::AfterNewOwner;
    options.dropsEmptyBonus = false;
    options.bonusNeedsName = true;
    return options;
}

} // namespace

BetTableEvents::BetTableEvents(int32_t gameId) : CardTableEvents(gameId, betTableOptions()) { }

bool BetTableEvents::isGameScreen(CardTableScreen& table) const
{
    return dynamic_cast<BetTableScreen*>(&table) != nullptr;
}

CardTableEvents::PlayerList BetTableEvents::seatsOfJoin(PlayerList players) const
{
    // The screen rotates and indexes four server seats whatever the reply listed.
    return FourSeats::normalised(std::move(players), &CardTableEvents::seatRecord<BaiCaoPlayer>);
}

bool BetTableEvents::admitsSeat(int32_t seat, Player& player) const
{
    // The finish position is cleared before the seat is tested, so a refused player has it reset
    // too.
    player.setFinishPosition(-1);
    if (FourSeats::isSeat(seat))
        return true;
    platform::Log::format("a player joining at seat %d of a four-seat table ignored", seat);
    return false;
}

void BetTableEvents::joined(CardTableScreen& table, int32_t money)
{
    // A cast to a reference throws std::bad_cast instead of giving null, so the screen must be one
    // that isGameScreen accepts.
    auto& bets = dynamic_cast<BetTableScreen&>(table);
    bets.setMoneyOnBoard(money, signedInId());
    // A fresh join starts with no game of the user's running.
    bets.setModeWithHas(false);
}

void BetTableEvents::stakeSet(CardTableScreen& table, int32_t money, int32_t who)
{
    dynamic_cast<BetTableScreen&>(table).setMoneyOnBoard(money, who);
}
