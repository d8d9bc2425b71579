/*
 * Turns each shared table command into plain values on the reading thread, then posts the work on
 * records and screen to the main thread. onSharedTableMessage reads a command and calls its
 * handler, leaving the ones it does not know to onGameEndMessage. Most handlers that are given a
 * room and board drop the event unless these name the open table; a join instead records them, and
 * so decides which later events pass. Posted steps that need the screen look it up when they run,
 * as it may have changed since the event was read.
 */
#include "games/common/ui/TwoPlayerTableEvents.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/TwoPlayerCommand.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/TextCase.h"
#include "transport/Message.h"

#include <algorithm>

namespace {

constexpr int32_t kNobody = -1;

// The commands as the lobby numbers them for every two-player table.
using enum TwoPlayerCommand::Id;

std::shared_ptr<Player> makeChessSeat() { return std::make_shared<ChessPlayer>(); }

// The cast is not checked at run time, so only seats built by makeChessSeat may be passed; that is
// why the reader is given that function to create them.
std::shared_ptr<ChessPlayer> asChessPlayer(const std::shared_ptr<Player>& seat)
{
    return std::static_pointer_cast<ChessPlayer>(seat);
}

void addExperience(Player& player, int32_t dExp)
{
    // Added in 64 bits so that the sum cannot overflow, then held between 0 and INT32_MAX: 50 with
    // a change of -80 gives 0, and 2147483000 with 1000 gives 2147483647.
    const int64_t sum = static_cast<int64_t>(player.exp()) + dExp;
    player.setExp(sum < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
}

} // namespace

std::string TwoPlayerTableEvents::text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

int32_t TwoPlayerTableEvents::myUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

bool TwoPlayerTableEvents::isOpenTable(int8_t roomId, int8_t boardId) const
{
    return m_openTable.isOpen(roomId, boardId);
}

int32_t TwoPlayerTableEvents::expPercent(int32_t dExp, int32_t expRequire)
{
    // A record whose experience was never set has no level; dividing by its
    // need of 0 would end the program.
    if (expRequire <= 0)
        return 0;
    // Widened before the multiplication, as a change of 30,000,000 times 100 would overflow 32
    // bits. The division cuts toward zero: 50 of 300 gives 16, and -50 gives -16.
    return static_cast<int32_t>(static_cast<int64_t>(dExp) * 100 / expRequire);
}

void TwoPlayerTableEvents::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    std::vector<std::shared_ptr<ChessPlayer>> players) const
{
    // Has to come before the dispatch: the next event may be read before the main thread gets to
    // the join, and isOpenTable would drop it.
    tableJoined(roomId, boardId);
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)] {
        const int32_t me = myUserId();
        auto myInfo = UIController::myInfo();
        for (const auto& player : players) {
            // The test of myInfo guards the pointer and also the comparison: with nobody signed in
            // `me` is -1, the id an empty seat carries. The user's record is brought up to date
            // before showScreen, so whatever reads it there finds the new values.
            if (myInfo && player->IDDB() == me) {
                myInfo->setExp(player->exp());
                myInfo->setMoney(player->money());
            }
        }
        GameController::PlayerList list(players.begin(), players.end());
        GameController::showScreen(m_gameId, roomId, boardId, ownerId, money, list);
        if (m_joinEnd == JoinEnd::SeatAgain) {
            // The list is moved only here, after showScreen has used it, and this path returns
            // without touching it again.
            if (auto screen = table())
                screen->setPlayersWithRoomId(roomId, boardId, ownerId, money, std::move(list));
            return;
        }
        // These pointers lead to the same player objects as the list given to showScreen, so the
        // readiness set here shows in them without seating anyone again.
        for (const auto& player : players) {
            if (player->IDDB() == ownerId)
                player->setIsReady(true);
            if (myInfo && player->IDDB() == me)
                myInfo->setMoney(player->money());
        }
        if (auto screen = table())
            screen->switchToMe();
    });
}

void TwoPlayerTableEvents::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& chat, int32_t fromId) const
{
    // Tested before the dispatch, so the event is judged by the table open when it was read, not
    // by the one open when the main thread gets to it.
    if (!isOpenTable(roomId, boardId))
        return;
    // The text is captured by copy, since the caller's string may be gone by the time the block
    // runs.
    platform::dispatchToMain([this, chat, fromId] {
        if (auto screen = table())
            screen->onChatFromWithId(fromId, {}, chat);
    });
}

