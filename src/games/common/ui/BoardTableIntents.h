#pragma once

#include <functional>
#include <string>

class TwoPlayerTableOperations;

// What a user of a two-player table asks for of the lobby, wired by the game
// that makes the table: the shared board-table screen calls these and knows
// nothing of the wire. Each game's own requests are in its own intents.
struct BoardTableIntents {
    std::function<void()> onStart;
    std::function<void(bool ready)> onReady;
    std::function<void()> onLeave;
    std::function<void(const std::string& text)> onChat;

    // Each request goes to the lobby's service for the room and board that
    // `table` holds when it is made; `table` must outlive what is returned.
    static BoardTableIntents throughLobby(const TwoPlayerTableOperations& table);
};
