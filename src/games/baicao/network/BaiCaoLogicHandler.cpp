#include "games/baicao/network/BaiCaoLogicHandler.h"

#include "platform/foundation/Log.h"
#include "transport/NamedException.h"

BaiCaoLogicHandler& BaiCaoLogicHandler::getInstance()
{
    static BaiCaoLogicHandler instance;
    return instance;
}

template <class Step>
void BaiCaoLogicHandler::onBaiCao(Step step)
{
    onGame<BaiCaoScreen>([step = std::move(step)](CardTableScreen& table, BaiCaoScreen& screen) mutable {
        try {
            step(table, screen);
        } catch (const std::exception& e) {
            platform::Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
        }
    });
}

void BaiCaoLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, Hand cards, int8_t interval)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onBaiCao([cards, interval](CardTableScreen& table, BaiCaoScreen& screen) {
        for (const auto& record : table.players()) {
            if (record)
                record->setIsReady(false);
        }
        screen.startWithInterval(interval, cards);
    });
}

void BaiCaoLogicHandler::onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, Hand cards)
{
    onBaiCao([roomId, boardId, whoMove, cards](CardTableScreen& table, BaiCaoScreen& screen) {
        // A reveal anywhere tells the table a game is under way.
        table.setDisableReady(true);
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        screen.moveWithPlayerId(whoMove, cards);
    });
}

void BaiCaoLogicHandler::onStopGameWithRoomId(int8_t, int8_t, int32_t countPlayer, std::vector<PlayerCards> cards)
{
    onBaiCao([countPlayer, cards = std::move(cards)](CardTableScreen& table, BaiCaoScreen& screen) {
        table.setDisableReady(false);
        table.stopGame();
        screen.showCardsWithPlayers(countPlayer, cards);
    });
}

void BaiCaoLogicHandler::onPlayingWithRoomId(int8_t roomId, int8_t boardId, int8_t interval, int32_t countPlayer,
    std::vector<PlayerCards> cards)
{
    if (!isOpenTable(roomId, boardId))
        return;
    onBaiCao([interval, countPlayer, cards = std::move(cards)](CardTableScreen&, BaiCaoScreen& screen) {
        screen.playingWithInterval(interval, countPlayer, cards);
    });
}
