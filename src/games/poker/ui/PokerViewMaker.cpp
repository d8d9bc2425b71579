/*
 * Builds the Poker table and fills a PokerIntents with one closure per request before handing the
 * table to its caller. Each closure asks the screen for its room and board when it fires, so a
 * request carries whatever the table holds then; the player-info request needs neither.
 * GlobalService takes the ready, chat, leave, kick and player-info requests, and PokerService the
 * seat, watch and betting ones.
 */
#include "app/ScreenRegistry.h"
#include "games/poker/network/PokerService.h"
#include "games/poker/ui/PokerIntents.h"
#include "games/poker/ui/PokerView.h"
#include "lobby/GlobalService.h"

#include <memory>
#include <string>

// The Poker table, made with its requests going to the lobby and to the game's
// service for the room and board the table holds.
namespace {

std::shared_ptr<platform::ViewController> makePokerView()
{
    auto table = std::make_shared<PokerView>();
    // The closures hold a plain pointer because the table receives them: a shared_ptr captured
    // here and kept by the table would make it own itself. They may run only while the table
    // lives.
    const PokerView* screen = table.get();
    const auto room = [screen] { return screen->roomId(); };
    const auto board = [screen] { return screen->boardId(); };
    PokerIntents intents;
    intents.onReady = [=] { GlobalService::getInstance().readyWithRoomId(room(), board(), true); };
    intents.onChat = [=](const std::string& text) {
        GlobalService::getInstance().chatToBoardWithRoom(room(), board(), text);
    };
    intents.onLeave = [=] { GlobalService::getInstance().leaveBoardWithRoomId(room(), board()); };
    intents.onKick = [=](int32_t userId) { GlobalService::getInstance().kickWithRoomId(room(), board(), userId); };
    intents.onPlayerInfo = [](int32_t userId) { GlobalService::getInstance().requestInfoOfWithIDDB(userId); };
    intents.onSit = [=](int8_t displaySeat) { PokerService::getInstance().doSit(room(), board(), displaySeat); };
    intents.onStandUp = [=] { PokerService::getInstance().doStandUp(room(), board()); };
    intents.onWatch = [=](int8_t choice) { PokerService::getInstance().doSendObserver(room(), board(), choice); };
    intents.onCheck = [=] { PokerService::getInstance().doCheck(room(), board()); };
    intents.onFold = [=] { PokerService::getInstance().doFold(room(), board()); };
    intents.onCall = [=] { PokerService::getInstance().doCall(room(), board()); };
    intents.onAllIn = [=] { PokerService::getInstance().doAllIn(room(), board()); };
    intents.onBet = [=](int32_t amount) { PokerService::getInstance().doBet(room(), board(), amount); };
    intents.onRaise = [=](int32_t amount) { PokerService::getInstance().doRaise(room(), board(), amount); };
    table->setIntents(std::move(intents));
    return table;
}

// Initialising this constant is what registers the maker; its value is not read afterwards.
[[maybe_unused]] const bool registeredPokerView = ScreenRegistry::add("PokerView", makePokerView);

} // namespace
