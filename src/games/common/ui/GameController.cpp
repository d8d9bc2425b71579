#include "games/common/ui/GameController.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"

#include <atomic>

namespace {

enum class Family { Card, CardSeatedOnly, TwoPlayer };

struct GameRow {
    int gameId;
    const char* screenClass;
    Family family;
};

// The registration order; the interface file is each screen class's own.
constexpr std::array<GameRow, GameController::kGames> kRows { {
    {3, "TienLenView", Family::Card},
    {13, "PhomNewView", Family::Card},
    {5, "CoTuongView", Family::TwoPlayer},
    {9, "CoVuaView", Family::TwoPlayer},
    {11, "BaiCaoView", Family::CardSeatedOnly},
    {2, "XiZachView", Family::CardSeatedOnly},
    {1, "CaroView", Family::TwoPlayer},
    {12, "TienLenMBView", Family::Card},
    {8, "TetrisView", Family::TwoPlayer},
    {4, "PokerView", Family::Card},
} };

struct Slot {
    std::shared_ptr<GameTableScreen> screen;
    GameController::HandlerGetter handler;
    std::string classOverride;
    // Bit 16: joined; room in bits 8-15, board in 0-7. The reading threads read it.
    std::atomic<uint32_t> table { 0 };
};

std::array<Slot, GameController::kGames>& slots()
{
    static std::array<Slot, GameController::kGames> all;
    return all;
}

std::weak_ptr<platform::NavigationController>& navigationOverride()
{
    static std::weak_ptr<platform::NavigationController> navigation;
    return navigation;
}

Slot& slotOf(GameController::Game game) { return slots()[static_cast<size_t>(game)]; }
const GameRow& rowOf(GameController::Game game) { return kRows[static_cast<size_t>(game)]; }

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
            stack.popToViewController(*screen, true);
            return;
        }
    }
    stack.pushViewController(screen, true);
}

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

void GameController::setMessageHandler(Game game, HandlerGetter getter) { slotOf(game).handler = std::move(getter); }

void GameController::startGame()
{
    for (size_t i = 0; i < kGames; ++i) {
        if (const auto& getter = slots()[i].handler) {
            if (auto handler = getter())
                GlobalLogicHandler::getInstance().addGameMessageHandler(std::move(handler));
        }
    }
}

void GameController::doPlayWithGameId(int32_t gameId) { GlobalService::getInstance().setGameType(gameId); }

void GameController::showScreen(Game game, int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players)
{
    Slot& slot = slotOf(game);
    const GameRow& row = rowOf(game);
    if (!slot.screen) {
        const std::string className = slot.classOverride.empty() ? row.screenClass : slot.classOverride;
        slot.screen = ScreenRegistry::make<GameTableScreen>(className);
        if (!slot.screen) {
            platform::Log::print("no table screen for game " + std::to_string(row.gameId));
            return;
        }
    }
    auto screen = slot.screen;
    auto card = std::dynamic_pointer_cast<CardTableScreen>(screen);
    auto twoPlayer = std::dynamic_pointer_cast<TwoPlayerTableOperations>(screen);
    if ((row.family == Family::TwoPlayer && !twoPlayer) || (row.family != Family::TwoPlayer && !card)) {
        platform::Log::print("table screen of game " + std::to_string(row.gameId) + " is of the wrong family");
        return;
    }
    if (row.family == Family::Card) {
        card->setRoomId(room);
        card->setBoardId(board);
        card->setMoney(money);
    }
    slot.table.store((1u << 16) | (uint32_t(uint8_t(room)) << 8) | uint8_t(board));

    auto stack = navigation();
    if (auto view = std::dynamic_pointer_cast<platform::ViewController>(screen); stack && view)
        showOnStack(*stack, view);
    if (card) {
        card->resetView();
        card->setupPlayersWithRoom(room, board, owner, money, std::move(players));
    } else {
        twoPlayer->setPlayersWithRoomId(room, board, owner, money, std::move(players));
    }
    if (stack)
        clearBoardGridGuard(*stack);
}

#define VURO_SHOW(Name, GameName)                                                                                    \
    void GameController::show##Name##ScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money,          \
        PlayerList players)                                                                                          \
    {                                                                                                                \
        showScreen(Game::GameName, room, board, owner, money, std::move(players));                                   \
    }
VURO_SHOW(TienLen, TienLen)
VURO_SHOW(TienLenMB, TienLenMB)
VURO_SHOW(PhomNew, PhomNew)
VURO_SHOW(CoTuong, CoTuong)
VURO_SHOW(CoVua, CoVua)
VURO_SHOW(BaiCao, BaiCao)
VURO_SHOW(XiZach, XiZach)
VURO_SHOW(Caro, Caro)
VURO_SHOW(Tetris, Tetris)
VURO_SHOW(Poker, Poker)
#undef VURO_SHOW

void GameController::popTableScreen(Game game)
{
    auto table = std::dynamic_pointer_cast<platform::ViewController>(screen(game));
    auto stack = navigation();
    if (!table || !stack)
        return;
    const auto& shown = stack->viewControllers();
    if (!shown.empty() && shown.back() == table) {
        stack->popViewController(true);
        return;
    }
    for (size_t i = shown.size(); i-- > 1;) {
        if (shown[i] == table) {
            // Copied: popping changes the stack the reference points into.
            const auto below = shown[i - 1];
            stack->popToViewController(*below, true);
            return;
        }
    }
}

std::shared_ptr<GameTableScreen> GameController::screen(Game game) { return slotOf(game).screen; }

void GameController::releaseScreens()
{
    for (auto& slot : slots())
        slot.screen.reset();
}

std::shared_ptr<CardTableScreen> GameController::cardScreen(Game game)
{
    return std::dynamic_pointer_cast<CardTableScreen>(screen(game));
}

std::shared_ptr<TwoPlayerTableOperations> GameController::twoPlayerScreen(Game game)
{
    return std::dynamic_pointer_cast<TwoPlayerTableOperations>(screen(game));
}

std::shared_ptr<GameTableScreen> GameController::screenOfGameId(int gameId)
{
    const auto game = gameOfId(gameId);
    return game ? screen(*game) : nullptr;
}

std::optional<GameController::TableRoom> GameController::openTable(int gameId)
{
    const auto game = gameOfId(gameId);
    if (!game)
        return std::nullopt;
    const uint32_t table = slotOf(*game).table.load();
    if (!(table & (1u << 16)))
        return std::nullopt;
    return TableRoom { int8_t(uint8_t(table >> 8)), int8_t(uint8_t(table)) };
}

std::optional<GameController::Game> GameController::gameOfId(int gameId)
{
    for (size_t i = 0; i < kGames; ++i) {
        if (kRows[i].gameId == gameId)
            return static_cast<Game>(i);
    }
    return std::nullopt;
}

int GameController::gameId(Game game) { return rowOf(game).gameId; }
const char* GameController::screenClass(Game game) { return rowOf(game).screenClass; }

void GameController::setNavigationController(std::shared_ptr<platform::NavigationController> navigation)
{
    navigationOverride() = navigation;
}

void GameController::resetForTesting()
{
    for (auto& slot : slots()) {
        slot.screen.reset();
        slot.handler = nullptr;
        slot.classOverride.clear();
        slot.table.store(0);
    }
    navigationOverride().reset();
}

void GameController::setScreenClassForTesting(Game game, std::string className)
{
    slotOf(game).classOverride = std::move(className);
}
