/*
 * Registers a factory that builds a chess table and fills in its callbacks. Move and draw offers
 * take room and board from the table when they fire; draw answers and resignations receive them as
 * arguments, and a promotion sends the piece alone.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/BoardTableIntents.h"
#include "games/covua/network/CoVuaService.h"
#include "games/covua/ui/CoVuaIntents.h"
#include "games/covua/ui/CoVuaView.h"

#include <memory>

// The chess table, made with its requests going to the lobby and to the game's
// service.
namespace {

std::shared_ptr<platform::ViewController> makeCoVuaView()
{
    auto table = std::make_shared<CoVuaView>();
    table->setTableIntents(BoardTableIntents::throughLobby(*table));
    // Raw on purpose: the callbacks go to the table itself, and a shared_ptr captured in them
    // would let the table keep itself alive.
    const CoVuaView* screen = table.get();
    CoVuaIntents intents;
    intents.onMove = [screen](int8_t fromSquare, int8_t toSquare) {
        CoVuaService::getInstance().sendMove(screen->roomID(), screen->boardID(), fromSquare, toSquare);
    };
    intents.onPromote = [](int8_t piece) { CoVuaService::getInstance().sendIdElevate(piece); };
    intents.onOfferDraw = [screen] {
        CoVuaService::getInstance().requestDrawWithRoomId(screen->roomID(), screen->boardID());
    };
    intents.onAnswerDraw = [](int8_t roomId, int8_t boardId, bool accept) {
        CoVuaService::getInstance().answerDrawWithRoomId(roomId, boardId, accept);
    };
    intents.onResign = [](int8_t roomId, int8_t boardId) {
        CoVuaService::getInstance().requestLoseWithRoomId(roomId, boardId);
    };
    table->setIntents(std::move(intents));
    return table;
}

// Exists for its initialiser, which registers the maker during static initialisation.
[[maybe_unused]] const bool registeredCoVuaView = ScreenRegistry::add("CoVuaView", makeCoVuaView);

} // namespace
