#pragma once

#include "app/GameRegistry.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/TwoPlayerTableOperations.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class IGameMessageHandler;
namespace platform {
class NavigationController;
class ViewController;
} // namespace platform

// The game tables: registers the games' message handlers with the lobby, and
// owns one table screen per game, made at that game's first join and kept for
// the run. Which games there are, and what each one's table is, it reads from
// GameRegistry. Everything runs on the main thread except openTable(), which
// the games' reading threads ask.
class GameController {
public:
    // A game, by its id on the wire. The names are those of the games built
    // today, kept for the code that already spells them; any registered id is a
    // game, and a new game names its id in its own folder.
    enum class Game : int32_t { Caro = 1, XiZach = 2, TienLen = 3, Poker = 4, CoTuong = 5, Tetris = 8, CoVua = 9, BaiCao = 11, TienLenMB = 12, PhomNew = 13 };

    struct TableRoom {
        int8_t roomId = 0;
        int8_t boardId = 0;
    };

    using HandlerGetter = std::function<std::shared_ptr<IGameMessageHandler>()>;

    // Tests: after resetForTesting only the handlers set here are registered.
    static void setMessageHandler(Game game, HandlerGetter getter);
    // Registers the handlers of the games that have one, in the lobby's order.
    static void startGame();
    // Asks the server to switch to a game; its reply makes the game current.
    static void doPlayWithGameId(int32_t gameId);

    using PlayerList = GameTableScreen::PlayerList;
    static void showTienLenScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showTienLenMBScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showPhomNewScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showCoTuongScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showCoVuaScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showBaiCaoScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showXiZachScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showCaroScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showTetrisScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showPokerScreenWithRoom(int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);
    static void showScreen(Game game, int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);

    // Takes the game's table off the navigation stack after the user was removed
    // from it: pops it when it is on top, else pops to the screen just below it;
    // nothing when it is not on the stack or is its bottom.
    static void popTableScreen(Game game);

    // The game's table screen; null before its first join.
    static std::shared_ptr<GameTableScreen> screen(Game game);
    // Lets go of every table screen, as the running client ends: they go while
    // the window and the run loop their views need are still there.
    static void releaseScreens();
    // After the connection dropped: no table is open any more, and each table
    // screen goes (with its clocks) once the navigation stack lets go of it, so
    // that the next join of its game builds it as at the first.
    static void closeTables();
    static std::shared_ptr<CardTableScreen> cardScreen(Game game);
    static std::shared_ptr<CardTableScreen> getTienLenView() { return cardScreen(Game::TienLen); }
    static std::shared_ptr<CardTableScreen> getTienLenMBView() { return cardScreen(Game::TienLenMB); }
    static std::shared_ptr<CardTableScreen> getPhomNewView() { return cardScreen(Game::PhomNew); }
    static std::shared_ptr<CardTableScreen> getBaiCaoView() { return cardScreen(Game::BaiCao); }
    static std::shared_ptr<CardTableScreen> getXiZachView() { return cardScreen(Game::XiZach); }
    static std::shared_ptr<CardTableScreen> getPokerView() { return cardScreen(Game::Poker); }
    static std::shared_ptr<TwoPlayerTableOperations> twoPlayerScreen(Game game);
    // The table screen of the first game of `family` (in the lobby's order) whose
    // table was made; null when none was.
    static std::shared_ptr<GameTableScreen> screenOfFamily(GameFamily family);
    // The screen of a game id (UIController::gameType); null for an id without a table.
    static std::shared_ptr<GameTableScreen> screenOfGameId(int gameId);
    static std::shared_ptr<CardTableScreen> cardScreenOfGameId(int gameId)
    {
        return std::dynamic_pointer_cast<CardTableScreen>(screenOfGameId(gameId));
    }

    // The room and board of the game's last join, readable from any thread;
    // nothing before its first join or for an id without a table.
    static std::optional<TableRoom> openTable(int gameId);

    // The game of a registered id with a table; nothing for another.
    static std::optional<Game> gameOfId(int gameId);
    static int gameId(Game game) { return static_cast<int>(game); }
    // Its table screen's class; empty for a game without a table.
    static std::string_view screenClass(Game game);

    // Where the tables are pushed; the application's navigation controller by default.
    static void setNavigationController(std::shared_ptr<platform::NavigationController> navigation);
    // Tests: forget every screen and handler, and build a game's table from another class.
    static void resetForTesting();
    static void setScreenClassForTesting(Game game, std::string className);
};
