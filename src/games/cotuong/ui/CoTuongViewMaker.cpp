/*
 * Builds the table screen and fills its intents with calls to the service, then registers the
 * builder under the screen's name so that the registry can make one on request.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/BoardTableIntents.h"
#include "games/cotuong/network/CoTuongService.h"
#include "games/cotuong/ui/CoTuongIntents.h"
#include "games/cotuong/ui/CoTuongView.h"

#include <memory>

// The Cờ tướng table, made with its requests going to the lobby and to the
// game's service.
namespace {

std::shared_ptr<platform::ViewController> makeCoTuongView()
{
    auto table = std::make_shared<CoTuongView>();
    table->setTableIntents(BoardTableIntents::throughLobby(*table));
    // The closures end up stored inside the table itself, so they hold a plain pointer: a shared
    // one would make the table own itself and never be freed.
    const CoTuongView* screen = table.get();
    CoTuongIntents intents;
    intents.onMove = [screen](int8_t fromSquare, int8_t toSquare) {
        CoTuongService::getInstance().moveWithRoomId(screen->roomID(), screen->boardID(), fromSquare, toSquare);
    };
    intents.onOfferDraw = [screen] {
        CoTuongService::getInstance().requestDrawWithRoomId(screen->roomID(), screen->boardID());
    };
    // The answer and the resignation are handed their room and board, so unlike the two above they
    // capture nothing.
    intents.onAnswerDraw = [](int8_t roomId, int8_t boardId, bool accept) {
        CoTuongService::getInstance().answerDrawWithRoomId(roomId, boardId, accept);
    };
    intents.onResign = [](int8_t roomId, int8_t boardId) {
        CoTuongService::getInstance().requestLoseWithRoomId(roomId, boardId);
    };
    table->setIntents(std::move(intents));
    return table;
}

// Initialising this constant is what performs the registration; nothing reads its value.
[[maybe_unused]] const bool registeredCoTuongView = ScreenRegistry::add("CoTuongView", makeCoTuongView);

} // namespace
