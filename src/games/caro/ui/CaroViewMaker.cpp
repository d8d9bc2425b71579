/*
 * Builds the Caro screen and connects each user request to a service call, then registers the
 * maker under the screen's name. Starting a game goes through the lobby's service, while moves,
 * draws and resignations go through Caro's own.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/BoardTableIntents.h"
#include "games/caro/network/CaroService.h"
#include "games/caro/ui/CaroIntents.h"
#include "games/caro/ui/CaroView.h"
#include "lobby/GlobalService.h"

#include <memory>

// The Caro table, made with its requests going to the lobby and to the game's
// service.
namespace {

std::shared_ptr<platform::ViewController> makeCaroView()
{
    auto table = std::make_shared<CaroView>();
    table->setTableIntents(BoardTableIntents::throughLobby(*table));
    // The handlers are stored inside the table, so they capture a plain pointer; a shared one
    // would make the table own itself and never be freed.
    const CaroView* screen = table.get();
    CaroIntents intents;
    // The ids are read when the request is made, so they match the table shown then.
    intents.onStart = [screen](int8_t turnSeconds) {
        GlobalService::getInstance().startGameWithRoomId(screen->roomID(), screen->boardID(), turnSeconds);
    };
    intents.onMove = [screen](int8_t column, int8_t row) {
        CaroService::getInstance().moveWithRoomId(screen->roomID(), screen->boardID(), column, row);
    };
    intents.onOfferDraw = [screen] {
        CaroService::getInstance().requestDrawWithRoomId(screen->roomID(), screen->boardID());
    };
    intents.onAnswerDraw = [](int8_t roomId, int8_t boardId, bool accept) {
        CaroService::getInstance().answerDrawWithRoomId(roomId, boardId, accept);
    };
    intents.onResign = [](int8_t roomId, int8_t boardId) {
        CaroService::getInstance().requestLoseWithRoomId(roomId, boardId);
    };
    table->setIntents(std::move(intents));
    return table;
}

// Initialising this constant performs the registration; its value is not used.
[[maybe_unused]] const bool registeredCaroView = ScreenRegistry::add("CaroView", makeCaroView);

} // namespace
