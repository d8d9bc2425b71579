#pragma once

#include "app/model/ChargeMoneyInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ConnectOKListener;

// What the application shell asks of the lobby protocol and the connection,
// which are built above it: the lobby registers its implementation at start-up
// (UIController::setLobbyLink). Each call is one request of GlobalService, one
// operation of GlobalLogicHandler or the silent close of MobileClient.
class LobbyLink {
public:
    virtual ~LobbyLink() = default;

    // GlobalService requests.
    virtual void buyAvatarWithId(int32_t avatarId) = 0;
    virtual void requestBuyItem(int32_t itemId) = 0;
    virtual void sendChargeMoney(const ChargeMoneyInfo& info, const std::optional<std::string>& serial,
        const std::optional<std::string>& pin) = 0;
    virtual void sendReceiptString(const ChargeMoneyInfo& info, const std::string& receipt,
        const std::optional<std::string>& pin) = 0;
    virtual void getSMSInfoWithKey(int8_t key) = 0;
    virtual void getInfoWithKey(int8_t key) = 0;
    virtual void requestFriendList() = 0;
    virtual void addFriendWithId(int32_t userId, int8_t type) = 0;
    virtual void joinBoardWithroomId(int8_t roomId, int8_t boardId, const std::string& password) = 0;
    virtual void leaveBoardWithRoomId(int8_t roomId, int8_t boardId) = 0;
    virtual bool isConnected() = 0;
    // Names `listener` as the one to tell once the server accepts the client, and connects.
    virtual void connectWithListener(std::weak_ptr<ConnectOKListener> listener) = 0;

    // GlobalLogicHandler: whether a registered game message handler accepts the
    // game, and making that game the current one.
    virtual bool hasGameMessageHandlerFor(int8_t gameId) = 0;
    virtual void onSetGameTypeSuccessWithGame(int8_t gameId, bool isShowRoomList) = 0;

    // MobileClient manualDisconnect: closes the connection without telling anyone.
    virtual void manualDisconnect() = 0;

    // The purchase manager (StorePurchaseManager sharedHelper): starts a store purchase.
    virtual void buyProductIdentifier(const std::string& productId) = 0;
};
