#include "app/ScreenRegistry.h"
#include "games/baicao/network/BaiCaoService.h"
#include "games/baicao/ui/BaiCaoIntents.h"
#include "games/baicao/ui/BaiCaoView.h"
#include "games/common/ui/CardTableIntents.h"

#include <memory>

// The Ba cây table, made with its requests going to the lobby and to the
// game's service.
namespace {

std::shared_ptr<platform::ViewController> makeBaiCaoView()
{
    auto table = std::make_shared<BaiCaoView>();
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    const BaiCaoView* screen = table.get();
    BaiCaoIntents intents;
    intents.onReveal = [screen](std::span<const uint8_t> cardIds) {
        BaiCaoService::getInstance().moveWithRoomId(screen->roomId(), screen->boardId(), cardIds);
    };
    table->setIntents(std::move(intents));
    return table;
}

[[maybe_unused]] const bool registeredBaiCaoView = ScreenRegistry::add("BaiCaoView", makeBaiCaoView);

} // namespace
