/*
 * Forwards the lobby's requests to the singletons that carry them out, keeping no state of its
 * own. Most calls go to GlobalService with their arguments unchanged. Questions about game
 * handlers and the game type go to GlobalLogicHandler, store purchases to StorePurchaseManager,
 * and a manual disconnect straight to the transport client.
 */
#include "lobby/GlobalLobbyLink.h"

#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IGameMessageHandler.h"
#include "lobby/StorePurchaseManager.h"
#include "transport/MobileClient.h"

#include <algorithm>

GlobalLobbyLink& GlobalLobbyLink::getInstance()
{
    static GlobalLobbyLink instance;
    return instance;
}

void GlobalLobbyLink::buyAvatarWithId(int32_t avatarId) { GlobalService::getInstance().buyAvatarWithId(avatarId); }

void GlobalLobbyLink::requestBuyItem(int32_t itemId) { GlobalService::getInstance().requestBuyItem(itemId); }

void GlobalLobbyLink::sendChargeMoney(
    const ChargeMoneyInfo& info, const std::optional<std::string>& serial, const std::optional<std::string>& pin)
{
    // An absent serial or pin is passed on as it is; nothing here fills one in or rejects the
    // request.
    GlobalService::getInstance().sendChargeMoney(info, serial, pin);
}

void GlobalLobbyLink::sendReceiptString(
    const ChargeMoneyInfo& info, const std::string& receipt, const std::optional<std::string>& pin)
{
    GlobalService::getInstance().sendReceiptString(info, receipt, pin);
}

void GlobalLobbyLink::getSMSInfoWithKey(int8_t key) { GlobalService::getInstance().getSMSInfoWithKey(key); }

void GlobalLobbyLink::getInfoWithKey(int8_t key) { GlobalService::getInstance().getInfoWithKey(key); }

void GlobalLobbyLink::requestFriendList() { GlobalService::getInstance().requestFriendList(); }

void GlobalLobbyLink::addFriendWithId(int32_t userId, int8_t type)
{
    GlobalService::getInstance().addFriendWithId(userId, type);
}

void GlobalLobbyLink::joinBoardWithroomId(int8_t roomId, int8_t boardId, const std::string& password)
{
    GlobalService::getInstance().joinBoardWithroomId(roomId, boardId, password);
}

void GlobalLobbyLink::leaveBoardWithRoomId(int8_t roomId, int8_t boardId)
{
    GlobalService::getInstance().leaveBoardWithRoomId(roomId, boardId);
}

bool GlobalLobbyLink::isConnected() { return GlobalService::isConnected(); }

void GlobalLobbyLink::connectWithListener(std::weak_ptr<ConnectOKListener> listener)
{
    auto& service = GlobalService::getInstance();
    // The listener is set before connect() is called, so that it is already in place however soon
    // the connection is made. The weak pointer means this call does not keep the listener alive.
    service.setConnectOKListener(std::move(listener));
    service.connect();
}

bool GlobalLobbyLink::hasGameMessageHandlerFor(int8_t gameId)
{
    const auto handlers = GlobalLogicHandler::getGameMessageHandlers();
    // The first handler that accepts the game id ends the search, and with no handlers the answer
    // is false. Entries are dereferenced unchecked, so the list must hold no null.
    return std::any_of(
        handlers.begin(), handlers.end(), [gameId](const auto& handler) { return handler->isGameType(gameId); });
}

void GlobalLobbyLink::onSetGameTypeSuccessWithGame(int8_t gameId, bool isShowRoomList)
{
    // Enters the logic handler directly, as though the game type had been set; no request is sent
    // from here.
    GlobalLogicHandler::getInstance().onSetGameTypeSuccessWithGame(gameId, isShowRoomList);
}

void GlobalLobbyLink::manualDisconnect() { transport::MobileClient::getInstance().manualDisconnect(); }

void GlobalLobbyLink::buyProductIdentifier(const std::string& productId)
{
    StorePurchaseManager::sharedHelper().buyProductIdentifier(productId);
}
