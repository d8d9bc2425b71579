#include "games/caro/network/CaroLogicHandler.h"

#include "app/PlaySound.h"
#include "app/Util.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroTableOperations.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

CaroLogicHandler& CaroLogicHandler::getInstance()
{
    static CaroLogicHandler instance;
    return instance;
}

CaroLogicHandler::CaroLogicHandler() : TwoPlayerTableEvents(CaroCommand::kGameId, false) { }

std::shared_ptr<CaroTableOperations> CaroLogicHandler::caroTable() const
{
    return std::dynamic_pointer_cast<CaroTableOperations>(table());
}

bool CaroLogicHandler::isOnBoard(int32_t x, int32_t y)
{
    return x >= 0 && x < CaroCommand::kBoardCells && y >= 0 && y < CaroCommand::kBoardCells;
}

void CaroLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
    bool firstGame)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoMoveFirst, interval, firstGame] {
        if (auto screen = caroTable())
            screen->startWithMoveFirst(whoMoveFirst, interval, firstGame);
    });
}

void CaroLogicHandler::onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t x, int8_t y,
    int32_t nextMove)
{
    if (!isOpenTable(roomId, boardId))
        return;
    if (!isOnBoard(x, y)) {
        platform::Log::format("Caro move to cell (%d, %d), off the board, dropped", x, y);
        return;
    }
    platform::dispatchToMain([this, whoMove, x, y, nextMove] {
        if (auto screen = table())
            screen->moveWithWho(whoMove, x, y, nextMove);
    });
}

void CaroLogicHandler::onMoveAndWinWithRoomId(int8_t, int8_t, int32_t whoWin, int8_t x, int8_t y, int8_t winX,
    int8_t winY, int8_t, int8_t)
{
    // Unlike a move, the winning move is not held to the open table: the room
    // and board it names are not checked, as in Cờ tướng, and its verdict ends
    // the game being played here.
    // The server's verdict stands even when its stones are off the board: the
    // game ends, only without the stone and the line.
    const bool onBoard = isOnBoard(x, y) && isOnBoard(winX, winY);
    if (!onBoard)
        platform::Log::format("Caro winning move (%d, %d) to (%d, %d), off the board, not drawn", x, y, winX, winY);
    platform::dispatchToMain([this, whoWin, x, y, winX, winY, onBoard] {
        auto screen = table();
        if (!screen)
            return;
        if (!screen->isInBoard()) {
            platform::Log::format("Caro winning move of user %d while no game runs; ignored", whoWin);
            return;
        }
        if (auto caro = caroTable(); caro && onBoard)
            caro->moveAndWinWithWhoWin(whoWin, x, y, winX, winY, 0, 0);
        if (whoWin == myUserId())
            PlaySound::playSoundWin();
        screen->closeBoardWithInfo(Util::format(text("VURO_whoWin"), { screen->findNameWithId(whoWin) }));
    });
}