void TwoPlayerTableEvents::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, kickedId] {
        // The screen is told of each kick, the user's own included, and in that case before his
        // table is popped.
        if (auto screen = table())
            screen->playerLeaveWithId(kickedId);
        if (kickedId != myUserId())
            return;
        // The server has already taken the user off the table: nothing is sent.
        GameController::popTableScreen(m_gameId);
        UIController::setOkValue(DLG_KICKED);
        UIController::startOKDlg(text("VURO_youAreKicked"));
    });
}

void TwoPlayerTableEvents::onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player) const
{
    // The handler is given no room or board to test, so the player goes to whatever table is open
    // when the block runs. The sound plays even if there is none.
    platform::dispatchToMain([this, seat, player = std::move(player)] {
        PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
        if (auto screen = table())
            screen->setAtSeat(seat, player);
    });
}

void TwoPlayerTableEvents::onSomeOneLeaveBoardWithLeave(int32_t leaveId, int32_t newOwnerId) const
{
    // The next command is read only once the leaver is gone from the table; the
    // wait ends early when the connection closes or the program quits.
    platform::dispatchToMainAndWait([this, leaveId, newOwnerId] {
        auto screen = table();
        if (!screen)
            return;
        // The new owner is set and the board closed while the leaver is still in his seat; he is
        // removed last, so neither step works on a table that has already lost him.
        screen->setOwnerWithNewOwner(newOwnerId);
        if (screen->isInBoard())
            screen->closeBoardWithInfo(text("VURO_opponentQuit"));
        else
            screen->setKindOfStart(0);
        screen->playerLeaveWithId(leaveId);
    });
}

void TwoPlayerTableEvents::onSomeOneReadyWithWhoId(int32_t userId, bool isReady) const
{
    platform::dispatchToMain([this, userId, isReady] {
        if (auto screen = table())
            screen->setReadyWithId(userId, isReady);
    });
}

void TwoPlayerTableEvents::onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, money] {
        if (auto screen = table()) {
            // Readiness goes first, so that the new stake is not set while the seats still count
            // as ready for the old one.
            screen->resetReady();
            screen->setMoney(money);
        }
    });
}

// The sound does not depend on the screen: a win is heard even when no table is found to close.
void TwoPlayerTableEvents::endGame(const std::string& info, bool winSound) const
{
    if (winSound)
        PlaySound::playSoundWin();
    if (auto screen = table())
        screen->closeBoardWithInfo(info);
}

void TwoPlayerTableEvents::onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoLose] {
        // With two players one's loss is the other's win, so the loser's id alone settles both the
        // text and the sound.
        const bool iLost = whoLose == myUserId();
        endGame(text(iLost ? "VURO_youLoseTimeOut" : "VURO_youWinTimeOut"), !iLost);
    });
}

void TwoPlayerTableEvents::onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    // Nothing is captured, because text is static and no screen is needed: the offer is put to the
    // user even when no table is found.
    platform::dispatchToMain([] {
        UIController::setOkValue(DLG_DRAW_OFFER);
        UIController::startCancelOkDlg(text("VURO_oppWantDraw"), text("VURO_no"), text("VURO_OK"));
    });
}

void TwoPlayerTableEvents::onGameDrawWithRoomId(int8_t roomId, int8_t boardId) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this] {
        auto screen = table();
        if (!screen)
            return;
        // Without a screen a draw has no effect at all, while a refused offer still opens its
        // dialog. Both put the same title back on the draw button.
        screen->closeBoardWithInfo(text("VURO_gameDraw"));
        screen->setDrawButtonTitle(text("VURO_pleaseDraw"));
    });
}

void TwoPlayerTableEvents::onDenyDrawWithRoomId(int8_t roomId, int8_t boardId) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this] {
        if (auto screen = table()) {
            screen->setIsDrawing(false);
            screen->setDrawButtonTitle(text("VURO_pleaseDraw"));
        }
        // Stands outside the test of the screen, so the user learns of the refusal even when the
        // table is gone.
        UIController::startOKDlg(text("VURO_oppNotAgree"));
    });
}

