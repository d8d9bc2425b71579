/*
 * Keeps one table screen per registered game and moves it on and off the navigation stack. A join
 * goes through showScreen, which makes or reuses the game's screen, records the joined room and
 * board in the slot, shows the screen and then hands it the players. closeTablesOffStack does the
 * reverse: it compares the slots with the stack and lets go of tables that have left it. The
 * lookups answer from the same slots, and startGame separately installs the games' message
 * handlers.
 */
#include "games/common/ui/GameController.h"

#include "app/DialogKind.h"
#include "app/GameRegistry.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

namespace {

// The screen and the joined table are held apart: releaseScreens drops the first and keeps the
// second, so openTable can still name a table whose screen is gone.
struct Slot {
    std::shared_ptr<GameTableScreen> screen;
    std::string classOverride;
    // Bit 16: joined; room in bits 8-15, board in 0-7. The reading threads read it.
    std::atomic<uint32_t> table { 0 };
};

// One slot per registered game, made at first use: registration is over by
// then, and the slots never change shape afterwards, so the reading threads
// may look one up while the main thread works.
std::map<int32_t, Slot>& slots()
{
    static std::map<int32_t, Slot> all = [] {
        std::map<int32_t, Slot> made;
        // Built in place because the atomic member makes a Slot neither copyable nor movable. An
        // id met twice keeps its first slot.
        for (const GameInfo* game : GameRegistry::games())
            made.try_emplace(game->id);
        return made;
    }();
    return all;
}

// Null for an id the registry did not have when the slots were made. The pointer stays good, since
// map nodes do not move and no slot is erased.
Slot* slotOf(int32_t gameId)
{
    auto& all = slots();
    const auto found = all.find(gameId);
    return found == all.end() ? nullptr : &found->second;
}

struct Handlers {
    // Until a test resets them, every game's handler is the registry's.
    bool fromRegistry = true;
    // An entry here wins over the registry's handler, even when its getter is empty; such a game
    // then gets no handler in startGame.
    std::map<int32_t, GameController::HandlerGetter> set;
};

Handlers& handlers()
{
    static Handlers all;
    return all;
}

// Held weakly, so this does not keep the controller alive. Once its owner lets it go, navigation()
// falls back to the app delegate's.
std::weak_ptr<platform::NavigationController>& navigationOverride()
{
    static std::weak_ptr<platform::NavigationController> navigation;
    return navigation;
}


std::shared_ptr<platform::NavigationController> navigation()
{
    if (auto navigation = navigationOverride().lock())
        return navigation;
    if (auto* delegate = VuroOnlineAppDelegate::sharedDelegate())
        return delegate->navigationController();
    return nullptr;
}

// A join that succeeds while the table is already on the stack (a second reply,
// or a screen pushed over the table) shows that table again instead of pushing
// it twice, which would leave the stack holding one screen in two places.
void showOnStack(platform::NavigationController& stack, const std::shared_ptr<platform::ViewController>& screen)
{
    for (const auto& shown : stack.viewControllers()) {
        if (shown == screen) {
            // Screens above the table come off with this. The return must follow at once, because
            // the pop changes the list being walked.
            stack.popToViewController(*screen, true);
            return;
        }
    }
    stack.pushViewController(screen, true);
}

// The table screens closed since the loop last came round: let go of here,
// never under a call of the screen's own that changed the stack.
std::vector<std::shared_ptr<GameTableScreen>>& closedScreens()
{
    static std::vector<std::shared_ptr<GameTableScreen>> closed;
    return closed;
}

// The questions a table raises about itself: answered once it is gone, they
// would act on the board list or on the next table.
constexpr DialogKind kTableQuestions[] = { DLG_LEAVE_TABLE, DLG_SKIP_TURN, DLG_DRAW_OFFER, DLG_RESIGN };

// Searches from the top down, so the board grid nearest the table has its touch count set back to
// 0; grids further down keep theirs.
void clearBoardGridGuard(platform::NavigationController& stack)
{
    const auto& shown = stack.viewControllers();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (auto grid = std::dynamic_pointer_cast<IBoardGridScreen>(*it)) {
            grid->setnumOfTouchUp(0);
            return;
        }
    }
}

} // namespace

