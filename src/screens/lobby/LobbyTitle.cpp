/*
 * Writes the lobby's title into the label held by the app delegate, leaving it unchanged when
 * either is missing.
 */
#include "screens/lobby/LobbyTitle.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"

std::optional<std::string_view> LobbyTitle::roomWordKey(int gameId)
{
    const GameInfo* game = GameRegistry::find(gameId);
    // An unknown game and a game with an empty key give the same answer, so callers need one check
    // only.
    if (!game || game->roomWordKey.empty())
        return std::nullopt;
    return game->roomWordKey;
}

void LobbyTitle::show(std::string_view text, bool upperCase)
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (delegate && delegate->lblWindowTitle())
        delegate->lblWindowTitle()->setText(upperCase ? platform::TextCase::uppercase(text) : std::string(text));
}

void LobbyTitle::showRoomWord(std::string_view suffix)
{
    const auto key = roomWordKey(UIController::gameType());
    if (!key)
        return;
    // The suffix is joined first and upper-cased with the word: "room" and " 5a" show as "ROOM
    // 5A".
    show(Resources::getInstance().textOrEmpty(*key) + std::string(suffix));
}