void TwoPlayerTableEvents::onWantLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoLose] {
        const bool iLost = whoLose == myUserId();
        if (!iLost)
            PlaySound::playSoundWin();
        if (auto screen = table())
            screen->setResignButtonTitle(text("VURO_pleaseLose"));
        // False because the win sound was already played above; true would play it twice.
        endGame(text(iLost ? "VURO_youLose" : "VURO_youWin"), false);
    });
}

// Pairs results with seats by id, and goes on after a match, so a second entry of the same id is
// booked as well. The pointer returned leads into `results` and holds only while that vector is
// neither resized nor destroyed.
const MatchResultInfo* TwoPlayerTableEvents::applyMatchResults(
    std::vector<MatchResultInfo>& results, const std::shared_ptr<TwoPlayerTableOperations>& screen)
{
    const int32_t me = myUserId();
    auto myInfo = UIController::myInfo();
    const MatchResultInfo* mine = nullptr;
    for (auto& result : results) {
        // Comes before the test of the screen, so the signed-in user's record gets its money and
        // experience even with no table open.
        if (myInfo && result.ID() == me) {
            myInfo->addMoney(result.d_money());
            addExperience(*myInfo, result.d_exp());
            mine = &result;
        }
        if (!screen)
            continue;
        for (const auto& player : screen->players()) {
            if (!player || player->IDDB() != result.ID())
                continue;
            result.setName(player->name());
            result.setAvatar(static_cast<int16_t>(player->avatar()));
            // Computed before addExperience, since the player's level may change with his
            // experience. A change of 50 against a need of 200 gives 25.
            result.setD_exp_percent(expPercent(result.d_exp(), player->level().expRequire()));
            addExperience(*player, result.d_exp());
            player->addMoney(result.d_money());
        }
    }
    return mine;
}

void TwoPlayerTableEvents::onMatchResult(std::vector<MatchResultInfo> results) const
{
    // The block is mutable because applyMatchResults writes names, pictures and percentages into
    // its own copy of the results. That has to happen before the loop below, which hands the same
    // records to the report.
    platform::dispatchToMain([this, results = std::move(results)]() mutable {
        auto screen = table();
        applyMatchResults(results, screen);
        const int32_t me = myUserId();
        for (const auto& result : results) {
            if (result.ID() == me)
                UIController::startReportDlg(result);
        }
        // The result changed the seated players' money: the seats show it now,
        // whether or not the table also takes their readiness away.
        if (screen && m_resetReadyAfterResult)
            screen->resetReady();
        else if (screen)
            screen->redrawSeats();
    });
}

void TwoPlayerTableEvents::onBuzzWithContent(const std::string& content) const
{
    platform::dispatchToMain([this, content] {
        if (auto screen = table())
            screen->onBuzzWithContent(content);
    });
}

// Once a game gives any lines, a command missing from them logs nothing, not even its own name;
// one that is listed twice logs both lines.
void TwoPlayerTableEvents::logRead(int16_t command, const char* name) const
{
    if (m_logLines.empty()) {
        platform::Log::print(name);
        return;
    }
    for (const auto& [id, line] : m_logLines) {
        if (id == command)
            platform::Log::print(line);
    }
}

