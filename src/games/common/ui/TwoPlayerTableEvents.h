#pragma once

#include "app/model/MatchResultInfo.h"
#include "games/common/ui/GameController.h"
#include "lobby/OpenTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ChessPlayer;
class TwoPlayerTableOperations;
namespace transport {
class Message;
}

// The table events that the two-player games (Cờ tướng, Caro) treat alike, from
// the reading thread to their table screen. On the reading thread it only drops
// the events that name another table than the open one and packs the values;
// every record it changes (experience, money, readiness) is changed on the main
// thread, together with the screen, so the seat records are never written while
// the screen replaces them. The steps reach the main thread in the order the
// events arrived.
class TwoPlayerTableEvents {
public:
    // How the names of the players already seated arrive in a join: Cờ tướng
    // and Caro keep them in lower case; chess shows them as sent.
    enum class JoinedNames { LowerCase, AsSent };
    // What follows the table's showing at a join: Cờ tướng, Caro and Tetris mark
    // the owner ready, copy the user's money once more and turn the board to the
    // user; chess seats the same players a second time.
    enum class JoinEnd { OwnerReady, SeatAgain };
    // The line a game logs for a shared command it reads, by command id; a game
    // that gives none logs the commands' own names.
    using LogLines = std::vector<std::pair<int16_t, const char*>>;

    // `resetReadyAfterResult`: the seats lose their readiness once a game's
    // report is shown (Cờ tướng, chess).
    TwoPlayerTableEvents(int32_t gameId, bool resetReadyAfterResult,
        JoinedNames joinedNames = JoinedNames::LowerCase, LogLines logLines = {}, JoinEnd joinEnd = JoinEnd::OwnerReady)
        : m_gameId(gameId), m_resetReadyAfterResult(resetReadyAfterResult), m_joinedNames(joinedNames),
          m_logLines(std::move(logLines)), m_joinEnd(joinEnd)
    {
    }

    // Reading thread: reads a table command that every two-player game reads
    // alike (all but the start and the moves) and hands it on; false for any
    // other command, which is left unread. Throws when the message is cut short.
    bool onSharedTableMessage(transport::Message& message) const;

    // Whether the room and board name the table open in this game.
    bool isOpenTable(int8_t roomId, int8_t boardId) const;
    std::shared_ptr<TwoPlayerTableOperations> table() const { return GameController::twoPlayerScreenOfGameId(m_gameId); }

    virtual ~TwoPlayerTableEvents() = default;

    // Reading thread.
    virtual void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
        std::vector<std::shared_ptr<ChessPlayer>> players) const;
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId) const;
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId) const;
    void onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player) const;
    void onSomeOneLeaveBoardWithLeave(int32_t leaveId, int32_t newOwnerId) const;
    void onSomeOneReadyWithWhoId(int32_t userId, bool isReady) const;
    void onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money) const;
    void onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose) const;
    void onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId) const;
    void onGameDrawWithRoomId(int8_t roomId, int8_t boardId) const;
    void onDenyDrawWithRoomId(int8_t roomId, int8_t boardId) const;
    void onWantLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose) const;
    virtual void onMatchResult(std::vector<MatchResultInfo> results) const;
    void onBuzzWithContent(const std::string& text) const;

    // Main thread: the game ends with `text` in the middle bubble.
    void endGame(const std::string& text, bool winSound) const;

    // The level share of a result's experience change, by the level the player
    // had before it; 0 for a player without a level yet.
    static int32_t expPercent(int32_t dExp, int32_t expRequire);
    static int32_t myUserId();
    static std::string text(const char* key);

protected:
    // Reading thread: the table a join reply opened, against which the events
    // read after it are tested, whether or not the main thread shows it yet.
    void tableJoined(int8_t roomId, int8_t boardId) const { m_openTable.joined(roomId, boardId); }

    // Main thread: books each result's money and experience to the signed-in
    // player and to the seat records of `screen` (if any), and fills in the
    // names and pictures the report shows. The user's own result, or null.
    static const MatchResultInfo* applyMatchResults(
        std::vector<MatchResultInfo>& results, const std::shared_ptr<TwoPlayerTableOperations>& screen);

private:
    bool onGameEndMessage(transport::Message& message) const;
    // Logs that `command` was read: `name`, or the game's own line for it.
    void logRead(int16_t command, const char* name) const;

    int32_t m_gameId;
    bool m_resetReadyAfterResult;
    JoinedNames m_joinedNames;
    LogLines m_logLines;
    JoinEnd m_joinEnd;
    mutable OpenTable m_openTable;
};
