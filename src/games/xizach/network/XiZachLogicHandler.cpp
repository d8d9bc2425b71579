/*
 * An event whose room and board are not those of the open table is dropped at once. Otherwise its
 * values are captured by value in a closure given to onGameScreen, so nothing refers back to the
 * reader's locals when the closure runs.
 */
#include "games/xizach/network/XiZachLogicHandler.h"

#include "games/xizach/network/XiZachMessageHandler.h"

#include <utility>

XiZachLogicHandler& XiZachLogicHandler::getInstance()
{
    static XiZachLogicHandler instance;
    return instance;
}

XiZachLogicHandler::XiZachLogicHandler() : BetGameEvents(XiZachMessageHandler::kGameId) { }

void XiZachLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove,
    std::vector<int8_t> cards, int8_t interval)
{
    if (!isOpenTable(roomId, boardId))
        return;
    // The card list is moved into the closure, which owns it from then on; the screen only borrows
    // it for the length of the call.
    onGameScreen([whoMove, cards = std::move(cards), interval](CardTableScreen& table, XiZachScreen& screen) {
        clearReadiness(table);
        screen.startWithInterval(interval, whoMove, cards);
    });
}

void XiZachLogicHandler::onGetCardWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t card)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onGameScreen([whoMove, card](CardTableScreen&, XiZachScreen& screen) { screen.getCardWithPlayerId(whoMove, card); });
}

void XiZachLogicHandler::onGetRemainTimeWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t remainTime)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onGameScreen([whoMove, remainTime](CardTableScreen&, XiZachScreen& screen) {
        screen.getRemainTimeWithPlayerId(whoMove, remainTime);
    });
}