// Read when startGame runs, so a getter set after that has no effect until startGame runs again.
void GameController::setMessageHandler(int32_t gameId, HandlerGetter getter)
{
    handlers().set[gameId] = std::move(getter);
}

void GameController::startGame()
{
    for (const GameInfo* game : GameRegistry::games()) {
        HandlerGetter getter;
        if (const auto set = handlers().set.find(game->id); set != handlers().set.end())
            getter = set->second;
        else if (handlers().fromRegistry)
            getter = game->makeHandler;
        if (!getter)
            continue;
        if (auto handler = getter())
            GlobalLogicHandler::getInstance().addGameMessageHandler(std::move(handler));
    }
}

void GameController::doPlayWithGameId(int32_t gameId) { GlobalService::getInstance().setGameType(gameId); }

// An unknown game, a class that cannot be made or a screen of the wrong family ends this with a
// log line, before a joined table is recorded or the stack is touched.
void GameController::showScreen(int32_t gameId, int8_t room, int8_t board, int32_t owner, int32_t money,
    PlayerList players)
{
    const GameInfo* info = GameRegistry::find(gameId);
    Slot* found = slotOf(gameId);
    if (!info || !found || !info->hasTable()) {
        platform::Log::print("no table screen for game " + std::to_string(gameId));
        return;
    }
    Slot& slot = *found;
    if (!slot.screen) {
        const std::string className = slot.classOverride.empty() ? std::string(info->screenClass) : slot.classOverride;
        slot.screen = ScreenRegistry::make<GameTableScreen>(className);
        if (!slot.screen) {
            platform::Log::print("no table screen for game " + std::to_string(info->id));
            return;
        }
    }
    auto screen = slot.screen;
    auto card = std::dynamic_pointer_cast<CardTableScreen>(screen);
    auto twoPlayer = std::dynamic_pointer_cast<TwoPlayerTableOperations>(screen);
    const bool twoPlayerBoard = info->family == GameFamily::TwoPlayerBoard;
    if ((twoPlayerBoard && !twoPlayer) || (!twoPlayerBoard && !card)) {
        platform::Log::print("table screen of game " + std::to_string(info->id) + " is of the wrong family");
        return;
    }
    // The bet tables are told their room, board and stake by their own events.
    if (info->family == GameFamily::FourSeatCards || info->family == GameFamily::Poker) {
        card->setRoomId(room);
        card->setBoardId(board);
        card->setMoney(money);
    }
    // Room 3 and board 5 give 0x10305. The casts through uint8_t keep a negative number inside its
    // own byte; sign extension would otherwise overwrite the joined bit and the room.
    slot.table.store((1u << 16) | (uint32_t(uint8_t(room)) << 8) | uint8_t(board));

    auto stack = navigation();
    if (auto view = std::dynamic_pointer_cast<platform::ViewController>(screen); stack && view)
        showOnStack(*stack, view);
    // The screen may be the one used for an earlier join, so it is reset before the new players
    // are seated. Without a card interface the family check above has already ensured that
    // twoPlayer is set.
    if (card) {
        card->resetView();
        card->setupPlayersWithRoom(room, board, owner, money, std::move(players));
    } else {
        twoPlayer->setPlayersWithRoomId(room, board, owner, money, std::move(players));
    }
    if (stack)
        clearBoardGridGuard(*stack);
}

// Takes the table off the stack together with whatever lies over it. The slot is left as it is
// here; closeTablesOffStack is what empties it.
void GameController::popTableScreen(int32_t gameId)
{
    auto table = std::dynamic_pointer_cast<platform::ViewController>(screenOfGameId(gameId));
    auto stack = navigation();
    if (!table || !stack)
        return;
    const auto& shown = stack->viewControllers();
    if (!shown.empty() && shown.back() == table) {
        stack->popViewController(true);
        return;
    }
    // With three screens this tries index 2, then 1. Index 0 is left out because there is no
    // screen beneath it to return to.
    for (size_t i = shown.size(); i-- > 1;) {
        if (shown[i] == table) {
            // Copied: popping changes the stack the reference points into.
            const auto below = shown[i - 1];
            stack->popToViewController(*below, true);
            return;
        }
    }
}

