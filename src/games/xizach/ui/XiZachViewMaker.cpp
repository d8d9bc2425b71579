/*
 * Makes the table, wires its intents and registers the maker under the name "XiZachView", so a tap
 * travels from the view through a closure to the service.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/xizach/network/XiZachService.h"
#include "games/xizach/ui/XiZachIntents.h"
#include "games/xizach/ui/XiZachView.h"

#include <memory>

// The Xì dách table, made with its requests going to the lobby and to the
// game's service.
namespace {

std::shared_ptr<platform::ViewController> makeXiZachView()
{
    auto table = std::make_shared<XiZachView>();
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    // The closures are stored in the table itself, so they hold a plain pointer; a captured
    // shared_ptr would make the table keep itself alive. Room and board are read when a closure
    // runs, not now.
    const XiZachView* screen = table.get();
    XiZachIntents intents;
    intents.onDraw = [screen] {
        XiZachService::getInstance().moveWithRoomId(screen->roomId(), screen->boardId(), XiZachService::kDraw);
    };
    intents.onStand = [screen] {
        XiZachService::getInstance().moveWithRoomId(screen->roomId(), screen->boardId(), XiZachService::kStand);
    };
    intents.onCheckHand = [screen](int32_t playerId) {
        XiZachService::getInstance().xetBaiWithRoomId(screen->roomId(), screen->boardId(), playerId);
    };
    table->setIntents(std::move(intents));
    return table;
}

// Initialising this constant does the registering; its value is not needed.
[[maybe_unused]] const bool registeredXiZachView = ScreenRegistry::add("XiZachView", makeXiZachView);

} // namespace
