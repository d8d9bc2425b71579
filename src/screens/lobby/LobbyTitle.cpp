#include "screens/lobby/LobbyTitle.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"

std::optional<std::string_view> LobbyTitle::roomWordKey(int gameId)
{
    switch (gameId) {
    case 3: return "VURO_roomTienLen";
    case 12: return "VURO_roomTienLenMB";
    case 7:
    case 13: return "VURO_roomPhom";
    case 5: return "VURO_roomCoTuong";
    case 9: return "VURO_roomCoVua";
    case 11: return "VURO_roomBaiCao";
    case 2: return "VURO_roomXiZach";
    case 1: return "VURO_roomCaro";
    case 8: return "VURO_roomTetris";
    case 4: return "VURO_roomPoker";
    default: return std::nullopt;
    }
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
    show(Resources::getInstance().textOrEmpty(*key) + std::string(suffix));
}
