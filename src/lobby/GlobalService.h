#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class ConnectOKListener;

namespace transport {
class IMobileClient;
class Message;
}

// The lobby's side of the connection: the server address and client identity,
// the screen to tell once the server accepts the client, and one request method
// per lobby command. Requests may be built on any thread; the connection's send
// queue takes them in order.
class GlobalService {
public:
    static GlobalService& getInstance();

    static bool isConnected();

    // The server host; until set, the configuration value "Server".
    static std::string IP();
    static void setIP(std::string ip);
    // The server port; until set (non-zero), the configuration value "Port".
    static int32_t PORT();
    static void setPORT(int32_t port);
    static int8_t PROVIDER();
    static void setPROVIDER(int8_t provider);
    static int8_t CLIENT_TYPE();
    static void setCLIENT_TYPE(int8_t clientType);
    static std::string VERSION() { return "2.3.0"; }

    // Makes the lobby's dispatcher the connection's listener and starts a connection
    // to IP and PORT; the outcome arrives later as a connection event.
    void connect();

    // Not owned: a screen that goes away while it is the listener clears it first.
    void setConnectOKListener(ConnectOKListener* listener);
    ConnectOKListener* getConnectOKListener() const;
    // Clears the listener only if it is still `listener` (a screen may have named
    // itself meanwhile for its own connection).
    void clearConnectOKListener(ConnectOKListener* listener);

    // Client identity and sign-in.
    void sendClientInformation();
    void requestNewMessage();
    void getInfoWithKey(int key);
    void loginWithUsername(const std::string& username, const std::string& pwd, const std::string& version);
    void sendClientInformationV2();
    void requestRegisterWithUsername(const std::string& username, const std::string& password);
    void setLanguageForAppWithSubId(int32_t subId, const std::string& info);

    // Game choice, rooms and boards.
    void setGameType(int gameId);
    void requestRoomList();
    void requestBoardListWithRoomId(int8_t roomId);
    void joinAnyBoard();

    // Table commands shared by the games.
    void joinBoardWithroomId(int8_t roomId, int8_t boardId, const std::string& passOfBoard);
    void chatToBoardWithRoom(int8_t roomId, int8_t boardId, const std::string& text);
    void kickWithRoomId(int8_t roomId, int8_t boardId, int32_t kickId);
    void leaveBoardWithRoomId(int8_t roomId, int8_t boardId);
    void readyWithRoomId(int8_t roomId, int8_t boardId, bool isReady);
    void setPasswordWithRoomId(int8_t roomId, int8_t boardId, const std::string& passOfBoard);
    // Ba cây and Xì dách take a player's own bet with command 24; the other games
    // set the table's stake with 19. Same fields either way.
    void setMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money);
    void startGameWithRoomId(int8_t roomId, int8_t boardId);
    void startGameWithRoomId(int8_t roomId, int8_t boardId, int8_t timeLimit);
    void requestBuzzWithId(int32_t userId);

    // For tests: forget the address, identity and listener set so far.
    static void resetForTesting();

private:
    GlobalService();

    // Builds one request: `writeFields` runs inside the request guard, and the
    // message is sent whatever happened there.
    template <typename WriteFields> void send(int16_t command, WriteFields&& writeFields);
    void sendWithoutFields(int16_t command);

    transport::IMobileClient& _session;
    mutable std::mutex m_listenerMutex;
    ConnectOKListener* connectOKListioner = nullptr;
};
