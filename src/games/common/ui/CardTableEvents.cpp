/*
 * Carries table messages from the reading thread to the table screen. onSharedTableMessage decodes
 * a command and calls the matching handler, which filters the event where it stands and queues the
 * screen work for the main thread. Each queued step looks the screen up again, because the user
 * may have left the table by the time it runs. m_openTable is updated before the join is queued,
 * so the messages that follow are tested against the new table even while its screen is not up
 * yet. A leave is the one event that makes the reading thread wait.
 */
#include "games/common/ui/CardTableEvents.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "lobby/LobbyCommand.h"
#include "lobby/SharedTableReader.h"
#include "transport/Message.h"

namespace {

// One player's bet at the bet tables, the money or the user first.
constexpr int16_t SC_STAKE_MONEY_FIRST = 24;
constexpr int16_t SC_STAKE_USER_FIRST = 80;

} // namespace

// With nobody signed in this gives -1, so a kick or bonus for any other id is handled as someone
// else's.
int32_t CardTableEvents::signedInId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

// Null means either that no card screen of this game id exists or that the one found is of another
// kind; callers treat both as the table being gone.
std::shared_ptr<CardTableScreen> CardTableEvents::gameTable() const
{
    auto table = GameController::cardScreenOfGameId(m_gameId);
    return table && isGameScreen(*table) ? table : nullptr;
}

// A game that sets no factory gets plain Player records.
std::shared_ptr<Player> CardTableEvents::makeSeat() const
{
    return m_options.makeSeat ? m_options.makeSeat() : std::make_shared<Player>();
}

// --- joining and the other players ---

void CardTableEvents::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    // Recorded here and not in the queued step: a chat read right after the join already passes
    // isOpenTable, and its own step is queued behind the join's.
    m_openTable.joined(roomId, boardId);
    // The hook runs before the hop to the main thread, so an override may rearrange the records
    // but must not touch the screen.
    players = seatsOfJoin(std::move(players));
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)]() mutable {
        joinGameSuccess(roomId, boardId, ownerId, money, std::move(players));
    });
}

void CardTableEvents::joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players)
{
    // The screen has to be shown first, since gameTable can only find it afterwards. If no screen
    // of this game's kind results, the remaining steps are skipped.
    GameController::showScreen(m_gameId, roomId, boardId, ownerId, money, std::move(players));
    auto table = gameTable();
    if (!table)
        return;
    if (m_options.takesSeatsAtJoin) {
        table->setDisableReady(false);
        auto me = UIController::myInfo();
        // The owner's record is set ready whatever the reply said, and the user's own record
        // passes its money to myInfo, so that both hold the same amount.
        for (const auto& record : table->players()) {
            if (!record)
                continue;
            if (record->IDDB() == ownerId)
                record->setIsReady(true);
            if (me && record->IDDB() == me->IDDB())
                me->setMoney(record->money());
        }
    }
    // The hook comes before resetSeat, so whatever it changes on the seats is included in that
    // layout.
    joined(*table, money);
    table->resetSeat();
}

void CardTableEvents::onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<Player> player)
{
    // A null record or a refused seat is dropped on the reading thread, so nothing is queued and
    // no join sound plays.
    if (!player || !admitsSeat(seat, *player))
        return;
    onTable([this, seat, player = std::move(player)](CardTableScreen& table) {
        const auto playJoinSound = [] { PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board); };
        if (m_options.joinSound == JoinSound::BeforeSeating)
            playJoinSound();
        someoneJoins(table);
        // A newcomer starts as not ready, even if his record says otherwise; this is done before
        // he is seated so that the table receives the corrected record.
        player->setIsReady(false);
        table.setAtSeat(seat, player);
        if (m_options.reseatsAfterJoin)
            table.resetSeat();
        if (m_options.joinSound == JoinSound::AfterSeating)
            playJoinSound();
    });
}

void CardTableEvents::onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId)
{
    // The next command is read only once the seat is empty on the screen; the
    // wait ends early only when the connection closes or the main loop stops.
    const bool done = platform::dispatchToMainAndWait(
        [this, leaveId, newOwnerId] {
            auto table = gameTable();
            if (!table)
                return;
            removeLeaver(*table, leaveId);
            // At most one of the two tests below matches. With Kept neither does, and this step
            // makes no reset of its own.
            const auto readiness = m_options.leaveReadiness;
            if (readiness == LeaveReadiness::BeforeNewOwner)
                table->resetReady();
            table->setOwnerWithNewOwner(newOwnerId);
            if (readiness == LeaveReadiness::AfterNewOwner)
                table->resetReady();
            table->resetSeat();
        });
    if (!done)
        platform::Log::format("leave of user %d not shown: the connection closed first", leaveId);
}

