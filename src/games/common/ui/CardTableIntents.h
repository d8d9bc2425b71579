#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CardTableScreen;

// What a user of a card table asks for, wired by the game that makes the table:
// the shared card-table screen calls these and knows nothing of the wire.
struct CardTableIntents {
    std::function<void(int32_t userId)> onPlayerInfo;
    std::function<void(bool ready)> onReady;
    std::function<void()> onStart;
    std::function<void(const std::string& text)> onChat;
    std::function<void(int32_t userId)> onKick;
    // The room and board of the table that is left: the open table of the
    // current game, which need not be the one this screen last showed.
    std::function<void(int8_t roomId, int8_t boardId)> onLeave;

    // Each request goes to the lobby's service for the room and board that
    // `table` holds when it is made; `table` must outlive what is returned.
    static CardTableIntents throughLobby(const CardTableScreen& table);
};
