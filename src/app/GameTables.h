#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the dialog handler uses of the game tables and their services, which are
// built above the application shell: the games register their implementation
// (UIController::setGameTables). Game ids are those of UIController::gameType.
class GameTables {
public:
    struct OpenTable {
        int8_t roomId = 0;
        int8_t boardId = 0;
    };

    virtual ~GameTables() = default;

    // The room and board of that game's open table; nothing while none is open
    // or for a game without a table.
    virtual std::optional<OpenTable> openTable(int gameId) = 0;

    // Poker table: whether it is shown zoomed, and stopping its turn clock.
    virtual bool pokerIsZoom() = 0;
    virtual void pokerHideTimer() = 0;
    // PokerService doSendObserver: the answer to the full-table question.
    virtual void doSendObserver(int8_t roomId, int8_t boardId, int8_t choice) = 0;

    // Tiến lên tables (3 and 12): the forced three-of-spades flag, and the skip
    // request of that game's service.
    virtual void setForceMove3Bich(int gameId, bool force) = 0;
    virtual void skipWithRoomId(int gameId, int8_t roomId, int8_t boardId) = 0;

    // The draw answer of a board game's service (1 Caro, 5 Cờ tướng, 9 Cờ vua).
    virtual void answerDrawWithRoomId(int serviceGameId, int8_t roomId, int8_t boardId, bool accept) = 0;
    // Resignation on a board game's table (1, 5, 9): marks the table, asks the
    // service, and retitles the table's resign button.
    virtual void setIsLosing(int gameId, bool losing) = 0;
    virtual void requestLoseWithRoomId(int gameId, int8_t roomId, int8_t boardId) = 0;
    virtual void setResignButtonTitle(int gameId, const std::string& title) = 0;
};
