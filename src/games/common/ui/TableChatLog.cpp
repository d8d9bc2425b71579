/*
 * Handles chat lines on their way out and into the history. sendMine() passes the trimmed line to
 * the caller's send and then to its show, without waiting for an answer; record() appends to the
 * history the caller owns.
 */
#include "games/common/ui/TableChatLog.h"

#include "app/UIController.h"
#include "games/common/ui/TableChatText.h"

#include <utility>

void TableChatLog::sendMine(const std::string& line, const std::function<void(const std::string&)>& send,
    const std::function<void(int32_t userId, const std::string& name, const std::string& text)>& show)
{
    const std::string trimmed = TableChatText::trimmed(line);
    if (trimmed.empty())
        return;
    send(trimmed);
    auto me = UIController::myInfo();
    // Without user info the line is still shown, under id -1 and an empty name.
    show(me ? me->IDDB() : -1, me ? me->name() : std::string {}, trimmed);
}

void TableChatLog::record(std::vector<Chat>& history, int32_t userId, const std::string& name, const std::string& text)
{
    if (userId <= 0)
        return;
    Chat entry;
    entry.setName(name);
    entry.setContent(text);
    history.push_back(std::move(entry));
}
