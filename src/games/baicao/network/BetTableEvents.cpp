/*
 * Takes table events on the reading thread and replays them on the main thread against the current
 * table screen. A join records the open table; later events that carry a room and board are
 * dropped at once unless they match it. Most steps go through onMain, which looks the screen up
 * only when the step runs, so a screen closed in the meantime is noticed.
 */
#include "games/baicao/network/BetTableEvents.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "games/baicao/network/FourSeats.h"
#include "games/common/ui/BaiCaoPlayer.h"

namespace {

int32_t signedInId()
{
    // With nobody signed in this gives -1, which stands for no user in the comparisons below.
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

} // namespace

BetTableEvents::Screens BetTableEvents::screens() const
{
    // Both views of the screen must be there for the result to test true. The shared pointer to
    // the table also keeps the object alive while the raw bets pointer into it is used.
    auto table = GameController::cardScreen(m_game);
    return { table, dynamic_cast<BetTableScreen*>(table.get()) };
}

// --- joining and the other players ---

void BetTableEvents::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    // Recorded before the hop to the main thread, so that events read right after the join already
    // pass the open-table test, even if the screen has not been shown yet.
    m_openTable.joined(roomId, boardId);
    // The screen rotates and indexes four server seats whatever the reply listed.
    players = FourSeats::normalised(std::move(players), [] { return std::make_shared<BaiCaoPlayer>(); });
    // The lambda is mutable so that the player list can be moved out of it instead of copied.
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)]() mutable {
        joinGameSuccess(roomId, boardId, ownerId, money, std::move(players));
    });
}

void BetTableEvents::joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players)
{
    // The screen has to be shown first, because the lookup on the next line is what finds it.
    GameController::showScreen(m_game, roomId, boardId, ownerId, money, std::move(players));
    const Screens found = screens();
    if (!found)
        return;
    found.table->setDisableReady(false);
    auto me = UIController::myInfo();
    // The owner counts as ready from the outset, and the signed-in user's balance is brought into
    // line with the table's record of it.
    for (const auto& record : found.table->players()) {
        if (!record)
            continue;
        if (record->IDDB() == ownerId)
            record->setIsReady(true);
        if (me && record->IDDB() == me->IDDB())
            me->setMoney(record->money());
    }
    found.bets->setMoneyOnBoard(money, signedInId());
    found.bets->setModeWithHas(false);
    found.table->resetSeat();
}

void BetTableEvents::onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<Player> player)
{
    // A bad seat or a null player is stopped here, before the step that dereferences the player
    // and stores it by seat.
    if (!FourSeats::isSeat(seat) || !player) {
        platform::Log::format("a player joining at seat %d of a four-seat table ignored", seat);
        return;
    }
    onMain([seat, player = std::move(player)](CardTableScreen& table, BetTableScreen&) {
        player->setIsReady(false);
        table.setAtSeat(seat, player);
        table.resetSeat();
    });
}

void BetTableEvents::onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId)
{
    // The next command is read only once the seat is empty on the screen.
    const bool done = platform::dispatchToMainAndWait(
        [this, leaveId, newOwnerId] {
            const Screens found = screens();
            if (!found)
                return;
            // The player goes first, then ownership passes on, then readiness is reset, so the
            // final seat refresh shows all three changes.
            found.table->playerLeaveWithId(leaveId);
            found.table->setOwnerWithNewOwner(newOwnerId);
            found.table->resetReady();
            found.table->resetSeat();
        },
        kLeaveHandOffSeconds);
    // After a timeout the reading thread logs and carries on with the next command.
    if (!done)
        platform::Log::format("leave of user %d: the main thread did not answer in time", leaveId);
}

void BetTableEvents::onSomeOneReadyWithId(int32_t userId, bool ready)
{
    onMain([userId, ready](CardTableScreen& table, BetTableScreen&) {
        table.setReadyWithPlayerId(userId, ready);
        table.resetSeat();
    });
}

void BetTableEvents::onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money, int32_t who)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onMain([money, who](CardTableScreen&, BetTableScreen& bets) { bets.setMoneyOnBoard(money, who); });
}

void BetTableEvents::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onMain([text = std::move(text), from](CardTableScreen& table, BetTableScreen&) {
        table.onChatFromWithId(from, {}, text);
    });
}

void BetTableEvents::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    // Uses the plain hop rather than onMain, so a kick that finds no table screen ends quietly
    // without a log line.
    platform::dispatchToMain([this, kickedId] { callKick(kickedId); });
}

void BetTableEvents::callKick(int32_t kickedId)
{
    const Screens found = screens();
    if (!found)
        return;
    found.table->playerLeaveWithId(kickedId);
    // When someone else was kicked, only the seats need refreshing; the rest is for the signed-in
    // user.
    if (kickedId != signedInId()) {
        found.table->resetSeat();
        return;
    }
    // Pops the table, or back to the screen beneath it when a screen lies above
    // it; when the table is not on the stack at all nothing is popped and the
    // user still learns why.
    GameController::popTableScreen(m_game);
    // The kind is set before the dialog starts, so it is already in place when the dialog opens.
    UIController::setKinkOfDialog(DLG_KICKED);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_youAreKicked"));
}

// --- money, scores, buzz ---

void BetTableEvents::onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money,
    std::string des)
{
    if (!isOpenTable(roomId, boardId))
        return;
    // The user's own balance changes before the hop and whether or not a table screen is found, as
    // onMain would skip its step without one.
    if (whoBonus == signedInId()) {
        if (auto me = UIController::myInfo())
            me->addMoney(money);
    }
    onMain([whoBonus, money, des = std::move(des)](CardTableScreen& table, BetTableScreen&) {
        // A bonus is shown only for someone at the table. A null record or one with an empty name
        // does not count, and then the text, the flying amount and the money update are all
        // skipped.
        bool seated = false;
        for (const auto& record : table.players())
            seated = seated || (record && record->IDDB() == whoBonus && !record->name().empty());
        if (!seated)
            return;
        table.onChatFromWithId(whoBonus, {}, des);
        table.showFlyTextWirhFromId(whoBonus, money);
        table.updateMoneyForPlayer(whoBonus, money);
    });
}

void BetTableEvents::onDiemSoWithWho(int32_t who, std::string des)
{
    // This event carries no room or board, so there is nothing to test against the open table.
    onMain([who, des = std::move(des)](CardTableScreen& table, BetTableScreen&) { table.onChatFromWithId(who, {}, des); });
}

void BetTableEvents::onBuzzWithContent(std::string text)
{
    onMain([text = std::move(text)](CardTableScreen& table, BetTableScreen&) { table.onBuzzWithContent(text); });
}
