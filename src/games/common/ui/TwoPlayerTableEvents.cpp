#include "games/common/ui/TwoPlayerTableEvents.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/TextCase.h"
#include "transport/Message.h"

#include <algorithm>

using platform::Log;
using transport::Message;

namespace {

constexpr int32_t kNobody = -1;

// The shared table commands' ids.
constexpr int16_t SC_JOINBOARD_SUCCESS = 8;
constexpr int16_t SC_CHAT_FROM_BOARD = 9;
constexpr int16_t SC_KICK = 11;
constexpr int16_t SC_SOMEONE_JOINBOARD = 12;
constexpr int16_t SC_SOMEONE_LEAVEBOARD = 14;
constexpr int16_t SC_SOMEONE_READY = 16;
constexpr int16_t SC_SET_MONEY = 19;
constexpr int16_t SC_FORCE_LOSE = 23;
constexpr int16_t SC_OPPONENT_WANT_DRAW = 24;
constexpr int16_t SC_DRAW = 25;
constexpr int16_t SC_DENY_DRAW = 26;
constexpr int16_t SC_WANT_LOSE = 27;
constexpr int16_t SC_GAME_RESULT = 37;
constexpr int16_t SC_BUZZ = 103;

std::string tableText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

std::string readText(Message& message) { return message.readUTF().value_or(""); }

int32_t myUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

void addExperience(Player& player, int32_t dExp)
{
    const int64_t sum = static_cast<int64_t>(player.exp()) + dExp;
    player.setExp(sum < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
}

} // namespace

TwoPlayerTableEvents::TwoPlayerTableEvents(GameController::Game game, int8_t gameId, LogLines logLines,
    JoinedNames joinedNames)
    : m_game(game), m_gameId(gameId), m_logLines(std::move(logLines)), m_joinedNames(joinedNames)
{
}

bool TwoPlayerTableEvents::isOpenTable(int8_t roomId, int8_t boardId) const
{
    const auto open = GameController::openTable(m_gameId);
    return open && open->roomId == roomId && open->boardId == boardId;
}

std::shared_ptr<TwoPlayerTableOperations> TwoPlayerTableEvents::table() const
{
    return GameController::twoPlayerScreen(m_game);
}

int32_t TwoPlayerTableEvents::expPercent(int32_t dExp, int32_t expRequire)
{
    // A record whose experience was never set has no level; dividing by its
    // need of 0 would end the program.
    if (expRequire <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(dExp) * 100 / expRequire);
}

// --- reading ---

bool TwoPlayerTableEvents::onTableMessage(Message& message)
{
    for (const auto& [command, line] : m_logLines) {
        if (command == message.commandId())
            Log::print(line);
    }
    switch (message.commandId()) {
    case SC_JOINBOARD_SUCCESS:
        readJoinBoard(message);
        return true;
    case SC_CHAT_FROM_BOARD: {
        const int8_t room = message.readByte();
        const int8_t board = message.readByte();
        const int32_t from = message.readInt();
        const std::string text = readText(message);
        onChatFromBoardWithRoomId(room, board, text, from);
        return true;
    }
    case SC_KICK: {
        const int8_t room = message.readByte();
        const int8_t board = message.readByte();
        onKickedWithRoomId(room, board, message.readInt());
        return true;
    }
    case SC_SOMEONE_JOINBOARD:
        readSomeoneJoinBoard(message);
        return true;
    case SC_SOMEONE_LEAVEBOARD: {
        const int32_t leaver = message.readInt();
        onSomeOneLeaveBoardWithIdLeave(leaver, message.readInt());
        return true;
    }
    case SC_SOMEONE_READY: {
        const int32_t who = message.readInt();
        onSomeOneReadyWithId(who, message.readBool() != 0);
        return true;
    }
    case SC_SET_MONEY: {
        const int8_t room = message.readByte();
        const int8_t board = message.readByte();
        onOwnerSetMoneyWithRoomId(room, board, message.readInt());
        return true;
    }
    case SC_FORCE_LOSE: {
        const int8_t room = message.readByte();
        const int8_t board = message.readByte();
        onForceLoseWithRoomId(room, board, message.readInt());
        return true;
    }
    case SC_OPPONENT_WANT_DRAW: {
        const int8_t room = message.readByte();
        onOpponentWantDrawWithRoomId(room, message.readByte());
        return true;
    }
    case SC_DRAW: {
        const int8_t room = message.readByte();
        onGameDrawWithRoomId(room, message.readByte());
        return true;
    }
    case SC_DENY_DRAW: {
        const int8_t room = message.readByte();
        onDenyDrawWithRoomId(room, message.readByte());
        return true;
    }
    case SC_WANT_LOSE: {
        const int8_t room = message.readByte();
        const int8_t board = message.readByte();
        onWantLoseWithRoomId(room, board, message.readInt());
        return true;
    }
    case SC_GAME_RESULT:
        readGameResult(message);
        return true;
    case SC_BUZZ: {
        const std::string a = readText(message);
        const std::string b = readText(message);
        onBuzzWithContent(Util::format("%@: %@", { a, b }));
        return true;
    }
    default:
        return false;
    }
}

void TwoPlayerTableEvents::readJoinBoard(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t owner = message.readInt();
    const int32_t money = message.readInt();
    std::vector<std::shared_ptr<ChessPlayer>> players;
    while (message.available()) {
        auto player = std::make_shared<ChessPlayer>();
        player->setIDDB(message.readInt());
        if (player->IDDB() != kNobody) {
            const std::string name = readText(message);
            player->setName(m_joinedNames == JoinedNames::LowerCase ? platform::TextCase::lowercase(name) : name);
            player->setMoney(message.readLong());
            player->setAvatar(message.readShort());
            player->setExp(message.readInt());
            player->setIsReady(message.readBool() != 0);
        }
        players.push_back(std::move(player));
    }
    onJoinGameSuccessWithRoomId(room, board, owner, money, std::move(players));
}

void TwoPlayerTableEvents::readSomeoneJoinBoard(Message& message)
{
    const int8_t seat = message.readByte();
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(message.readInt());
    player->setName(readText(message));
    player->setMoney(message.readLong());
    player->setAvatar(message.readShort());
    player->setExp(message.readInt());
    player->setIsReady(false);
    onSomeOneJoinBoardWithSeat(seat, std::move(player));
}

void TwoPlayerTableEvents::readGameResult(Message& message)
{
    std::vector<MatchResultInfo> results;
    while (message.available()) {
        MatchResultInfo result;
        result.setResult(message.readByte());
        result.setID(message.readInt());
        result.setD_exp(message.readInt());
        result.setD_money(message.readInt());
        results.push_back(std::move(result));
    }
    onMatchResult(std::move(results));
}

// --- the steps ---

void TwoPlayerTableEvents::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    std::vector<std::shared_ptr<ChessPlayer>> players)
{
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)] {
        const int32_t me = myUserId();
        auto myInfo = UIController::myInfo();
        for (const auto& player : players) {
            if (myInfo && player->IDDB() == me) {
                myInfo->setExp(player->exp());
                myInfo->setMoney(player->money());
            }
        }
        GameController::PlayerList list(players.begin(), players.end());
        GameController::showScreen(m_game, roomId, boardId, ownerId, money, std::move(list));
        for (const auto& player : players) {
            if (player->IDDB() == ownerId)
                player->setIsReady(true);
        }
        if (auto screen = table())
            screen->switchToMe();
    });
}

