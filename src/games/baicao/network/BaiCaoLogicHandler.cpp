/*
 * Passes the start of a Ba cây game on to the table screen, provided it names the table the user
 * has open.
 */
#include "games/baicao/network/BaiCaoLogicHandler.h"

#include "games/baicao/network/BaiCaoMessageHandler.h"

BaiCaoLogicHandler& BaiCaoLogicHandler::getInstance()
{
    static BaiCaoLogicHandler instance;
    return instance;
}

BaiCaoLogicHandler::BaiCaoLogicHandler() : BetGameEvents(BaiCaoMessageHandler::kGameId) { }

void BaiCaoLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, Hand cards, int8_t interval)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onGameScreen([cards, interval](CardTableScreen& table, BaiCaoScreen& screen) {
        // Readiness from the waiting phase is cleared before the screen starts the game.
        clearReadiness(table);
        screen.startWithInterval(interval, cards);
    });
}
