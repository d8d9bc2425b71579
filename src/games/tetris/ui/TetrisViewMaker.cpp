/*
 * Registers, while static objects are initialised, a factory that builds the table and fills in
 * its callbacks, so the screen can be made from its name alone. Both callbacks ask the table for
 * its room and board when a request is sent, not when the table is made.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/BoardTableIntents.h"
#include "games/tetris/network/TetrisService.h"
#include "games/tetris/ui/TetrisIntents.h"
#include "games/tetris/ui/TetrisView.h"
#include "lobby/GlobalService.h"

#include <memory>

// The falling-block table, made with its requests going to the lobby and to the
// game's service.
namespace {

std::shared_ptr<platform::ViewController> makeTetrisView()
{
    auto table = std::make_shared<TetrisView>();
    table->setTableIntents(BoardTableIntents::throughLobby(*table));
    // A plain pointer, because the table itself stores these callbacks: a captured shared_ptr
    // would make it own itself and never be freed.
    const TetrisView* screen = table.get();
    TetrisIntents intents;
    intents.onStart = [screen](int8_t speed) {
        GlobalService::getInstance().startGameWithRoomId(screen->roomID(), screen->boardID(), speed);
    };
    intents.onPlacement = [screen](const games::tetris::PlacementReport& report) {
        TetrisService::getInstance().sendBrickToServer(screen->roomID(), screen->boardID(), report.index, report.type,
            report.ro, report.posX, report.posY, report.idMessage);
    };
    table->setIntents(std::move(intents));
    return table;
}

[[maybe_unused]] const bool registeredTetrisView = ScreenRegistry::add("TetrisView", makeTetrisView);

} // namespace