// There are no room and board ids to test here, so the change goes to whichever screen of this
// game is up when the step runs.
void CardTableEvents::onSomeOneReadyWithId(int32_t userId, bool ready)
{
    onTable([userId, ready](CardTableScreen& table) {
        table.setReadyWithPlayerId(userId, ready);
        table.resetSeat();
    });
}

void CardTableEvents::onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money, int32_t who)
{
    if (!isOpenTable(roomId, boardId))
        return;
    // The value of who is passed on untouched, so an override of stakeSet tells a table's stake
    // (-1) from a player's bet by it.
    onTable([this, money, who](CardTableScreen& table) { stakeSet(table, money, who); });
}

void CardTableEvents::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onTable([text = std::move(text), from](CardTableScreen& table) { table.onChatFromWithId(from, {}, text); });
}

void CardTableEvents::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    // Queued directly and not through onTable, which would drop the step when no screen is found,
    // and with it the dialog the user must still see.
    platform::dispatchToMain([this, kickedId] { callKick(kickedId); });
}

void CardTableEvents::callKick(int32_t kickedId)
{
    // No table once the user has left it: the kick still tells the user.
    auto table = gameTable();
    // Someone else's kick only empties his seat and lays the seats out again; no owner is set and
    // readiness is not reset, unlike in a leave.
    if (kickedId != signedInId()) {
        if (table) {
            table->playerLeaveWithId(kickedId);
            table->resetSeat();
        }
        return;
    }
    if (table)
        table->playerLeaveWithId(kickedId);
    // Pops the table, or back to the screen beneath it when a screen lies above
    // it; when the table is not on the stack at all nothing is popped and the
    // user still learns why.
    GameController::popTableScreen(m_gameId);
    UIController::setKinkOfDialog(DLG_KICKED);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_youAreKicked"));
    // The shared pointer taken before the pop keeps the screen alive, so the hook can still use it
    // after it has left the stack.
    if (table)
        kickedOut(*table);
}

// --- money, scores, refused moves, buzz ---

void CardTableEvents::onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money,
    std::string des)
{
    // This test comes first, so a dropped bonus of 0 shows no text either; with the option off,
    // its text still reaches the table.
    if (money == 0 && m_options.dropsEmptyBonus)
        return;
    if (!isOpenTable(roomId, boardId))
        return;
    // The user's own balance is credited before the hop, so it changes even when the table screen
    // is gone or the seat test below fails.
    if (whoBonus == signedInId()) {
        if (auto me = UIController::myInfo())
            me->addMoney(money);
    }
    const bool needsName = m_options.bonusNeedsName;
    onTable([whoBonus, money, needsName, des = std::move(des)](CardTableScreen& table) {
        bool seated = false;
        // With needsName set, a record that matches the id but has an empty name does not count as
        // seated, and the text, the flying amount and the seat's money are all skipped.
        for (const auto& record : table.players())
            seated = seated || (record && record->IDDB() == whoBonus && !(needsName && record->name().empty()));
        if (!seated)
            return;
        table.onChatFromWithId(whoBonus, {}, des);
        table.showFlyTextWirhFromId(whoBonus, money);
        table.updateMoneyForPlayer(whoBonus, money);
    });
}

void CardTableEvents::onDiemSoWithWho(int32_t who, std::string des)
{
    onTable([who, des = std::move(des)](CardTableScreen& table) { table.onChatFromWithId(who, {}, des); });
}

void CardTableEvents::onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onTable([this, info = std::move(info)](CardTableScreen& table) { moveRefused(table, info); });
}

void CardTableEvents::onBuzzWithContent(std::string text)
{
    onTable([text = std::move(text)](CardTableScreen& table) { table.onBuzzWithContent(text); });
}

// --- reading ---

void CardTableEvents::logRead(int16_t command) const
{
    // The search does not stop at the first match: an id listed twice prints both lines, and one
    // not listed prints nothing.
    for (const auto& [id, line] : m_options.logLines) {
        if (id == command)
            platform::Log::print(line);
    }
}

