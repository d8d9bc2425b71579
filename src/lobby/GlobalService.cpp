#include "lobby/GlobalService.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"
#include "transport/NamedException.h"

#include <atomic>
#include <exception>

namespace {

std::mutex g_ipMutex;
std::optional<std::string> g_ip;
std::atomic<int32_t> g_port { 0 };
std::atomic<int8_t> g_provider { 0 };
std::atomic<int8_t> g_clientType { 0 };

using transport::Message;

std::string bundleVersion()
{
    return Resources::getInstance().infoDictionary().value("CFBundleVersion", std::string());
}

} // namespace

GlobalService& GlobalService::getInstance()
{
    static GlobalService instance;
    return instance;
}

GlobalService::GlobalService()
    : _session(transport::MobileClient::getInstance())
{
}

bool GlobalService::isConnected() { return transport::MobileClient::getInstance().isConnected(); }

std::string GlobalService::IP()
{
    std::lock_guard lock(g_ipMutex);
    if (!g_ip)
        g_ip = Resources::getInstance().configText("Server").value_or("");
    return *g_ip;
}

void GlobalService::setIP(std::string ip)
{
    std::lock_guard lock(g_ipMutex);
    g_ip = std::move(ip);
}

int32_t GlobalService::PORT()
{
    int32_t port = g_port.load();
    if (port == 0) {
        port = Resources::getInstance().configInt("Port");
        g_port.store(port);
    }
    return port;
}

void GlobalService::setPORT(int32_t port) { g_port.store(port); }
int8_t GlobalService::PROVIDER() { return g_provider.load(); }
void GlobalService::setPROVIDER(int8_t provider) { g_provider.store(provider); }
int8_t GlobalService::CLIENT_TYPE() { return g_clientType.load(); }
void GlobalService::setCLIENT_TYPE(int8_t clientType) { g_clientType.store(clientType); }

void GlobalService::resetForTesting()
{
    {
        std::lock_guard lock(g_ipMutex);
        g_ip.reset();
    }
    g_port.store(0);
    g_provider.store(0);
    g_clientType.store(0);
    auto& service = getInstance();
    std::lock_guard lock(service.m_listenerMutex);
    service.connectOKListioner = nullptr;
}

void GlobalService::connect()
{
    _session.setHandler(&GlobalMessageHandler::getInstance());
    const int32_t port = PORT();
    if (port <= 0 || port > 0xFFFF) {
        platform::Log::format("connect: no usable port %d", port);
        return;
    }
    _session.connectToHost(IP(), static_cast<uint16_t>(port));
}

void GlobalService::setConnectOKListener(ConnectOKListener* listener)
{
    std::lock_guard lock(m_listenerMutex);
    connectOKListioner = listener;
}

ConnectOKListener* GlobalService::getConnectOKListener() const
{
    std::lock_guard lock(m_listenerMutex);
    return connectOKListioner;
}

void GlobalService::clearConnectOKListener(ConnectOKListener* listener)
{
    std::lock_guard lock(m_listenerMutex);
    if (connectOKListioner == listener)
        connectOKListioner = nullptr;
}

