#pragma once

#include "app/model/Chat.h"

#include <vector>

// The table chat popup's history, which its table fills with the lines it shows
// at the seats and empties when the table goes away.
class TableChatPopup {
public:
    virtual ~TableChatPopup() = default;

    // The lines in arrival order.
    virtual std::vector<Chat>& historyChat() = 0;
};