// True means the command was consumed here. Each case logs before it reads, so a message cut short
// still leaves its line in the log before the exception passes to the caller.
bool CardTableEvents::onSharedTableMessage(transport::Message& message)
{
    using R = SharedTableReader;
    const int16_t command = message.commandId();
    // Handed to the reader so that the seats it builds are records of this game's kind, not plain
    // players.
    const auto seat = [this] { return makeSeat(); };
    switch (command) {
    case LobbyCommand::SC_JOINBOARD_SUCCESS: {
        logRead(command);
        auto join = R::readJoinBoard(message, seat);
        // The hook hears of the join before the table is recorded as open and before anything is
        // queued for the screen.
        joinRead(join.seatsMe);
        onJoinGameSuccessWithRoomId(join.table.roomId, join.table.boardId, join.ownerId, join.stake,
            std::move(join.seats));
        return true;
    }
    case LobbyCommand::SC_CHAT_FROM_BOARD: {
        logRead(command);
        auto chat = R::readChatFromBoard(message);
        onChatFromBoardWithRoomId(chat.table.roomId, chat.table.boardId, std::move(chat.text), chat.senderId);
        return true;
    }
    case LobbyCommand::SC_KICK: {
        logRead(command);
        const auto kick = R::readTablePlayer(message);
        onKickedWithRoomId(kick.table.roomId, kick.table.boardId, kick.userId);
        return true;
    }
    case LobbyCommand::SC_SOMEONE_JOINBOARD: {
        logRead(command);
        auto join = R::readSomeoneJoin(message, seat, true);
        onSomeOneJoinBoardWithSeat(join.seat, std::move(join.player));
        return true;
    }
    case LobbyCommand::SC_SOMEONE_LEAVEBOARD: {
        logRead(command);
        const auto leave = R::readSomeoneLeave(message);
        onSomeOneLeaveBoardWithIdLeave(leave.leftId, leave.newOwnerId);
        return true;
    }
    case LobbyCommand::SC_BUZZ:
        logRead(command);
        onBuzzWithContent(R::readBuzz(message));
        return true;
    default: return onOptionalTableMessage(message);
    }
}

// The shared commands a game reads only where its options say so.
bool CardTableEvents::onOptionalTableMessage(transport::Message& message)
{
    using R = SharedTableReader;
    // A command counts only together with its option bit. With reads = kReady | kBonus = 9, a
    // set-money command tests 9 & 2 = 0, falls through to false and stays unread for the game's
    // own handler.
    const int16_t command = message.commandId();
    if (command == LobbyCommand::SC_SOMEONE_READY && reads(kReady)) {
        logRead(command);
        const auto ready = R::readSomeoneReady(message);
        readyRead(ready.userId);
        onSomeOneReadyWithId(ready.userId, ready.ready);
        return true;
    }
    if (command == LobbyCommand::SC_SET_MONEY && reads(kSetMoney)) {
        logRead(command);
        const auto stake = R::readSetMoney(message);
        // The player is left out, so who takes its default of -1, marking the stake as the
        // table's.
        onOwnerSetMoneyWithRoomeId(stake.table.roomId, stake.table.boardId, stake.money);
        return true;
    }
    if ((command == SC_STAKE_MONEY_FIRST || command == SC_STAKE_USER_FIRST) && reads(kBetStakes)) {
        // Both commands carry a bet with the same fields in a different order, so the command
        // picks the reader and the rest of the path is shared.
        const bool moneyFirst = command == SC_STAKE_MONEY_FIRST;
        const auto stake = moneyFirst ? R::readStakeMoneyFirst(message) : R::readStakeUserFirst(message);
        platform::Log::format(moneyFirst ? "SC_OPPONENT_WANT_DRAW %d" : "SC_TETRIS_COMMAND %d", stake.money);
        onOwnerSetMoneyWithRoomeId(stake.table.roomId, stake.table.boardId, stake.money, stake.userId);
        return true;
    }
    if (command == LobbyCommand::SC_BONUS_MONEY && reads(kBonus)) {
        logRead(command);
        auto bonus = R::readBonusMoney(message);
        // The hook must run before the hand-on below, which moves the text out of bonus.
        bonusRead(bonus.userId, bonus.money, bonus.text);
        onBonusMoneyWithRommId(bonus.table.roomId, bonus.table.boardId, bonus.userId, bonus.money,
            std::move(bonus.text));
        return true;
    }
    if (command == LobbyCommand::SC_SCORE && reads(kScore)) {
        logRead(command);
        auto score = R::readScore(message);
        onDiemSoWithWho(score.userId, std::move(score.text));
        return true;
    }
    if (command == LobbyCommand::SC_MOVE_ERROR && reads(kMoveError)) {
        logRead(command);
        auto error = R::readMoveError(message);
        onMoveErrorWithRoomeId(error.table.roomId, error.table.boardId, std::move(error.text));
        return true;
    }
    return false;
}
