/*
 * Strips spaces and tabs from both ends only; blanks between words stay as typed.
 */
#include "games/common/ui/TableChatText.h"

std::string TableChatText::trimmed(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = line.find_last_not_of(" \t");
    return std::string(line.substr(first, last - first + 1));
}