void TwoPlayerTableEvents::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, text, fromId] {
        if (auto screen = table())
            screen->onChatFromWithId(fromId, {}, text);
    });
}

void TwoPlayerTableEvents::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, kickedId] {
        if (auto screen = table())
            screen->playerLeaveWithId(kickedId);
        if (kickedId != myUserId())
            return;
        // The server has already taken the user off the table: nothing is sent.
        GameController::popTableScreen(m_game);
        UIController::setOkValue(DLG_KICKED);
        UIController::startOKDlg(tableText("VURO_youAreKicked"));
    });
}

void TwoPlayerTableEvents::onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player)
{
    platform::dispatchToMain([this, seat, player = std::move(player)] {
        PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
        if (auto screen = table())
            screen->setAtSeat(seat, player);
    });
}

void TwoPlayerTableEvents::onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId)
{
    // Every later event's step is queued behind this one, so the seat is cleared
    // before any of them acts without the reading thread waiting for it.
    platform::dispatchToMain([this, leaveId, newOwnerId] {
        auto screen = table();
        if (!screen)
            return;
        screen->setOwnerWithNewOwner(newOwnerId);
        if (screen->isInBoard())
            screen->closeBoardWithInfo(tableText("VURO_opponentQuit"));
        else
            screen->setKindOfStart(0);
        screen->playerLeaveWithId(leaveId);
    });
}

