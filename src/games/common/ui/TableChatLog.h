#pragma once

#include "app/model/Chat.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The table chat as the chat popup lists it, and the user's own lines.
class TableChatLog {
public:
    // The user's line, trimmed: sent, then shown as the user's; a line of
    // blanks is dropped.
    static void sendMine(const std::string& line, const std::function<void(const std::string&)>& send,
        const std::function<void(int32_t userId, const std::string& name, const std::string& text)>& show);
    // A player's line joins the history; the system's (ids below 1) do not.
    static void record(std::vector<Chat>& history, int32_t userId, const std::string& name, const std::string& text);
};
