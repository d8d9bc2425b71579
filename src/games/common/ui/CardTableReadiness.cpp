/*
 * Turns ownership, ready reports and stake changes into ready flags on the players, then has the
 * table redraw its marks or start button through the callbacks in m_table. Players, seats and
 * owner are asked for afresh at each call, not kept here. The table's own owner id must therefore
 * be current before a report, reset or stake change is handled, since those compare against it.
 */
#include "games/common/ui/CardTableReadiness.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/common/ui/SeatRotation.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ImageView.h"

#include <utility>

std::optional<std::string> CardTableReadiness::titleOf(int32_t kind)
{
    switch (kind) {
    case kStart: return Resources::getInstance().textOrEmpty("VURO_start");
    case kReady: return Resources::getInstance().textOrEmpty("VURO_ready");
    case kUnready: return Resources::getInstance().textOrEmpty("VURO_noReady");
    case kContinue: return Resources::getInstance().textOrEmpty("VURO_continuee");
    default: return std::nullopt;
    }
}

StartButton::Kind CardTableReadiness::roleOf(int32_t kind)
{
    switch (kind) {
    case kStart: return StartButton::Kind::Start;
    case kReady: return StartButton::Kind::Ready;
    case kUnready: return StartButton::Kind::Unready;
    case kContinue: return StartButton::Kind::Continue;
    default: return StartButton::Kind::GameOwn;
    }
}

CardTableReadiness::CardTableReadiness(Table table) : m_table(std::move(table)) { }

int32_t CardTableReadiness::myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNoPlayer;
}

// Without the first test, an owner id of -1 with nobody signed in would count as a match.
bool CardTableReadiness::isMeOwner() const { return myId() != kNoPlayer && myId() == m_table.ownerId(); }

void CardTableReadiness::ownerChanged(int32_t ownerId) const
{
    if (auto owner = SeatRotation::playerWithId(m_table.players(), ownerId))
        owner->setIsReady(true);
    m_table.offerForRole();
}

bool CardTableReadiness::readyReported(int32_t userId, bool ready) const
{
    // The sound comes before the seat search, so a report about someone not seated is heard too.
    PlaySound::playSoundWithSource(ready ? Resources::getInstance().com_ready : Resources::getInstance().com_no_ready);
    bool seated = false;
    for (const auto& player : m_table.players()) {
        if (player && player->IDDB() == userId) {
            player->setIsReady(ready);
            seated = true;
        }
    }
    if (!seated) {
        platform::Log::format("ready of user %d, who is not seated, marks no seat", userId);
        return false;
    }
    // The owner's main button starts the game: a ready report about the owner
    // must not turn it into a ready button he could not start with.
    const bool mine = userId != kNoPlayer && userId == myId() && !isMeOwner();
    // The button offers the opposite of the reported state: after ready it offers kUnready (2),
    // after unready kReady (1).
    if (mine)
        m_table.offer(ready ? kUnready : kReady);
    m_table.showMarks();
    return mine;
}

void CardTableReadiness::resetAll() const
{
    for (const auto& player : m_table.players()) {
        // With owner 7 and ids 7, 9 and -1 the flags become true, false and false; the kNoPlayer
        // test keeps an empty seat unready even when the owner id is -1 as well.
        if (player)
            player->setIsReady(player->IDDB() != kNoPlayer && player->IDDB() == m_table.ownerId());
    }
    m_table.showMarks();
    m_table.offerForRole();
}

void CardTableReadiness::stakeChanged() const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto player = m_table.playerAtSeat(seat);
        // The owner keeps his ready flag and mark, because a new stake asks nothing of him.
        if (!player || player->IDDB() == m_table.ownerId())
            continue;
        player->setIsReady(false);
        if (auto mark = m_table.markOf(seat))
            mark->setHidden(true);
    }
    m_table.offer(isMeOwner() ? kStart : kReady);
}
