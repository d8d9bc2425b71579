#pragma once

#include "transport/IMessageListener.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class GlobalLogicHandler;
class IGameMessageHandler;
class Player;
namespace transport {
class Message;
}

// The connection's only listener. It reads the replies that belong to the lobby
// and hands every other command to the current game's handler. Everything here
// runs on the reading thread unless marked otherwise.
class GlobalMessageHandler final : public transport::IMessageListener {
public:
    static GlobalMessageHandler& getInstance();

    // The most pages a shop or gift list may claim; the screens size their page
    // slots by it, so a larger count from the server drops the reply.
    static constexpr int32_t kMaxPageCount = 1000;

    void onConnectionOK() override;
    void onConnectionFail() override;
    void onDisconnected() override;
    void onMessage(transport::Message& message) override;
    void didWriteDataWithTag(long) override { }

    // The current game handler: none until the first game choice, then replaced by
    // each later choice and never cleared. Any thread.
    std::shared_ptr<IGameMessageHandler> gameMessageHandler() const;
    void setGameMessageHandler(std::shared_ptr<IGameMessageHandler> handler);

    // Main thread.
    void doShowAlertViewWithMessage(const std::string& text);
    void doShowEventWithMessage(const std::string& text);
    void pushRoomScreen(int gameId);

    // Reads reply 3 into a new player record for the user signing in; the main
    // thread makes it the signed-in player (GlobalLogicHandler::loginSuccess).
    // Throws, before anything changes, when the reply is cut short.
    std::shared_ptr<Player> saveUserInfoWithMessage(transport::Message& message);

    // For tests: forget the current game handler.
    void resetForTesting();

private:
    GlobalMessageHandler();

    void readClientInfoResult(transport::Message& message);
    void readLoginSuccess(transport::Message& message);
    void readLoginFail(transport::Message& message);
    void readRegisterInfo(transport::Message& message);
    void readRoomList(transport::Message& message);
    void readBoardList(transport::Message& message);
    void readSetMoneyError(transport::Message& message);
    void readSetGameType(transport::Message& message);
    void readServerNotice(transport::Message& message);
    void readEventNotice(transport::Message& message);
    void readAdminCommandResponse(transport::Message& message);
    void readNewVersion(transport::Message& message);
    void readTextList(transport::Message& message);
    void readInfo(transport::Message& message);

    void readChatFrom(transport::Message& message);
    void readSearchResult(transport::Message& message);
    void readInvitation(transport::Message& message);
    void readFriend(transport::Message& message);
    void readNewMessages(transport::Message& message);

    void readStrongest(transport::Message& message);
    void readRichest(transport::Message& message);
    void readPlayerDetail(transport::Message& message);
    void readUserData(transport::Message& message);
    void readList(transport::Message& message);
    void readUserProfile(transport::Message& message);

    void readLottoHistory(transport::Message& message);
    void readMyLottoHistory(transport::Message& message);
    void readBuyLotto(transport::Message& message);
    void readLottoResult(transport::Message& message);

    void readShop(transport::Message& message);
    void readChangeAvatar(transport::Message& message);
    void readMyAvatars(transport::Message& message);
    void readAvatarShopPage(transport::Message& message);
    void readAvatarPicture(transport::Message& message);
    void readImage(transport::Message& message);

    void readTransferMoney(transport::Message& message);
    void readChargeMoneyInfo(transport::Message& message);
    void readPurchaseResult(transport::Message& message);
    void readSMSSyntax(transport::Message& message);

    GlobalLogicHandler& globalLogicHandler;
    mutable std::mutex m_gameHandlerMutex;
    std::shared_ptr<IGameMessageHandler> m_gameMessageHandler;
};
