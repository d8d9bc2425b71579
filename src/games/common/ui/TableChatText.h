#pragma once

#include <string>
#include <string_view>

// A line the user typed for the table chat, as it is sent and shown: without the
// blanks and tabs around it; nothing is left of a line of blanks.
class TableChatText {
public:
    static std::string trimmed(std::string_view line);
};
