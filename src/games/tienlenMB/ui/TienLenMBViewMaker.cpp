/*
 * Builds the northern table and registers its maker under "TienLenMBView". Plays and skips are
 * bound to TienLenMBService, so they leave through the northern instance.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/tienlen/ui/TienLenIntents.h"
#include "games/tienlenMB/network/TienLenMBService.h"
#include "games/tienlenMB/ui/TienLenMBView.h"

#include <memory>

// The northern table, made with its requests going to the lobby and to the
// northern game's service.
namespace {

std::shared_ptr<platform::ViewController> makeTienLenMBView()
{
    auto table = std::make_shared<TienLenMBView>();
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    // A plain pointer avoids an ownership cycle, since the table keeps the lambda. Room and board
    // are read when cards are played, not when the table is made.
    const TienLenMBView* screen = table.get();
    TienLenIntents intents;
    intents.onPlayCards = [screen](std::span<const uint8_t> cardIds) {
        TienLenMBService::getInstance().moveWithRoomId(screen->roomId(), screen->boardId(), cardIds);
    };
    intents.onSkip = [](int8_t roomId, int8_t boardId) {
        TienLenMBService::getInstance().skipWithRoomId(roomId, boardId);
    };
    table->setIntents(std::move(intents));
    return table;
}

// Registration is a side effect of initialising this constant.
[[maybe_unused]] const bool registeredTienLenMBView = ScreenRegistry::add("TienLenMBView", makeTienLenMBView);

} // namespace
