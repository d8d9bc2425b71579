#include "lobby/GlobalMessageHandler.h"

#include "app/UIController.h"
#include "app/model/Asset.h"
#include "app/model/Board.h"
#include "app/model/Player.h"
#include "app/model/RoomInfo.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IGameMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReadByteField.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"
#include "transport/NamedException.h"

#include <exception>
#include <vector>

using platform::Log;
using transport::Message;

GlobalMessageHandler& GlobalMessageHandler::getInstance()
{
    static GlobalMessageHandler instance;
    return instance;
}

GlobalMessageHandler::GlobalMessageHandler()
    : globalLogicHandler(GlobalLogicHandler::getInstance())
{
}

std::shared_ptr<IGameMessageHandler> GlobalMessageHandler::gameMessageHandler() const
{
    std::lock_guard lock(m_gameHandlerMutex);
    return m_gameMessageHandler;
}

void GlobalMessageHandler::setGameMessageHandler(std::shared_ptr<IGameMessageHandler> handler)
{
    std::lock_guard lock(m_gameHandlerMutex);
    m_gameMessageHandler = std::move(handler);
}

void GlobalMessageHandler::resetForTesting() { setGameMessageHandler(nullptr); }

// --- Connection events ---

void GlobalMessageHandler::onConnectionOK()
{
    Log::print("onConnectionOK");
    GlobalService::getInstance().sendClientInformation();
    GlobalService::getInstance().requestNewMessage();
}

void GlobalMessageHandler::onConnectionFail() { globalLogicHandler.onConnectFail(); }

void GlobalMessageHandler::onDisconnected()
{
    Log::print("da disconnect....");
    globalLogicHandler.onDisconnect();
}

// --- Dispatch ---

void GlobalMessageHandler::onMessage(Message& message)
{
    const int command = message.commandId();
    Log::format("message command %d", command);

    bool forGame = false;
    try {
        switch (command) {
        case LobbyCommand::SC_CLIENT_INFO_RESULT: readClientInfoResult(message); break;
        case LobbyCommand::SC_LOGIN_SUCCESS: readLoginSuccess(message); break;
        case LobbyCommand::SC_LOGIN_FAIL: readLoginFail(message); break;
        case LobbyCommand::SC_REGISTER_INFO: readRegisterInfo(message); break;
        case LobbyCommand::SC_ROOM_LIST: readRoomList(message); break;
        case LobbyCommand::SC_BOARD_LIST: readBoardList(message); break;
        case LobbyCommand::SC_SET_MONEY_ERROR: readSetMoneyError(message); break;
        case LobbyCommand::SC_SET_GAME_TYPE: readSetGameType(message); break;
        case LobbyCommand::SC_SERVER_NOTICE: readServerNotice(message); break;
        case LobbyCommand::SC_EVENT_NOTICE: readEventNotice(message); break;
        case LobbyCommand::SC_ADMIN_COMMAND_RESPONSE: readAdminCommandResponse(message); break;
        case LobbyCommand::SC_NEW_VERSION: readNewVersion(message); break;
        case LobbyCommand::SC_TEXT_LIST: readTextList(message); break;
        case LobbyCommand::SC_GET_INFO: readInfo(message); break;

        // The lobby's replies of friends, chat and mail, profile and rankings, the
        // lottery, the shop, pictures, money and SMS. They are the lobby's and never
        // reach a game handler.
        case 5:
        case 32:
        case 33:
        case 36:
        case 74:
        case 104:
        case 1701:
        case 30:
        case 31:
        case 34:
        case 40:
        case 41:
        case 78:
        case 1003:
        case 1005:
        case 1400:
        case 1401:
        case 1402:
        case 1403:
        case 1404:
        case 101:
        case 1008:
        case 1010:
        case 1201:
        case 1202:
        case 38:
        case 79:
        case 17:
        case 44:
        case 71:
        case 73: break;

        // Read by nobody, also while a game is current.
        case LobbyCommand::SC_FRIEND_LIST:
        case LobbyCommand::SC_IGNORED: break;

        default: forGame = true; break;
        }
    } catch (const std::exception& e) {
        Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
        return;
    } catch (...) {
        Log::print("Exception unknown");
        return;
    }

    // The game handler guards its own reading.
    if (forGame) {
        if (auto handler = gameMessageHandler())
            handler->onMessage(message);
    }
}

// --- Acceptance, sign-in, registration ---

void GlobalMessageHandler::readClientInfoResult(Message& message)
{
    if (readByteField(message) == 1)
        globalLogicHandler.onSetClientInfoOK();
    else
        globalLogicHandler.onConnectFail();
}

void GlobalMessageHandler::readLoginSuccess(Message& message)
{
    // The reply is read whole before anything changes, so a reply cut short leaves
    // the previous player and mailbox in place and sends nothing.
    saveUserInfoWithMessage(message);
    GlobalService::getInstance().sendClientInformationV2();
    globalLogicHandler.onLoginSuccess();
}