void GameController::releaseScreens()
{
    closedScreens().clear();
    for (auto& [id, slot] : slots())
        slot.screen.reset();
}

// The stack passed in must already be in its new state, as a table is judged closed by its absence
// from it.
void GameController::closeTablesOffStack(const platform::NavigationController& stack)
{
    const auto& shown = stack.viewControllers();
    bool closed = false;
    for (auto& [id, slot] : slots()) {
        auto view = std::dynamic_pointer_cast<platform::ViewController>(slot.screen);
        // Empty slots are passed over here too, since the cast of a null screen gives null.
        if (!view || std::find(shown.begin(), shown.end(), view) != shown.end())
            continue;
        platform::Log::format("table of game %d left: closed", id);
        slot.table.store(0);
        // The move leaves the slot empty, so the next join makes a new screen while this one lives
        // on until the queued clear.
        closedScreens().push_back(std::move(slot.screen));
        closed = true;
    }
    if (!closed)
        return;
    for (DialogKind kind : kTableQuestions)
        UIController::closeDialogOfKind(kind);
    platform::dispatchToMain([] { closedScreens().clear(); });
}

// Unlike releaseScreens, this also forgets the joined tables. It leaves the stack and the open
// questions alone.
void GameController::closeTables()
{
    for (auto& [id, slot] : slots()) {
        slot.table.store(0);
        slot.screen.reset();
    }
}

// With several games of the family holding a screen, the first in registry order is returned.
std::shared_ptr<GameTableScreen> GameController::screenOfFamily(GameFamily family)
{
    for (const GameInfo* game : GameRegistry::games()) {
        if (game->family != family)
            continue;
        if (auto table = screenOfGameId(game->id))
            return table;
    }
    return nullptr;
}

std::shared_ptr<GameTableScreen> GameController::screenOfGameId(int gameId)
{
    if (!hasTable(gameId))
        return nullptr;
    const Slot* slot = slotOf(gameId);
    return slot ? slot->screen : nullptr;
}

// Compares by address, so a screen already moved out of its slot counts as not open.
bool GameController::isOpenTableScreen(const GameTableScreen& screen)
{
    for (const auto& [id, slot] : slots()) {
        if (slot.screen.get() == &screen)
            return (slot.table.load() & (1u << 16)) != 0;
    }
    return false;
}

std::optional<GameController::TableRoom> GameController::openTable(int gameId)
{
    if (!hasTable(gameId))
        return std::nullopt;
    const Slot* slot = slotOf(gameId);
    if (!slot)
        return std::nullopt;
    // Loaded once, so that the joined bit, room and board come from the same store.
    const uint32_t table = slot->table.load();
    if (!(table & (1u << 16)))
        return std::nullopt;
    // Undoes the packing in showScreen: 0x10305 shifted by 8 is 0x103, cut to a byte it is room 3,
    // and the low byte is board 5. The int8_t casts bring negative numbers back.
    return TableRoom { int8_t(uint8_t(table >> 8)), int8_t(uint8_t(table)) };
}

bool GameController::hasTable(int gameId)
{
    const GameInfo* game = GameRegistry::findQuietly(gameId);
    return game && game->hasTable();
}

// The caller must keep its own reference to the controller; passing null returns to the
// delegate's.
void GameController::setNavigationController(std::shared_ptr<platform::NavigationController> navigation)
{
    navigationOverride() = navigation;
}

void GameController::resetForTesting()
{
    closedScreens().clear();
    for (auto& [id, slot] : slots()) {
        slot.screen.reset();
        slot.classOverride.clear();
        slot.table.store(0);
    }
    // Stays off from here on: later startGame calls install just the handlers given through
    // setMessageHandler.
    handlers().fromRegistry = false;
    handlers().set.clear();
    navigationOverride().reset();
}

// Counts when the slot next makes a screen; one already made is kept. An unknown game is ignored.
void GameController::setScreenClassForTesting(int32_t gameId, std::string className)
{
    if (Slot* slot = slotOf(gameId))
        slot->classOverride = std::move(className);
}
