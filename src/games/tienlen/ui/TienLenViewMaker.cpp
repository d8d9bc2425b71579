/*
 * Builds the southern table and registers its maker under the screen name. The view gets lobby
 * intents first, then play and skip intents that call TienLenService.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/tienlen/network/TienLenService.h"
#include "games/tienlen/ui/TienLenIntents.h"
#include "games/tienlen/ui/TienLenView.h"

#include <memory>

// The southern table, made with its requests going to the lobby and to the
// southern game's service.
namespace {

std::shared_ptr<platform::ViewController> makeTienLenView()
{
    auto table = std::make_shared<TienLenView>();
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    // The lambda is stored in the table, so it holds a plain pointer; a shared_ptr here would make
    // the table own itself and never be freed.
    const TienLenView* screen = table.get();
    TienLenIntents intents;
    intents.onPlayCards = [screen](std::span<const uint8_t> cardIds) {
        TienLenService::getInstance().moveWithRoomId(screen->roomId(), screen->boardId(), cardIds);
    };
    intents.onSkip = [](int8_t roomId, int8_t boardId) {
        TienLenService::getInstance().skipWithRoomId(roomId, boardId);
    };
    table->setIntents(std::move(intents));
    return table;
}

// The initialiser does the registering during static initialisation; the bool itself is not read.
[[maybe_unused]] const bool registeredTienLenView = ScreenRegistry::add("TienLenView", makeTienLenView);

} // namespace