// True means that the command was recognised, not that it had an effect: its handler may still
// drop it for naming another table. The switch looks only at the id, and each case then reads the
// body in full before its handler is called.
bool TwoPlayerTableEvents::onSharedTableMessage(transport::Message& message) const
{
    using R = SharedTableReader;
    switch (message.commandId()) {
    case SC_JOINBOARD_SUCCESS: {
        logRead(SC_JOINBOARD_SUCCESS, "SC_JOINBOARD_SUCCESS");
        auto join = R::readJoinBoard(message, makeChessSeat);
        std::vector<std::shared_ptr<ChessPlayer>> players;
        players.reserve(join.seats.size());
        for (const auto& seat : join.seats) {
            // Done here, before the seats are handed to the main thread, so no name is changed
            // while the screen may be reading it. Empty seats are left as they are.
            if (seat->IDDB() != kNobody && m_joinedNames == JoinedNames::LowerCase)
                seat->setName(platform::TextCase::lowercase(seat->name()));
            players.push_back(asChessPlayer(seat));
        }
        onJoinGameSuccessWithRoomId(join.table.roomId, join.table.boardId, join.ownerId, join.stake, std::move(players));
        return true;
    }
    case SC_CHAT_FROM_BOARD: {
        logRead(SC_CHAT_FROM_BOARD, "SC_CHAT_FROM_BOARD");
        const auto chat = R::readChatFromBoard(message);
        onChatFromBoardWithRoomId(chat.table.roomId, chat.table.boardId, chat.text, chat.senderId);
        return true;
    }
    case SC_KICK: {
        logRead(SC_KICK, "SC_KICK");
        const auto kick = R::readTablePlayer(message);
        onKickedWithRoomId(kick.table.roomId, kick.table.boardId, kick.userId);
        return true;
    }
    case SC_SOMEONE_JOINBOARD: {
        logRead(SC_SOMEONE_JOINBOARD, "SC_SOMEONE_JOINBOARD");
        // The name goes on as the reader gives it; m_joinedNames applies only to the seats of a
        // join reply.
        auto join = R::readSomeoneJoin(message, makeChessSeat, false);
        onSomeOneJoinBoardWithSeat(join.seat, asChessPlayer(join.player));
        return true;
    }
    case SC_SOMEONE_LEAVEBOARD: {
        logRead(SC_SOMEONE_LEAVEBOARD, "SC_SOMEONE_LEAVEBOARD");
        const auto leave = R::readSomeoneLeave(message);
        onSomeOneLeaveBoardWithLeave(leave.leftId, leave.newOwnerId);
        return true;
    }
    case SC_SOMEONE_READY: {
        logRead(SC_SOMEONE_READY, "SC_SOMEONE_READY");
        const auto ready = R::readSomeoneReady(message);
        onSomeOneReadyWithWhoId(ready.userId, ready.ready);
        return true;
    }
    case SC_SET_MONEY: {
        logRead(SC_SET_MONEY, "SC_SET_MONEY");
        const auto stake = R::readSetMoney(message);
        onOwnerSetMoneyWithRoomId(stake.table.roomId, stake.table.boardId, stake.money);
        return true;
    }
    // The answer is passed on unchanged, so false means that neither switch knows the command.
    default: return onGameEndMessage(message);
    }
}

// The commands of a game's end: a forced loss, draw offers and answers, a
// resignation, the result, and the buzz.
bool TwoPlayerTableEvents::onGameEndMessage(transport::Message& message) const
{
    using R = SharedTableReader;
    // The body is still unread here, as the first switch has looked only at the id.
    switch (message.commandId()) {
    case SC_FORCE_LOSE: {
        logRead(SC_FORCE_LOSE, "SC_FORCE_LOSE");
        const auto loss = R::readTablePlayer(message);
        onForceLoseWithRoomId(loss.table.roomId, loss.table.boardId, loss.userId);
        return true;
    }
    case SC_OPPONENT_WANT_DRAW: {
        logRead(SC_OPPONENT_WANT_DRAW, "SC_OPPONENT_WANT_DRAW");
        // Within this case the local `table` hides the method of the same name; the handler looks
        // up the screen itself.
        const auto table = R::readTable(message);
        onOpponentWantDrawWithRoomId(table.roomId, table.boardId);
        return true;
    }
    case SC_DRAW: {
        logRead(SC_DRAW, "SC_DRAW");
        const auto table = R::readTable(message);
        onGameDrawWithRoomId(table.roomId, table.boardId);
        return true;
    }
    case SC_DENY_DRAW: {
        logRead(SC_DENY_DRAW, "SC_DENY_DRAW");
        const auto table = R::readTable(message);
        onDenyDrawWithRoomId(table.roomId, table.boardId);
        return true;
    }
    case SC_WANT_LOSE: {
        logRead(SC_WANT_LOSE, "SC_WANT_LOSE");
        const auto loss = R::readTablePlayer(message);
        onWantLoseWithRoomId(loss.table.roomId, loss.table.boardId, loss.userId);
        return true;
    }
    case SC_GAME_RESULT:
        logRead(SC_GAME_RESULT, "SC_GAME_RESULT");
        // The handler is virtual, as the one for a join reply is, so a game that overrides it
        // receives the results straight from the reader.
        onMatchResult(R::readGameResult(message));
        return true;
    case SC_BUZZ:
        // The one command in either switch that does not go through logRead, so a line given for
        // it in m_logLines is not printed.
        onBuzzWithContent(R::readBuzz(message));
        return true;
    default:
        // Nothing has been taken from the message yet, so the caller can still have it read from
        // its start.
        return false;
    }
}
