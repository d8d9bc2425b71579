#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class IGameMessageHandler;

// The families of game tables; code outside a game asks the family, never the id.
enum class GameFamily {
    // Tiến lên and Phỏm: four seats, the owner's stake.
    FourSeatCards,
    // Ba cây and Xì dách: four seats, each player's own bet.
    BetTable,
    Poker,
    // Cờ tướng, Cờ vua, Caro and the falling-block game.
    TwoPlayerBoard,
};

// What the client knows of one game, as the game describes itself.
struct GameInfo {
    // The name it registers under (VURO_REGISTER_GAME's first argument), for
    // messages about the game.
    std::string_view name;
    // The game id on the wire (UIController::gameType).
    int32_t id = 0;
    // Where its message handler stands in the lobby's list of handlers, which
    // the lobby scans from the end: the larger, the earlier it is asked.
    int lobbyOrder = 0;
    // The class of its table screen (ScreenRegistry); empty for a game the lobby
    // lists but this client has no table for.
    std::string_view screenClass;
    GameFamily family = GameFamily::FourSeatCards;
    // Text keys: the game's name, the word before a room's number in the lobby's
    // title, and the name in a friend's "playing" status (empty: none shown).
    std::string_view titleKey;
    // The key of the title its message handler stores when the game is chosen.
    std::string_view gameTitleKey;
    std::string_view roomWordKey;
    std::string_view statusKey;
    // The board grid's seat markers (0-7, index 0 is seat 1) in the order
    // players fill them; the others are not drawn for this game.
    std::vector<int> seatOrder;
    // Its table stands upright (the window turns while it is shown).
    bool upright = false;
    // Its table popups are drawn on Caro's paper pictures.
    bool paperPopups = false;
    // Its cards are drawn from the pictures in which the ace is low.
    bool aceLowCards = false;
    // A two-player board with a resign button, and one whose "draw" answer goes
    // through another game's service (0: its own).
    bool resigns = false;
    int32_t drawAnswerGame = 0;
    // A card game whose turn can be skipped from the confirmation dialog.
    bool skipsTurns = false;
    // Where its achievements stand in the user's profile, which asks for them in
    // this order (-1: none are asked for), and whether the profile asks for
    // them without listing them.
    int achievementPlace = -1;
    bool achievementsUnlisted = false;
    // Its icon in the lobby's game list: the picture and the caption's text key
    // (neither when the list's interface file holds the icon), the name the icon
    // answers to (the scenarios tap it by that name), and its place in the list
    // (from 0; -1: not listed). A game listed as new carries a badge
    // until the user first opens it, and its icon stays in place while the others
    // come in.
    std::string_view listIcon;
    std::string_view listCaptionKey;
    std::string_view listIconName;
    int listPlace = -1;
    bool listedNew = false;
    // Makes (or returns) its message handler; none for a game without a table.
    std::function<std::shared_ptr<IGameMessageHandler>()> makeHandler;

    bool hasTable() const { return !screenClass.empty(); }
};

// The games the client is built with. Each game registers itself from its own
// folder, so that nothing outside the game lists the games or tells them apart
// by id: the lobby's handlers, the table screens, the lobby's titles and board
// grid, the dialogs and the table popups all read the description here.
//
// How to add a game: see "Adding a game" in the README. In short, in
// src/games/<game>/network/<Game>Game.cpp:
//     VURO_REGISTER_GAME(MyGame, { .id = 42, .lobbyOrder = 11, .screenClass = "MyGameView", ... })
// The folder's library is declared with vuro_library(... GAME ...): it is
// linked whole, so the registration is kept although no code names it, and it
// joins `games`, which the client and the tests link.
//
// Registration happens before main, in whatever order the linker runs the
// files; the registry keeps its own order (by lobbyOrder). After that it is only
// read, from any thread.
class GameRegistry {
public:
    // Registers `game`; a second game under the same id or in the same place of
    // the lobby's order is refused with a log line.
    static bool add(GameInfo game);

    // The game of `id`, or null with one log line naming the id when none is
    // registered (an id from the wire the client does not know).
    static const GameInfo* find(int32_t id);
    // The same without the log line, for a question whose answer may be "no game".
    static const GameInfo* findQuietly(int32_t id);

    // Every registered game, in the lobby's order.
    static std::vector<const GameInfo*> games();

    // The games whose achievements the profile asks for, in its order.
    static std::vector<const GameInfo*> achievementGames();

    // The games the lobby's game list shows, in its order.
    static std::vector<const GameInfo*> listedGames();

    // Whether game `id` is registered and of `family`.
    static bool isFamily(int32_t id, GameFamily family);

    // The game the lobby is in (UIController::gameType); null before one is
    // chosen or for one not built.
    static const GameInfo* currentGame();
    // Whether the current game is one with `flag` set, e.g. &GameInfo::upright.
    static bool currentHas(bool GameInfo::*flag);
    static bool currentIsFamily(GameFamily family);

    // Tests: take back a game registered for the test only.
    static void removeForTesting(int32_t id);
};

// In a game's own folder: registers its description under the name `Name`. A
// description names only what differs from GameInfo's defaults, which the
// compiler's warning about fields left out would otherwise refuse.
#define VURO_REGISTER_GAME(Name, ...)                                                                              \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")              \
    namespace {                                                                                                     \
    [[maybe_unused]] const bool registeredGame##Name = ::GameRegistry::add([] {                                      \
        ::GameInfo game __VA_ARGS__;                                                                                \
        game.name = #Name;                                                                                          \
        return game;                                                                                                \
    }());                                                                                                           \
    }                                                                                                               \
    _Pragma("GCC diagnostic pop")