void GlobalMessageHandler::saveUserInfoWithMessage(Message& message)
{
    auto player = std::make_shared<Player>();
    player->setIDDB(message.readInt());
    player->setMoney(message.readLong());
    player->setAvatar(message.readShort());
    player->setExp(message.readInt());

    player->setName(platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME").value_or(""));
    player->userProfile().setOldPass(
        platform::CredentialStore::shared().passwordForName(platform::CredentialStore::loginOldPass).value_or(""));

    UIController::setMyInfo(player);
    UIController::loadListMessageOfUser(player->IDDB());
}

void GlobalMessageHandler::readLoginFail(Message& message)
{
    const std::string text = message.readUTF().value_or("");
    platform::dispatchToMain([text] { GlobalMessageHandler::getInstance().doShowAlertViewWithMessage(text); });
    transport::MobileClient::getInstance().disconnect();
}

void GlobalMessageHandler::readRegisterInfo(Message& message)
{
    const std::string username = message.readUTF().value_or("");
    const bool available = message.readBool() != 0;
    const std::string syntax = message.readUTF().value_or("");
    const std::string number = message.readUTF().value_or("");
    globalLogicHandler.onRegisterInfoWithUsername(username, available, syntax, number);
}

// --- Rooms, boards, game choice ---

void GlobalMessageHandler::readRoomList(Message& message)
{
    std::vector<RoomInfo> rooms;
    while (message.available()) {
        RoomInfo room;
        room.setRoomId(readByteField(message));
        room.setRoomFree(readByteField(message));
        room.setRoomWait(readByteField(message));
        room.setLv(readByteField(message));
        rooms.push_back(room);
    }
    globalLogicHandler.onRoomList(std::move(rooms));
}

void GlobalMessageHandler::readBoardList(Message& message)
{
    const int8_t roomId = readByteField(message);
    std::vector<Board> boards;
    while (message.available()) {
        Board board;
        board.setBoardId(readByteField(message));
        board.setNPlayer(readByteField(message));
        board.setIsPass(message.readBool() != 0 ? 1 : 0);
        board.setMoney(message.readInt());
        boards.push_back(board);
    }
    globalLogicHandler.onBoardListWithRoomId(roomId, std::move(boards));
}

void GlobalMessageHandler::readSetMoneyError(Message& message)
{
    globalLogicHandler.onSetMoneyErrorWithError(message.readUTF().value_or(""));
}

void GlobalMessageHandler::readSetGameType(Message& message)
{
    const int8_t gameId = readByteField(message);
    Log::format("--------%d", gameId);
    globalLogicHandler.onSetGameTypeSuccessWithGame(gameId, true);
    platform::dispatchToMain([gameId] { GlobalMessageHandler::getInstance().pushRoomScreen(gameId); });
}

void GlobalMessageHandler::pushRoomScreen(int gameId)
{
    UIController::setGameType(gameId);
    globalLogicHandler.openRoomListIfAsked();
}

// --- Server notices, information, version ---

void GlobalMessageHandler::readServerNotice(Message& message)
{
    switch (readByteField(message)) {
    case 0: {
        const std::string text = message.readUTF().value_or("");
        platform::dispatchToMain([text] { GlobalMessageHandler::getInstance().doShowAlertViewWithMessage(text); });
        break;
    }
    case 1: {
        const std::string text = message.readUTF().value_or("");
        platform::dispatchToMain([text] { GlobalMessageHandler::getInstance().doShowEventWithMessage(text); });
        break;
    }
    case 2: {
        const std::string info = message.readUTF().value_or("");
        const std::string url = message.readUTF().value_or("");
        globalLogicHandler.onVersionWithInfo(info, url);
        break;
    }
    case 3: {
        // Presents received: read whole here; what they show belongs to the shop.
        std::vector<Asset> presents;
        while (message.available()) {
            Asset asset;
            asset.setAssetId(message.readInt());
            asset.setName(message.readUTF().value_or(""));
            presents.push_back(std::move(asset));
        }
        globalLogicHandler.onPresentReceived(std::move(presents));
        break;
    }
    default: break;
    }
}

void GlobalMessageHandler::readEventNotice(Message& message)
{
    const std::string text = message.readUTF().value_or("");
    platform::dispatchToMain([text] { GlobalMessageHandler::getInstance().doShowEventWithMessage(text); });
}

void GlobalMessageHandler::readAdminCommandResponse(Message& message)
{
    globalLogicHandler.onAdminCommandResponseWithText(message.readUTF().value_or(""));
}

void GlobalMessageHandler::readNewVersion(Message& message)
{
    const std::string info = message.readUTF().value_or("");
    const std::string url = message.readUTF().value_or("");
    globalLogicHandler.onVersionWithInfo(info, url);
}

void GlobalMessageHandler::readTextList(Message& message)
{
    const int8_t count = readByteField(message);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(message.readUTF().value_or(""));
}

void GlobalMessageHandler::readInfo(Message& message)
{
    int8_t key = readByteField(message);
    std::optional<std::string> info;
    if (key != -1)
        info = message.readUTF().value_or("");
    else
        key = readByteField(message);
    globalLogicHandler.onGetInfoWithSubId(key, info);
}

// --- Main-thread effects ---

void GlobalMessageHandler::doShowAlertViewWithMessage(const std::string& text)
{
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(text);
}

void GlobalMessageHandler::doShowEventWithMessage(const std::string& text) { globalLogicHandler.runNotice(text); }