void TwoPlayerTableEvents::onSomeOneReadyWithId(int32_t userId, bool isReady)
{
    platform::dispatchToMain([this, userId, isReady] {
        if (auto screen = table())
            screen->setReadyWithId(userId, isReady);
    });
}

void TwoPlayerTableEvents::onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, money] {
        if (auto screen = table()) {
            screen->resetReady();
            screen->setMoney(money);
        }
    });
}

void TwoPlayerTableEvents::endGame(const std::string& text, bool winSound) const
{
    if (winSound)
        PlaySound::playSoundWin();
    if (auto screen = table())
        screen->closeBoardWithInfo(text);
}

void TwoPlayerTableEvents::onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoLose] {
        const bool iLost = whoLose == myUserId();
        endGame(tableText(iLost ? "VURO_youLoseTimeOut" : "VURO_youWinTimeOut"), !iLost);
    });
}

void TwoPlayerTableEvents::onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([] {
        UIController::setOkValue(DLG_DRAW_OFFER);
        UIController::startCancelOkDlg(tableText("VURO_oppWantDraw"), tableText("VURO_no"), tableText("VURO_OK"));
    });
}

void TwoPlayerTableEvents::onGameDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this] {
        auto screen = table();
        if (!screen)
            return;
        screen->closeBoardWithInfo(tableText("VURO_gameDraw"));
        screen->setDrawButtonTitle(tableText("VURO_pleaseDraw"));
    });
}

void TwoPlayerTableEvents::onDenyDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this] {
        if (auto screen = table()) {
            screen->setIsDrawing(false);
            screen->setDrawButtonTitle(tableText("VURO_pleaseDraw"));
        }
        UIController::startOKDlg(tableText("VURO_oppNotAgree"));
    });
}

void TwoPlayerTableEvents::onWantLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoLose] {
        const bool iLost = whoLose == myUserId();
        if (!iLost)
            PlaySound::playSoundWin();
        if (auto screen = table())
            screen->setResignButtonTitle(tableText("VURO_pleaseLose"));
        endGame(tableText(iLost ? "VURO_youLose" : "VURO_youWin"), false);
    });
}

void TwoPlayerTableEvents::onMatchResult(std::vector<MatchResultInfo> results)
{
    platform::dispatchToMain([this, results = std::move(results)]() mutable {
        const int32_t me = myUserId();
        auto myInfo = UIController::myInfo();
        auto screen = table();
        for (auto& result : results) {
            if (myInfo && result.ID() == me) {
                myInfo->addMoney(result.d_money());
                addExperience(*myInfo, result.d_exp());
            }
            if (!screen)
                continue;
            for (const auto& player : screen->players()) {
                if (!player || player->IDDB() != result.ID())
                    continue;
                result.setName(player->name());
                result.setAvatar(static_cast<int16_t>(player->avatar()));
                result.setD_exp_percent(expPercent(result.d_exp(), player->level().expRequire()));
                addExperience(*player, result.d_exp());
                player->addMoney(result.d_money());
            }
        }
        for (const auto& result : results) {
            if (result.ID() == me)
                UIController::startReportDlg(result);
        }
        if (screen)
            screen->resetReady();
    });
}

void TwoPlayerTableEvents::onBuzzWithContent(const std::string& text)
{
    platform::dispatchToMain([this, text] {
        if (auto screen = table())
            screen->onBuzzWithContent(text);
    });
}
