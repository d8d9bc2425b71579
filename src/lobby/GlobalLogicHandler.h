#pragma once

#include "app/model/Asset.h"
#include "app/model/Board.h"
#include "app/model/RoomInfo.h"
#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IGameMessageHandler;
class ILobbyShell;

// Turns lobby events into screen effects. The `on...` methods are called by the
// dispatcher on the reading thread; each hands its value to a main-thread twin,
// which acts only when the screen it is meant for is on top of the navigation
// stack. Only the login success waits for the main thread.
class GlobalLogicHandler {
public:
    static GlobalLogicHandler& getInstance();

    // The registered game handlers, in registration order. Any thread.
    static std::vector<std::shared_ptr<IGameMessageHandler>> getGameMessageHandlers();
    // Appends a handler unless the list already holds it.
    void addGameMessageHandler(std::shared_ptr<IGameMessageHandler> handler);

    // Set once at launch, before any connection; main thread.
    void setShell(ILobbyShell* shell);

    // Connection events (any thread).
    void onSetClientInfoOK();
    void onConnectOK();
    void onConnectFail();
    void onDisconnect();
    void onClearRMSRequest() { }
    void closeDialog();

    // Sign-in and registration.
    void onLoginSuccess();
    void loginSuccess();
    void onRegisterInfoWithUsername(
        const std::string& username, bool avail, const std::string& prefix, const std::string& to);
    void showAlertViewRegister(const std::string& text);

    // Game choice, rooms, boards.
    void onSetGameTypeSuccessWithGame(int8_t gameId, bool isShowRoomList);
    void openRoomListIfAsked();
    void onRoomList(std::vector<RoomInfo> rooms);
    void showListRoom(const std::vector<RoomInfo>& rooms);
    void onBoardListWithRoomId(int8_t roomId, std::vector<Board> boards);
    void showListBoard(const std::vector<Board>& boards);
    void onSetMoneyErrorWithError(const std::string& text);

    // Notices, information and version.
    void onGetInfoWithSubId(int8_t key, const std::optional<std::string>& info);
    void updateTellFriendViewWithInfo(const std::string& info);
    void showInfo(const std::string& link);
    void showEvent(const std::string& info);
    void showInfoEventTopup(const std::string& info);
    void onVersionWithInfo(const std::string& info, const std::string& url);
    void showVersion(const std::string& info, const std::string& url);
    void onAdminCommandResponseWithText(const std::string&) { }
    void onPresentReceived(std::vector<Asset> presents);
    void runNotice(const std::string& text);

    // What a disconnect asked for reports of the connection's traffic: nothing below
    // 150 bytes, then the used-size text with the bytes or the kilobytes.
    static std::optional<std::string> trafficReport(int64_t totalBytes);

    // Main thread: dialog kind -1 and an OK dialog with the text.
    void showAlertViewWithMessage(const std::string& text);
    void onShowMessageBox(const std::string& text);

    // Main thread: the screen on top of the navigation stack when it is a `Screen`.
    template <typename Screen> std::shared_ptr<Screen> screenOnTop() const
    {
        return std::dynamic_pointer_cast<Screen>(topScreen());
    }

    // For tests: forget the registered handlers and the shell.
    void resetForTesting();

private:
    GlobalLogicHandler() = default;

    std::shared_ptr<ILobbyScreen> topScreen() const;
    void popToFirstScreen();
    // The store-review switch from the answer to information key 8.
    static void applyApplicationFlags(const std::string& flags);

    ILobbyShell* m_shell = nullptr;
};
