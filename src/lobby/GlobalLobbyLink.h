#pragma once

#include "app/LobbyLink.h"

// The lobby's side of what the application shell asks of it: each call is the
// GlobalService request, GlobalLogicHandler operation, connection close or store
// purchase of the same name. Registered with UIController at start-up.
class GlobalLobbyLink final : public LobbyLink {
public:
    static GlobalLobbyLink& getInstance();

    void buyAvatarWithId(int32_t avatarId) override;
    void requestBuyItem(int32_t itemId) override;
    void sendChargeMoney(const ChargeMoneyInfo& info, const std::optional<std::string>& serial,
        const std::optional<std::string>& pin) override;
    void sendReceiptString(const ChargeMoneyInfo& info, const std::string& receipt,
        const std::optional<std::string>& pin) override;
    void getSMSInfoWithKey(int8_t key) override;
    void getInfoWithKey(int8_t key) override;
    void requestFriendList() override;
    void addFriendWithId(int32_t userId, int8_t type) override;
    void joinBoardWithroomId(int8_t roomId, int8_t boardId, const std::string& password) override;
    void leaveBoardWithRoomId(int8_t roomId, int8_t boardId) override;
    bool isConnected() override;
    void connectWithListener(std::weak_ptr<ConnectOKListener> listener) override;
    bool hasGameMessageHandlerFor(int8_t gameId) override;
    void onSetGameTypeSuccessWithGame(int8_t gameId, bool isShowRoomList) override;
    void manualDisconnect() override;
    void buyProductIdentifier(const std::string& productId) override;

private:
    GlobalLobbyLink() = default;
};
