#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/phomMoi/network/PhomNewService.h"
#include "games/phomMoi/ui/PhomIntents.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "lobby/GlobalService.h"

#include <memory>

// Makes the Phỏm table with its intents wired to the Phỏm and lobby services,
// for the room and board the table shows, and the card table's shared ones.
namespace {

std::shared_ptr<platform::ViewController> makePhomTable()
{
    auto table = std::make_shared<PhomNewView>();
    std::weak_ptr<PhomNewView> weak = table;
    // Each intent acts for the table while it lives.
    auto on = [weak](auto act) {
        return [weak, act](auto&&... args) {
            if (auto live = weak.lock())
                act(*live, args...);
        };
    };
    PhomIntents intents;
    intents.onReportHand = on([](PhomNewView& t, const games::PhomHand::Cards& hand) {
        PhomNewService::getInstance().doResetPhom(t.roomId(), t.boardId(), hand);
    });
    intents.onDraw = on([](PhomNewView& t) { PhomNewService::getInstance().getCard(t.roomId(), t.boardId()); });
    intents.onEat = on([](PhomNewView& t, std::span<const uint8_t> chosen, int8_t card) {
        PhomNewService::getInstance().eatCard(t.roomId(), t.boardId(), chosen, card);
    });
    intents.onDiscard = on([](PhomNewView& t, int8_t card) { PhomNewService::getInstance().fire(t.roomId(), t.boardId(), card); });
    intents.onLayDown = on([](PhomNewView& t, const games::PhomHand::Cards& hand) {
        PhomNewService::getInstance().haPhom(t.roomId(), t.boardId(), hand);
    });
    intents.onSendCards = on([](PhomNewView& t, std::span<const uint8_t> cards) {
        PhomNewService::getInstance().addCard(t.roomId(), t.boardId(), cards);
    });
    intents.onStart = on([](PhomNewView& t) { GlobalService::getInstance().startGameWithRoomId(t.roomId(), t.boardId()); });
    intents.onReady = on([](PhomNewView& t, bool ready) { GlobalService::getInstance().readyWithRoomId(t.roomId(), t.boardId(), ready); });
    intents.onLeave = on([](PhomNewView& t) { GlobalService::getInstance().leaveBoardWithRoomId(t.roomId(), t.boardId()); });
    intents.onShowMyInfo = on([](PhomNewView&) {
        auto me = UIController::myInfo();
        GlobalService::getInstance().requestInfoOfWithIDDB(me ? me->IDDB() : -1);
    });
    table->setIntents(std::move(intents));
    // What every card table asks of the lobby (player cards, chat, kicks).
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    return table;
}

[[maybe_unused]] const bool registeredPhomTable = ScreenRegistry::add("PhomNewView", makePhomTable);

} // namespace
