/*
 * Passes chess events on to the open chess table by posting a closure to the main thread for each.
 * The table is looked up inside the closure, so an event meets whatever table is open when it
 * runs, and is dropped if there is none. Castling, promotion and check events go through
 * chessTable(), while start and move need only the two-player operations.
 */
#include "games/covua/network/CoVuaLogicHandler.h"

#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "games/covua/network/ChessTableOperations.h"
#include "games/covua/network/CoVuaCommand.h"
#include "platform/foundation/RunLoop.h"

CoVuaLogicHandler& CoVuaLogicHandler::getInstance()
{
    static CoVuaLogicHandler instance;
    return instance;
}

CoVuaLogicHandler::CoVuaLogicHandler()
    : m_tableEvents(CoVuaCommand::kGameId, true, TwoPlayerTableEvents::JoinedNames::AsSent,
          { { 8, "joined board" }, { 9, "chat from board" }, { 11, "Kick" }, { 14, "some one leave board" },
              { 16, "some one ready" }, { 19, "set money" } },
          TwoPlayerTableEvents::JoinEnd::SeatAgain)
{
}

std::shared_ptr<TwoPlayerTableOperations> CoVuaLogicHandler::table()
{
    return GameController::twoPlayerScreenOfGameId(CoVuaCommand::kGameId);
}

std::shared_ptr<ChessTableOperations> CoVuaLogicHandler::chessTable()
{
    // Gives null both when no table is open and when the open one lacks the chess operations;
    // callers test for that alone.
    return std::dynamic_pointer_cast<ChessTableOperations>(table());
}

void CoVuaLogicHandler::onStartGame(int8_t roomId, int8_t boardId, int32_t whoFirst, int32_t interval,
    int32_t ownerQquotaTime, int32_t quotaTime)
{
    // The arguments are captured by value, because the caller has returned by the time the closure
    // runs.
    platform::dispatchToMain([roomId, boardId, whoFirst, interval, ownerQquotaTime, quotaTime] {
        auto screen = table();
        if (!screen || screen->boardID() != boardId || screen->roomID() != roomId)
            return;
        for (const auto& entry : screen->players()) {
            // The table's owner gets one quota and every other player the second. The cast gives
            // null for an empty seat, which is skipped. The quotas are in place before the game is
            // started below.
            if (auto player = std::dynamic_pointer_cast<ChessPlayer>(entry))
                player->setQuotaTime(player->IDDB() == screen->ownerID() ? ownerQquotaTime : quotaTime);
        }
        screen->startWithMoveFirst(whoFirst, interval);
    });
}

void CoVuaLogicHandler::onMove(int32_t whoMove, int8_t from, int8_t to, int32_t next, int32_t quotaTime)
{
    platform::dispatchToMain([whoMove, from, to, next, quotaTime] {
        auto screen = table();
        if (!screen)
            return;
        // An unknown mover only loses the clock update; the move itself is still passed on.
        if (auto mover = screen->getPlayerWithID(whoMove))
            mover->setQuotaTime(quotaTime);
        screen->moveWithWho(whoMove, from, to, next);
    });
}

void CoVuaLogicHandler::intoPalaceWithWhoMove(int32_t whoMove, int32_t type)
{
    platform::dispatchToMain([whoMove, type] {
        if (auto screen = chessTable())
            screen->intoPalaceWithWhoMove(whoMove, type);
    });
}

void CoVuaLogicHandler::setElevateIndex(int32_t piece)
{
    platform::dispatchToMain([piece] {
        if (auto screen = chessTable())
            screen->setElevateIndex(piece);
    });
}

void CoVuaLogicHandler::setFindKing(int32_t king)
{
    platform::dispatchToMain([king] {
        if (auto screen = chessTable())
            screen->setFindKing(king);
    });
}

void CoVuaLogicHandler::fElevate(int32_t playerId)
{
    platform::dispatchToMain([playerId] {
        if (auto screen = chessTable())
            screen->fElevate(playerId);
    });
}