template <typename WriteFields> void GlobalService::send(int16_t command, WriteFields&& writeFields)
{
    Message message(command);
    try {
        writeFields(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception :%s", transport::NamedException::nameOf(e).c_str());
    }
    _session.sendMessage(std::move(message));
}

void GlobalService::sendWithoutFields(int16_t command) { _session.sendMessage(Message(command)); }

// --- Client identity and sign-in ---

void GlobalService::sendClientInformation()
{
    send(LobbyCommand::CS_CLIENT_INFO, [](Message& m) {
        m.writeInt(PROVIDER());
        m.writeInt(CLIENT_TYPE());
        m.writeUTF(VERSION());
        m.writeUTF(Resources::getInstance().currentLanguage());
        auto& device = platform::DeviceInfo::currentDevice();
        m.writeUTF(bundleVersion() + ";" + device.model() + ";" + device.systemVersion());
    });
}

void GlobalService::requestNewMessage() { sendWithoutFields(LobbyCommand::CS_NEW_MESSAGE); }

void GlobalService::getInfoWithKey(int key)
{
    send(LobbyCommand::CS_GET_INFO, [key](Message& m) { m.writeByte(static_cast<int8_t>(key)); });
}

void GlobalService::loginWithUsername(const std::string& username, const std::string& pwd, const std::string& version)
{
    platform::UserDefaults::standardUserDefaults().setString(username, "VURO_LOGIN_USERNAME");
    platform::CredentialStore::shared().setPassword(pwd, platform::CredentialStore::loginOldPass);
    send(LobbyCommand::CS_LOGIN, [&](Message& m) {
        m.writeUTF(username);
        m.writeUTF(pwd);
        m.writeUTF(version);
    });
}

void GlobalService::sendClientInformationV2()
{
    send(LobbyCommand::CS_CLIENT_INFO_V2, [](Message& m) {
        auto& device = platform::DeviceInfo::currentDevice();
        m.writeUTF(std::to_string(transport::MobileClient::getInstance().protocolId()));
        m.writeUTF(device.systemVersion());
        m.writeUTF(device.model());
        m.writeUTF(bundleVersion());
        m.writeUTF(std::string_view());
        m.writeUTF(Util::getNetworkType());
        m.writeUTF(device.uniqueIdentifier());
        m.writeUTF(device.model());
        m.writeUTF(device.carrierName());
        m.writeUTF("Apple");
    });
}

void GlobalService::requestRegisterWithUsername(const std::string& username, const std::string& password)
{
    platform::UserDefaults::standardUserDefaults().setString(username, "uname");
    platform::CredentialStore::shared().setPassword(password, platform::CredentialStore::password);
    platform::CredentialStore::shared().setPassword(password, platform::CredentialStore::registerPassword);
    send(LobbyCommand::CS_REGISTER, [&](Message& m) {
        m.writeUTF(username);
        m.writeUTF(password);
    });
}

void GlobalService::setLanguageForAppWithSubId(int32_t subId, const std::string& info)
{
    send(LobbyCommand::CS_SET_LANGUAGE, [&](Message& m) {
        m.writeInt(subId);
        m.writeUTF(info);
    });
}

// --- Game choice, rooms and boards ---

void GlobalService::setGameType(int gameId)
{
    send(LobbyCommand::CS_SET_GAME_TYPE, [gameId](Message& m) { m.writeByte(static_cast<int8_t>(gameId)); });
}

void GlobalService::requestRoomList() { sendWithoutFields(LobbyCommand::CS_ROOM_LIST); }

void GlobalService::requestBoardListWithRoomId(int8_t roomId)
{
    send(LobbyCommand::CS_BOARD_LIST, [roomId](Message& m) { m.writeByte(roomId); });
}

void GlobalService::joinAnyBoard() { sendWithoutFields(LobbyCommand::CS_JOIN_ANY_BOARD); }

// --- Table commands ---

void GlobalService::joinBoardWithroomId(int8_t roomId, int8_t boardId, const std::string& passOfBoard)
{
    send(LobbyCommand::CS_JOIN_BOARD, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeUTF(passOfBoard);
    });
}

void GlobalService::chatToBoardWithRoom(int8_t roomId, int8_t boardId, const std::string& text)
{
    send(LobbyCommand::CS_CHAT_TO_BOARD, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeUTF(text);
    });
}

void GlobalService::kickWithRoomId(int8_t roomId, int8_t boardId, int32_t kickId)
{
    send(LobbyCommand::CS_KICK, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeInt(kickId);
    });
}

void GlobalService::leaveBoardWithRoomId(int8_t roomId, int8_t boardId)
{
    platform::Log::print("leaveBoardWithRoomId");
    send(LobbyCommand::CS_LEAVE_BOARD, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
    });
}

void GlobalService::readyWithRoomId(int8_t roomId, int8_t boardId, bool isReady)
{
    send(LobbyCommand::CS_READY, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeBool(isReady);
    });
}

void GlobalService::setPasswordWithRoomId(int8_t roomId, int8_t boardId, const std::string& passOfBoard)
{
    send(LobbyCommand::CS_SET_BOARD_PASSWORD, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeUTF(passOfBoard);
    });
}

void GlobalService::setMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money)
{
    // Xì dách (2) and Ba cây (11) take a player's own bet instead of a table stake.
    const int gameType = UIController::gameType();
    const int16_t command = (gameType == 2 || gameType == 11) ? LobbyCommand::CS_WANT_DRAW : LobbyCommand::CS_SET_MONEY;
    send(command, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeInt(money);
    });
}

void GlobalService::startGameWithRoomId(int8_t roomId, int8_t boardId)
{
    send(LobbyCommand::CS_START, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
    });
}

void GlobalService::startGameWithRoomId(int8_t roomId, int8_t boardId, int8_t timeLimit)
{
    send(LobbyCommand::CS_START, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeByte(timeLimit);
    });
}

void GlobalService::requestBuzzWithId(int32_t userId)
{
    send(LobbyCommand::CS_BUZZ, [userId](Message& m) { m.writeInt(userId); });
}
