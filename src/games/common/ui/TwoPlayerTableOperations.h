#pragma once

#include "games/common/ui/GameTableScreen.h"

#include <cstdint>
#include <memory>
#include <string>

class ChessPlayer;

// The operations of the two-player tables (Cờ tướng, Cờ vua, Caro, Tetris)
// beyond what every table answers, in that family's own names: what their
// logic handlers and the dialog handler call. roomID and boardID are read by the
// reading thread as well, so implementations keep them atomic. Everything else
// runs on the main thread.
class TwoPlayerTableOperations : public GameTableScreen {
public:
    virtual int8_t roomID() const = 0;
    virtual int8_t boardID() const = 0;
    virtual int32_t dmoney() const = 0;
    virtual void setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) = 0;

    // Seats and readiness.
    virtual bool isInBoard() const = 0;
    // A two-player table is in a game from its start event to its end; the
    // card tables' isGameEnd is never raised here and says nothing of it.
    bool isGameUnderWay() const final { return isInBoard(); }
    virtual int32_t turn() const = 0;
    virtual std::shared_ptr<ChessPlayer> getPlayerWithID(int32_t userId) const = 0;
    // The seated player's name, or "".
    virtual std::string findNameWithId(int32_t userId) const = 0;
    virtual void setAtSeat(int32_t index, std::shared_ptr<ChessPlayer> player) = 0;
    virtual void setReadyWithId(int32_t userId, bool isReady) = 0;
    // Draws both seats again from their players' records (names, money, marks).
    virtual void redrawSeats() = 0;
    virtual void setKindOfStart(int32_t kind) = 0;
    virtual void switchToMe() = 0;

    // The game: `interval` as the game's start event carries it; the squares or
    // cells of a move as the game's move event carries them.
    virtual void startWithMoveFirst(int32_t firstMoverId, int32_t interval) = 0;
    virtual void moveWithWho(int32_t moverId, int32_t from, int32_t to, int32_t nextMoverId) = 0;
    virtual void closeBoardWithInfo(const std::string& text) = 0;

    // Draw offers and resignation.
    virtual void setIsDrawing(bool drawing) = 0;
    virtual void setIsLosing(bool losing) = 0;
    virtual void setDrawButtonTitle(const std::string& title) = 0;
    virtual void setResignButtonTitle(const std::string& title) = 0;
    // The answer to the opponent's draw offer and the resignation, through the
    // game's own service, for the given table.
    virtual void answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool accept) = 0;
    virtual void requestLoseWithRoomId(int8_t roomId, int8_t boardId) = 0;

    // Caro table: the speed code (0 faster, 1 normal, 2 slower) of its next start
    // request, which the speed popup shows and sets.
    virtual int32_t customInterval() const { return -1; }
    virtual void setCustomInterval(int32_t) { }
};
