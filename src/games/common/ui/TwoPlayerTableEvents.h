#pragma once

#include "app/model/MatchResultInfo.h"
#include "games/common/ui/GameController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ChessPlayer;
class TwoPlayerTableOperations;

namespace transport {
class Message;
} // namespace transport

// The table events that the two-player board games read and show alike: joins,
// leaves, readiness, chat, kicks, the stake, time losses, draw offers,
// resignations, the result list and the buzz. Reading runs on the reading
// thread; events that name a table other than the open one are dropped there,
// and every effect (screens and the records they show) is posted to the main
// thread, in the order the events arrived.
class TwoPlayerTableEvents {
public:
    // How the names of the players already seated arrive in a join: Cờ tướng
    // keeps them in lower case, as it names its sides by them.
    enum class JoinedNames { AsSent, LowerCase };

    // The line each game logs for a shared command it reads, by command id.
    using LogLines = std::vector<std::pair<int16_t, const char*>>;

    TwoPlayerTableEvents(GameController::Game game, int8_t gameId, LogLines logLines,
        JoinedNames joinedNames = JoinedNames::AsSent);

    // Reads and hands on one of the shared table commands; false for any other
    // command, which is left unread. A message shorter than its layout raises
    // the reader's exception before anything is handed on.
    bool onTableMessage(transport::Message& message);

    // Whether room and board name the game's open table (any thread).
    bool isOpenTable(int8_t roomId, int8_t boardId) const;
    // The game's table screen, or null before its first join (main thread).
    std::shared_ptr<TwoPlayerTableOperations> table() const;

    // Reading thread: each posts its main-thread step.
    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
        std::vector<std::shared_ptr<ChessPlayer>> players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player);
    void onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithId(int32_t userId, bool isReady);
    void onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money);
    void onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose);
    void onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onGameDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onDenyDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onWantLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose);
    void onMatchResult(std::vector<MatchResultInfo> results);
    void onBuzzWithContent(const std::string& text);

    // The level share of a result's experience change, by the level the player
    // had before it; 0 for a player without a level yet.
    static int32_t expPercent(int32_t dExp, int32_t expRequire);

private:
    void readJoinBoard(transport::Message& message);
    void readSomeoneJoinBoard(transport::Message& message);
    void readGameResult(transport::Message& message);
    void endGame(const std::string& text, bool winSound) const;

    GameController::Game m_game;
    int8_t m_gameId;
    LogLines m_logLines;
    JoinedNames m_joinedNames;
};
