#pragma once

#include "app/GameRegistry.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/TwoPlayerTableOperations.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IGameMessageHandler;
namespace platform {
class NavigationController;
class ViewController;
} // namespace platform

// The game tables: registers the games' message handlers with the lobby, and
// owns one table screen per game, made at a join of that game and kept while it
// stays on the navigation stack. Which games there are, and what each one's table is, it reads from
// GameRegistry; a game is named by the id it registered, its id on the wire.
// Everything runs on the main thread except openTable(), which the games'
// reading threads ask.
class GameController {
public:
    struct TableRoom {
        int8_t roomId = 0;
        int8_t boardId = 0;
    };

    using HandlerGetter = std::function<std::shared_ptr<IGameMessageHandler>()>;

    // Tests: after resetForTesting only the handlers set here are registered.
    static void setMessageHandler(int32_t gameId, HandlerGetter getter);
    // Registers the handlers of the games that have one, in the lobby's order.
    static void startGame();
    // Asks the server to switch to a game; its reply makes the game current.
    static void doPlayWithGameId(int32_t gameId);

    using PlayerList = GameTableScreen::PlayerList;
    // A join of game `gameId` succeeded: makes its table when none is open (the
    // class the game registered), shows it and seats the players; one log line
    // and nothing else for an id without a table.
    static void showScreen(int32_t gameId, int8_t room, int8_t board, int32_t owner, int32_t money, PlayerList players);

    // Takes the game's table off the navigation stack after the user was removed
    // from it: pops it when it is on top, else pops to the screen just below it;
    // nothing when it is not on the stack or is its bottom.
    static void popTableScreen(int32_t gameId);
    // Lets go of every table screen, as the running client ends: they go while
    // the window and the run loop their views need are still there.
    static void releaseScreens();
    // A table screen no longer on `stack` was left, by whatever road (its leave
    // button, Escape, a kick, the server closing the table, a sign-out, a
    // dropped connection): its game has no open table any more, the questions
    // a table raises close, and the screen goes with its clocks and delayed
    // calls as soon as the stack's slide lets go of it, so that the next join
    // builds it as at the first. Called at every change of the stack.
    static void closeTablesOffStack(const platform::NavigationController& stack);
    // After the connection dropped: no table is open any more, and each table
    // screen goes (with its clocks) once the navigation stack lets go of it, so
    // that the next join of its game builds it as at the first.
    static void closeTables();
    // The table screen of the first game of `family` (in the lobby's order) whose
    // table was made; null when none was.
    static std::shared_ptr<GameTableScreen> screenOfFamily(GameFamily family);
    // The table screen of a game id; null while no table of the game is open,
    // or for an id without a table.
    static std::shared_ptr<GameTableScreen> screenOfGameId(int gameId);
    static std::shared_ptr<CardTableScreen> cardScreenOfGameId(int gameId)
    {
        return std::dynamic_pointer_cast<CardTableScreen>(screenOfGameId(gameId));
    }
    static std::shared_ptr<TwoPlayerTableOperations> twoPlayerScreenOfGameId(int gameId)
    {
        return std::dynamic_pointer_cast<TwoPlayerTableOperations>(screenOfGameId(gameId));
    }

    // The room and board of the game's open table, readable from any thread;
    // nothing while none is open or for an id without a table.
    static std::optional<TableRoom> openTable(int gameId);

    // Whether `gameId` is a registered game with a table.
    static bool hasTable(int gameId);
    // Whether `screen` is the screen of a game's open table: false once its
    // table was left, while the screen may still be on its way out.
    static bool isOpenTableScreen(const GameTableScreen& screen);

    // Where the tables are pushed; the application's navigation controller by default.
    static void setNavigationController(std::shared_ptr<platform::NavigationController> navigation);
    // Tests: forget every screen and handler, and build a game's table from another class.
    static void resetForTesting();
    static void setScreenClassForTesting(int32_t gameId, std::string className);
};
