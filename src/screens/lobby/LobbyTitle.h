#pragma once

#include <optional>
#include <string>
#include <string_view>

// The window title of the lobby's screens, shown upper-case in the top bar.
class LobbyTitle {
public:
    // The text key of the room word of game `gameId`; none for a game without one.
    static std::optional<std::string_view> roomWordKey(int gameId);
    // Puts `text`, upper-cased unless told otherwise, into the top bar's title.
    static void show(std::string_view text, bool upperCase = true);
    // The room word of the current game followed by `suffix`, or nothing
    // changed when the current game has no room word.
    static void showRoomWord(std::string_view suffix = {});
};
