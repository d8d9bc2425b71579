#include "games/xizach/network/XiZachLogicHandler.h"

#include "games/xizach/network/XiZachScreen.h"
#include "platform/foundation/Log.h"
#include "transport/NamedException.h"

XiZachLogicHandler& XiZachLogicHandler::getInstance()
{
    static XiZachLogicHandler instance;
    return instance;
}

template <class Step>
void XiZachLogicHandler::onXiZach(Step step)
{
    onGame<XiZachScreen>([step = std::move(step)](CardTableScreen& table, XiZachScreen& screen) mutable {
        try {
            step(table, screen);
        } catch (const std::exception& e) {
            platform::Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
        }
    });
}

void XiZachLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove,
    std::vector<int8_t> cards, int8_t interval)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onXiZach([whoMove, cards = std::move(cards), interval](CardTableScreen& table, XiZachScreen& screen) {
        for (const auto& record : table.players()) {
            if (record)
                record->setIsReady(false);
        }
        screen.startWithInterval(interval, whoMove, cards);
    });
}

void XiZachLogicHandler::onGetCardWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t card)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onXiZach([whoMove, card](CardTableScreen&, XiZachScreen& screen) { screen.getCardWithPlayerId(whoMove, card); });
}

void XiZachLogicHandler::onGetRemainTimeWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t remainTime)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onXiZach([whoMove, remainTime](CardTableScreen&, XiZachScreen& screen) {
        screen.getRemainTimeWithPlayerId(whoMove, remainTime);
    });
}

void XiZachLogicHandler::onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<uint8_t> cards)
{
    onXiZach([roomId, boardId, whoMove, cards = std::move(cards)](CardTableScreen& table, XiZachScreen& screen) {
        // Shown cards anywhere tell the table a game is under way.
        table.setDisableReady(true);
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        screen.moveWithPlayerId(whoMove, cards);
    });
}

void XiZachLogicHandler::onStopGameWithRoomId(int8_t, int8_t, int32_t countPlayer, std::vector<ShownHand> cards)
{
    onXiZach([countPlayer, cards = std::move(cards)](CardTableScreen& table, XiZachScreen& screen) {
        table.setDisableReady(false);
        table.stopGame();
        screen.showCardsWithPlayers(countPlayer, cards);
    });
}

void XiZachLogicHandler::onPlayingWithRoomId(int8_t roomId, int8_t boardId, int8_t interval, int32_t countPlayer,
    std::vector<ShownHand> cards)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onXiZach([interval, countPlayer, cards = std::move(cards)](CardTableScreen&, XiZachScreen& screen) {
        screen.playingWithInterval(interval, countPlayer, cards);
    });
}
