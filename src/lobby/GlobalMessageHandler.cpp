/*
 * Decodes messages from the server and turns them into calls on GlobalLogicHandler, which carries
 * the results to the screens. onMessage picks a reader by command id; the reader takes the fields
 * in the order the server wrote them, fills model objects and makes one or more handover calls.
 * The wire format has no field names, so the order and width of the reads are the protocol, and an
 * open-ended list runs until the message has no bytes left. An exception during reading ends that
 * reply alone. Commands unknown here go to the current game's handler, the one piece of state kept
 * here, guarded by a mutex.
 */
#include "lobby/GlobalMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Asset.h"
#include "app/model/AvatarDetail.h"
#include "app/model/Board.h"
#include "app/model/Player.h"
#include "app/model/RoomInfo.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IGameMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReadByteField.h"
#include "lobby/SenderName.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"
#include "platform/foundation/NamedException.h"

#include <array>
#include <exception>
#include <optional>
#include <vector>

using platform::Log;
using transport::Message;

GlobalMessageHandler& GlobalMessageHandler::getInstance()
{
    // A function-local static is built on the first call, and the language guarantees that threads
    // arriving together still get one instance.
    static GlobalMessageHandler instance;
    return instance;
}

GlobalMessageHandler::GlobalMessageHandler()
    : globalLogicHandler(GlobalLogicHandler::getInstance())
{
}

// Hands out a copy of the shared pointer made under the lock. The caller's copy keeps the handler
// alive while it works on a message, even if setGameMessageHandler replaces it meanwhile.
std::shared_ptr<IGameMessageHandler> GlobalMessageHandler::gameMessageHandler() const
{
    std::lock_guard lock(m_gameHandlerMutex);
    return m_gameMessageHandler;
}

// Makes a handler the receiver of game commands. Null means that no game is current, and onMessage
// then drops those commands. The lock pairs with the one in gameMessageHandler, so a reader gets
// either the old or the new handler, not a half-written pointer.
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
    // Before the new-message request goes out: its answer must wait for the sign-in.
    globalLogicHandler.onConnectionOpened();
    // The sign-in waits for the answer to this, which comes back through readClientInfoResult.
    GlobalService::getInstance().sendClientInformation();
    GlobalService::getInstance().requestNewMessage();
}

// A refused client information reply ends in the same onConnectFail call, so the logic handler
// does not distinguish a failed connection from a refusal by the server.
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

    // Set by the default case alone. The forwarding happens after the try block, so an exception
    // out of a game handler is not caught and logged here as if a lobby reader had failed.
    bool forGame = false;
    try {
        // The readers make their handover after the reads it depends on, so a read that throws
        // skips that call and leaves the logic handler untouched by the half-read reply. Keep this
        // order when adding a case.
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

        // Friends, chat, mail and invitations.
        case LobbyCommand::SC_CHAT_FROM: readChatFrom(message); break;
        // The result byte is read while the argument is evaluated, so the logic handler is not
        // called at all when that read throws.
        case LobbyCommand::SC_ADD_FRIEND: globalLogicHandler.onAddFriendWithResult(readByteField(message)); break;
        case LobbyCommand::SC_DELETE_FRIEND: globalLogicHandler.onDelFriendResult(readByteField(message)); break;
        case LobbyCommand::SC_SEARCH_FRIEND: readSearchResult(message); break;
        case LobbyCommand::SC_INVITED: readInvitation(message); break;
        case LobbyCommand::SC_FRIEND: readFriend(message); break;
        case LobbyCommand::SC_NEW_MESSAGE: readNewMessages(message); break;

        // Profile, achievements, rankings, player card.
        case LobbyCommand::SC_STRONGEST: readStrongest(message); break;
        case LobbyCommand::SC_RICHEST: readRichest(message); break;
        case LobbyCommand::SC_PLAYER_INFO: readPlayerDetail(message); break;
        case LobbyCommand::SC_USER_DATA: readUserData(message); break;
        case LobbyCommand::SC_PROFILE_SAVED: globalLogicHandler.onSetMyUserData(); break;
        case LobbyCommand::SC_GET_LIST: readList(message); break;
        // readBool yields a number rather than a bool; anything but 0 counts as success.
        case LobbyCommand::SC_UPDATE_PASSWORD: globalLogicHandler.onChangePass(message.readBool() != 0); break;
        case LobbyCommand::SC_USER_PROFILE: readUserProfile(message); break;

        // Lottery.
        case LobbyCommand::SC_TIME_NEXT_ROUND: globalLogicHandler.onGetTimeNextRound(message.readInt()); break;
        case LobbyCommand::SC_LOTTO_HISTORY: readLottoHistory(message); break;
        case LobbyCommand::SC_MY_LOTTO_HISTORY: readMyLottoHistory(message); break;
        case LobbyCommand::SC_BUY_LOTTO: readBuyLotto(message); break;
        case LobbyCommand::SC_LOTTO_RESULT: readLottoResult(message); break;

        // Shop, items, presents, gifts, pictures.
        case LobbyCommand::SC_SHOP: readShop(message); break;
        case LobbyCommand::SC_CHANGE_AVATAR: readChangeAvatar(message); break;
        case LobbyCommand::SC_MY_AVATARS: readMyAvatars(message); break;
        case LobbyCommand::SC_AVATAR_SHOP_PAGE: readAvatarShopPage(message); break;
        case LobbyCommand::SC_BUY_AVATAR: globalLogicHandler.onBuyAvatarSuccessWithId(message.readInt()); break;
        case LobbyCommand::SC_AVATAR: readAvatarPicture(message); break;
        case LobbyCommand::SC_GET_IMAGE: readImage(message); break;

        // Money and SMS.
        case LobbyCommand::SC_TRANSFER_MONEY: readTransferMoney(message); break;
        case LobbyCommand::SC_CHARGE_MONEY_INFO: readChargeMoneyInfo(message); break;
        case LobbyCommand::SC_PURCHASE_RESULT: readPurchaseResult(message); break;
        case LobbyCommand::SC_SMS_SYNTAX: readSMSSyntax(message); break;

        // Read by nobody, also while a game is current.
        case LobbyCommand::SC_FRIEND_LIST:
        case LobbyCommand::SC_IGNORED: break;

        // An id without a case above is taken for a game command. A new lobby command therefore
        // needs its own case, or its messages end up with the game handler.
        default: forGame = true; break;
        }
    } catch (const std::exception& e) {
        // The rest of the message stays unread and the connection is left as it is: a malformed
        // reply costs that reply, and the next message is dispatched normally.
        Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
        return;
    } catch (...) {
        Log::print("Exception unknown");
        return;
    }

    // The game handler guards its own reading.
    if (forGame) {
        // Fetched once into a local, so the null check and the call use the same handler even when
        // the game changes in between.
        if (auto handler = gameMessageHandler())
            handler->onMessage(message);
    }
}

// --- Acceptance, sign-in, registration ---

void GlobalMessageHandler::readClientInfoResult(Message& message)
{
    // Dropping a reply without its byte would leave the sign-in waiting for good.
    if (!message.available()) {
        Log::print("client information result without its byte: taken as a refusal");
        globalLogicHandler.onConnectFail();
        return;
    }
    // 1 is the acceptance; every other value, not just 0, counts as a refusal.
    if (readByteField(message) == 1)
        globalLogicHandler.onSetClientInfoOK();
    else
        globalLogicHandler.onConnectFail();
}

void GlobalMessageHandler::readLoginSuccess(Message& message)
{
    // The reply is read whole before anything changes, so a reply cut short leaves
    // the previous player and mailbox in place and sends nothing.
    auto player = saveUserInfoWithMessage(message);
    // Sent before onLoginSuccess because that call waits for the main thread, and the request
    // should not be held up by it. It also has to follow the reading above, which may throw.
    GlobalService::getInstance().sendClientInformationV2();
    globalLogicHandler.onLoginSuccess(std::move(player));
}

// Builds the signed-in player from two sources: id, money, avatar and experience come from the
// reply, name and password from what this device stored, since the reply does not carry them.
// Nothing is saved here despite the name; the caller receives a new Player and passes it on.
std::shared_ptr<Player> GlobalMessageHandler::saveUserInfoWithMessage(Message& message)
{
    auto player = std::make_shared<Player>();
    // The widths matter: a 32-bit id, 64-bit money, 16-bit avatar and 32-bit experience. Reading
    // one of them with another width would shift the fields after it.
    player->setIDDB(message.readInt());
    player->setMoney(message.readLong());
    player->setAvatar(message.readShort());
    player->setExp(message.readInt());

    // The local lookups come after the last read, so a short reply has already thrown by now. A
    // name that was not stored becomes an empty string, and the sign-in still goes on.
    player->setName(platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME").value_or(""));
    player->userProfile().setOldPass(
        platform::CredentialStore::shared().passwordForName(platform::CredentialStore::loginOldPass).value_or(""));

    return player;
}

void GlobalMessageHandler::readLoginFail(Message& message)
{
    const std::string text = message.readUTF().value_or("");
    // The closure holds its own copy of the text, because it runs on the main thread and must not
    // depend on this function's locals.
    platform::dispatchToMain([text] { GlobalMessageHandler::getInstance().doShowAlertViewWithMessage(text); });
    // Has to come before disconnect(): the disconnect handling looks at this mark to leave the
    // refusal's reason on screen. Marked afterwards, the disconnect could be handled as an
    // ordinary one.
    globalLogicHandler.onLoginRefused();
    transport::MobileClient::getInstance().disconnect();
}

void GlobalMessageHandler::readRegisterInfo(Message& message)
{
    const std::string username = message.readUTF().value_or("");
    const bool available = message.readBool() != 0;
    const std::string syntax = message.readUTF().value_or("");
    const std::string number = message.readUTF().value_or("");
    // The last two strings arrive as the parameters called prefix and to in the logic handler: the
    // text of a registration message and the number it goes to.
    globalLogicHandler.onRegisterInfoWithUsername(username, available, syntax, number);
}

// --- Rooms, boards, game choice ---

void GlobalMessageHandler::readRoomList(Message& message)
{
    std::vector<RoomInfo> rooms;
    // A room takes four single-byte fields, so a 12-byte body gives three rooms. An empty body
    // gives an empty list, which is still handed on. With a body of 10 bytes the third room cannot
    // be completed, and its failing read discards the first two rooms as well.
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
    // The room id stands once at the front, before the repeated board records, and must be taken
    // out before the loop starts.
    const int8_t roomId = readByteField(message);
    std::vector<Board> boards;
    while (message.available()) {
        Board board;
        board.setBoardId(readByteField(message));
        board.setNPlayer(readByteField(message));
        // Stored as exactly 1 or 0, whatever nonzero value the server used for a board with a
        // password.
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
    // Queued after the success call above, so work that call has already posted to the main thread
    // is ahead of this in the queue. The id is captured by value, as the message is not available
    // there.
    platform::dispatchToMain([gameId] { GlobalMessageHandler::getInstance().pushRoomScreen(gameId); });
}

// Main-thread half of readSetGameType. The game type is set first, so that a room list opened by
// the second call finds the new game current in UIController and not the previous one.
void GlobalMessageHandler::pushRoomScreen(int gameId)
{
    UIController::setGameType(gameId);
    globalLogicHandler.openRoomListIfAsked();
}

// --- Server notices, information, version ---

void GlobalMessageHandler::readServerNotice(Message& message)
{
    // The first byte selects the kind of notice and with it the layout of the rest: 0 is a dialog
    // text, 1 a running notice, 2 a version offer with its address, 3 a list of presents. Other
    // values are ignored without reading further.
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
        // Same two fields and same destination as readNewVersion, so a version offer behaves alike
        // whichever command brings it.
        const std::string info = message.readUTF().value_or("");
        const std::string url = message.readUTF().value_or("");
        globalLogicHandler.onVersionWithInfo(info, url);
        break;
    }
    case 3: {
        // Presents received: read whole here; what they show belongs to the shop.
        std::vector<Asset> presents;
        // A present is an id and a name here. The description, amount and picture id that other
        // replies set on an Asset keep their initial values.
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

// Same text layout and same display as server notice 1, but under a command of its own and without
// a leading kind byte.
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
    // A key of -1 is a marker, not a key: the real key follows in the next byte and no text comes
    // with it. The bytes -1, 8 thus give key 8 with no information, while 8 followed by a string
    // gives key 8 with that text. An empty text and a missing one stay distinguishable for the
    // receiver.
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
    // The dialog kind is reset before the dialog opens, so a kind set by an earlier dialog does
    // not apply to the OK button of this one. Must run on the main thread; callers on the reading
    // thread post it there.
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(text);
}

void GlobalMessageHandler::doShowEventWithMessage(const std::string& text) { globalLogicHandler.runNotice(text); }

// --- Friends, chat, mail and invitations ---

namespace {

// One friend, waiting player or ranking row: id, name, money, avatar, experience
// and status line, online as the lists that carry it have it.
Player readListedPlayer(Message& message)
{
    Player player;
    player.setIDDB(message.readInt());
    player.setName(message.readUTF().value_or(""));
    player.setMoney(message.readLong());
    player.setAvatar(message.readShort());
    player.setExp(message.readInt());
    // Not read from the message: being in such a list is what marks the player as online. The
    // friend list in readFriend does carry a flag and sets this value itself.
    player.setIsReady(1);
    player.userProfile().setStatus(message.readUTF().value_or(""));
    return player;
}

// Takes records until the message is used up, so the list has to be the last part of a reply.
// Callers with leading fields, such as a page number, read those first.
std::vector<Player> readListedPlayers(Message& message)
{
    std::vector<Player> players;
    while (message.available())
        players.push_back(readListedPlayer(message));
    return players;
}

} // namespace

void GlobalMessageHandler::readChatFrom(Message& message)
{
    auto chat = std::make_shared<VuroMessage>();
    chat->setFromID(message.readInt());
    // The raw name goes through senderName, as it does for friend requests and stored mail, so the
    // same sender is shown alike in all three.
    chat->setFromName(senderName(message.readUTF().value_or("")));
    chat->setMessage(message.readUTF().value_or(""));
    globalLogicHandler.onChatFromWithMessage(std::move(chat));
}

void GlobalMessageHandler::readSearchResult(Message& message)
{
    // A search hit carries an id and a name; money, avatar, experience and status of these players
    // keep their initial values and should not be shown as if the server had sent them.
    std::vector<Player> players;
    while (message.available()) {
        Player player;
        player.setIDDB(message.readInt());
        player.setName(message.readUTF().value_or(""));
        players.push_back(std::move(player));
    }
    globalLogicHandler.onSearchResult(players);
}

void GlobalMessageHandler::readInvitation(Message& message)
{
    // Three bytes of the same type in a row, passed on in the same order. Swapping two of them
    // would still compile, but the invitation would lead to another room or board.
    const int8_t gameId = readByteField(message);
    const int8_t roomId = readByteField(message);
    const int8_t boardId = readByteField(message);
    const std::string password = message.readUTF().value_or("");
    const std::string text = message.readUTF().value_or("");
    globalLogicHandler.onInvitedJoinBoardWithGameId(gameId, roomId, boardId, password, text);
}

void GlobalMessageHandler::readFriend(Message& message)
{
    Log::print("SC_FRIEND");
    // Shows a text in an OK dialog from the reading thread. The string is moved into the posted
    // closure, which then owns it until the main thread runs it.
    const auto showText = [](std::string text) {
        platform::dispatchToMain(
            [text = std::move(text)] { GlobalMessageHandler::getInstance().doShowAlertViewWithMessage(text); });
    };
    // The subtype decides the layout: 1 to 3 carry a text, 4 the pending friend requests, 5 the
    // friend list.
    switch (readByteField(message)) {
    case 1:
        Log::print("yeu cau ket ban");
        // A second byte says whether there is something to show. With a value other than 1 the
        // remaining content is ignored and no dialog appears.
        if (readByteField(message) == 1)
            showText(message.readUTF().value_or(""));
        break;
    case 2:
        showText(message.readUTF().value_or(""));
        // Reached once the text has been read; if that read throws, no request goes out.
        GlobalService::getInstance().requestFriendList(5);
        break;
    case 3: showText(message.readUTF().value_or("")); break;
    case 4: {
        Log::print("Danh sach cho ket ban");
        // Looked up once before the loop, since the same phrase ends the text of each request.
        const std::string wantsToBeFriend = Resources::getInstance().textOrEmpty("VURO_wantAddFriend");
        GlobalLogicHandler::MessageList requests;
        while (message.available()) {
            auto request = std::make_shared<VuroMessage>();
            // The reply has no message type, so one is assigned here. The flag set next is what
            // tells a request apart from mail: readNewMessages clears it whatever type the server
            // sends.
            request->setType(3);
            request->setIsRequestAddFriend(true);
            request->setFromID(message.readInt());
            request->setFromName(senderName(message.readUTF().value_or("")));
            // Composed locally, because the reply carries just an id and a name. It uses the name
            // after senderName has treated it, so setFromName must come first.
            request->setMessage(request->fromName() + " " + wantsToBeFriend);
            // Inserting at the front reverses the order: requests sent as A, B, C end up as C, B,
            // A. readNewMessages does the same, so both lists reach the mailbox in the same
            // direction.
            requests.insert(requests.begin(), std::move(request));
        }
        // Called for an empty list too. Since this list replaces the stored friend requests, an
        // empty one clears requests that the server no longer has.
        globalLogicHandler.onListNewMessage(std::move(requests), true, false);
        break;
    }
    case 5: {
        std::vector<Player> friends;
        while (message.available()) {
            Player player;
            player.setIDDB(message.readInt());
            player.setName(message.readUTF().value_or(""));
            player.setMoney(message.readLong());
            player.setAvatar(message.readShort());
            // The record's length depends on this byte. Nonzero means online, and three location
            // bytes stand before the status text; zero means offline, and the text follows
            // directly. Reading the wrong branch would misalign every friend after this one.
            if (readByteField(message) != 0) {
                player.setIsReady(1);
                const int8_t roomId = readByteField(message);
                const int8_t boardId = readByteField(message);
                const int8_t gameId = readByteField(message);
                std::string status = Util::formatStatusOnlineWithRoomId(roomId, boardId, gameId);
                // Read even when the location gives a status and this text goes unused, because
                // the next friend's record starts after it.
                std::string sent = message.readUTF().value_or("");
                // The status made from room, board and game wins; the server's own text is the
                // fallback when that one is empty. The conditional evaluates one branch, so just
                // the chosen string is moved from.
                player.userProfile().setStatus(status.empty() ? std::move(sent) : std::move(status));
            } else {
                player.setIsReady(0);
                player.userProfile().setStatus(message.readUTF().value_or(""));
            }
            friends.push_back(std::move(player));
        }
        globalLogicHandler.onFriendList(std::move(friends));
        break;
    }
    default: break;
    }
}

void GlobalMessageHandler::readNewMessages(Message& message)
{
    Log::print("SC_NEW_MESSAGE");
    GlobalLogicHandler::MessageList messages;
    // One flag for the whole batch: entry types 1, 4, 2 set it, and the last entry does not clear
    // it again.
    bool hasAdvertisement = false;
    while (message.available()) {
        auto entry = std::make_shared<VuroMessage>();
        entry->setType(message.readInt());
        // Cleared for each entry regardless of its type; friend requests come through subtype 4 of
        // readFriend.
        entry->setIsRequestAddFriend(false);
        entry->setTime(message.readLong());
        entry->setFromID(message.readInt());
        entry->setFromName(senderName(message.readUTF().value_or("")));
        entry->setMessage(message.readUTF().value_or(""));
        hasAdvertisement = hasAdvertisement || entry->type() == 4;
        // Front insertion turns the server's order around, so the last entry sent is the first in
        // the list.
        messages.insert(messages.begin(), std::move(entry));
    }
    // Stored friend requests are left alone. Stored advertisements are replaced only if this batch
    // brings at least one, so ordinary mail does not wipe them.
    globalLogicHandler.onListNewMessage(std::move(messages), false, hasAdvertisement);
}

// --- Profile, achievements, rankings, player card ---

void GlobalMessageHandler::readStrongest(Message& message)
{
    // On the wire the game id precedes the page, while the logic handler takes the page first.
    // Both are int8_t, so the compiler would not notice a mix-up.
    const int8_t gameId = readByteField(message);
    const int8_t page = readByteField(message);
    auto players = readListedPlayers(message);
    globalLogicHandler.onStrongestListWithPage(page, gameId, std::move(players));
}

void GlobalMessageHandler::readRichest(Message& message)
{
    // Unlike the strongest list there is no game id here; the page is followed directly by the
    // players.
    const int8_t page = readByteField(message);
    auto players = readListedPlayers(message);
    globalLogicHandler.onRichestListWithPage(page, std::move(players));
}

void GlobalMessageHandler::readPlayerDetail(Message& message)
{
    // The leading number is the player's id, or -1 when the card cannot be shown, in which case no
    // further fields are read and no card opens. A valid id is checked and then let go, as
    // PlayerCard is filled without it.
    if (message.readInt() == -1) {
        Log::print("Không thể xem thông tin");
        return;
    }
    PlayerCard card;
    card.name = message.readUTF().value_or("");
    card.money = message.readLong();
    card.avatar = message.readShort();
    card.exp = message.readInt();
    // Four counters of the same width in a row; their order here is the sole thing that tells them
    // apart.
    card.wins = message.readInt();
    card.losses = message.readInt();
    card.draws = message.readInt();
    card.giveUps = message.readInt();
    globalLogicHandler.onPlayerDetail(std::move(card));
}

void GlobalMessageHandler::readUserData(Message& message)
{
    Log::print("SC_USER_DATA");
    // Subtype 1 is the user's profile, 2 the owned assets, 3 the achievements. Each has its own
    // layout and its own call.
    switch (readByteField(message)) {
    case 1: {
        User user;
        user.setFullname(message.readUTF().value_or(""));
        user.setGender(readByteField(message));
        user.setBirthYear(message.readShort());
        user.setAddress(message.readUTF().value_or(""));
        user.setIdnumber(message.readUTF().value_or(""));
        user.setStatus(message.readUTF().value_or(""));
        user.setPhoneNum(message.readUTF().value_or(""));
        user.setProvinceId(readByteField(message));
        std::optional<Province> province;
        // In this reply the province name is present just when there is a province: after id -1
        // nothing follows, and reading a name would run past the end. readUserProfile has a
        // different layout on this point.
        if (user.provinceId() != -1) {
            province.emplace();
            province->setPId(user.provinceId());
            province->setName(message.readUTF().value_or(""));
        }
        globalLogicHandler.onMyUserDataWithUser(std::move(user), std::move(province));
        break;
    }
    case 2: {
        std::vector<Asset> assets;
        while (message.available()) {
            Asset asset;
            asset.setAssetId(message.readInt());
            asset.setName(message.readUTF().value_or(""));
            asset.setDescription(message.readUTF().value_or(""));
            asset.setAmount(message.readInt());
            assets.push_back(std::move(asset));
        }
        globalLogicHandler.onMyAssets(std::move(assets));
        break;
    }
    case 3: {
        std::array<int32_t, 6> achievement {};
        // The first of the six values is a single byte, the other five are 32-bit. It is widened
        // to fit the common array, and the array is handed on once all six are in.
        achievement[0] = readByteField(message);
        for (std::size_t i = 1; i < achievement.size(); ++i)
            achievement[i] = message.readInt();
        globalLogicHandler.onMyAchievement(achievement);
        break;
    }
    default: break;
    }
}

void GlobalMessageHandler::readList(Message& message)
{
    // Subtype 1 holds ranking lines per game, 2 the waiting players in the common player layout, 3
    // the provinces. Another value is ignored.
    switch (readByteField(message)) {
    case 1: {
        std::vector<Ranking> rankings;
        while (message.available()) {
            Ranking ranking;
            ranking.setGameId(readByteField(message));
            ranking.setInfo(message.readUTF().value_or(""));
            rankings.push_back(std::move(ranking));
        }
        globalLogicHandler.onGetTopLit(std::move(rankings));
        break;
    }
    case 2: globalLogicHandler.onWaitingList(readListedPlayers(message)); break;
    case 3: {
        std::vector<Province> provinces;
        while (message.available()) {
            Province province;
            province.setPId(readByteField(message));
            province.setName(message.readUTF().value_or(""));
            provinces.push_back(std::move(province));
        }
        globalLogicHandler.onProvinceList(std::move(provinces));
        break;
    }
    default: break;
    }
}

void GlobalMessageHandler::readUserProfile(Message& message)
{
    Log::print("SC_USER_PROFILE");
    // A longer profile than subtype 1 of readUserData, delivered through the same
    // onMyUserDataWithUser. That shorter reply leaves fields such as nickname, money and playing
    // time at their initial values, so the receiver cannot count on them being filled.
    User user;
    user.setIDDB(message.readInt());
    user.setNickname(message.readUTF().value_or(""));
    user.setDmoney(message.readLong());
    user.setFullname(message.readUTF().value_or(""));
    user.setGender(readByteField(message));
    // The status flags are kept as the server's number, without the reduction to 1 or 0 that other
    // readers make.
    user.setGenderStatus(static_cast<int8_t>(message.readBool()));
    user.setBirthYear(message.readShort());
    user.setAddress(message.readUTF().value_or(""));
    user.setIdnumber(message.readUTF().value_or(""));
    user.setIdnumberStatus(static_cast<int8_t>(message.readBool()));
    user.setStatus(message.readUTF().value_or(""));
    user.setPhoneNum(message.readUTF().value_or(""));
    user.setProvinceId(readByteField(message));
    // Read unconditionally, before the id is checked: this reply carries the name even for
    // province -1, and leaving it unread would shift the birth date and everything behind it.
    std::string provinceName = message.readUTF().value_or("");
    user.setBirthMonth(readByteField(message));
    user.setBirthDay(readByteField(message));
    user.setBirthStatus(static_cast<int8_t>(message.readBool()));
    user.setPercent(message.readInt());
    user.setIsSentGift(static_cast<int8_t>(message.readBool()));
    user.setPlayingTime(message.readUTF().value_or(""));
    user.setAvatarId(message.readInt());
    std::optional<Province> province;
    // With id -1 the name read above is dropped and the receiver gets no province, the same result
    // as in the shorter profile.
    if (user.provinceId() != -1) {
        province.emplace();
        province->setPId(user.provinceId());
        province->setName(std::move(provinceName));
    }
    globalLogicHandler.onMyUserDataWithUser(std::move(user), std::move(province));
}

// --- Lottery ---

void GlobalMessageHandler::readLottoHistory(Message& message)
{
    // Past draws as pairs of number and text, up to the end of the message. No draws give an empty
    // list, which is still delivered.
    std::vector<LottoResult> results;
    while (message.available()) {
        LottoResult result;
        result.number = message.readInt();
        result.text = message.readUTF().value_or("");
        results.push_back(std::move(result));
    }
    globalLogicHandler.onGetLottoHistory(std::move(results));
}

void GlobalMessageHandler::readMyLottoHistory(Message& message)
{
    std::vector<MyLotto> tickets;
    while (message.available()) {
        MyLotto ticket;
        ticket.setNumber(message.readInt());
        ticket.setMoney(message.readInt());
        // Reduced to exactly 1 or 0, like the password flag of a board.
        ticket.setIsUsed(message.readBool() != 0 ? 1 : 0);
        Log::format("number %d", ticket.number());
        Log::format("money %d", ticket.money());
        tickets.push_back(ticket);
    }
    globalLogicHandler.onGetMyLottoHistory(std::move(tickets));
}

void GlobalMessageHandler::readBuyLotto(Message& message)
{
    // The outcome does not change the layout: money and note follow a refused purchase too, and
    // both are passed on together with it.
    const bool ok = message.readBool() != 0;
    const int32_t money = message.readInt();
    const std::string note = message.readUTF().value_or("");
    globalLogicHandler.onGetBuyLotto(ok, money, note);
}

void GlobalMessageHandler::readLottoResult(Message& message)
{
    // A value and a note of the same types as in readBuyLotto, but with no success flag before
    // them.
    const int32_t value = message.readInt();
    const std::string note = message.readUTF().value_or("");
    globalLogicHandler.onReceivedLottoResult(value, note);
}

// --- Shop, items, presents, gifts, pictures ---

namespace {

// A page total as the server sends it; none, after one log line, when it cannot be
// a page total, and the caller drops the reply.
std::optional<int32_t> readPageCount(Message& message, const char* list)
{
    const int32_t pages = message.readInt();
    // Both ends are accepted: 0 is a valid total for an empty list, and so is kMaxPageCount
    // itself, while -1 is rejected. The check keeps a corrupt number from reaching the paging of
    // the screens.
    if (pages < 0 || pages > GlobalMessageHandler::kMaxPageCount) {
        Log::format("%s: page total %d is outside 0..%d, reply dropped", list, pages,
            GlobalMessageHandler::kMaxPageCount);
        return std::nullopt;
    }
    return pages;
}

// Reads id, name and parent id until the message ends. Two shop replies share this layout: the
// category list and the gift categories.
std::vector<CategoryShopInfo> readCategories(Message& message)
{
    std::vector<CategoryShopInfo> categories;
    while (message.available()) {
        CategoryShopInfo category;
        category.setCategoryId(message.readInt());
        category.setName(message.readUTF().value_or(""));
        category.setParentId(message.readInt());
        categories.push_back(std::move(category));
    }
    return categories;
}

} // namespace

void GlobalMessageHandler::readShop(Message& message)
{
    // The first byte picks one of the shop's replies. The numbers have gaps, and a subtype without
    // a case is ignored without reading its content.
    switch (readByteField(message)) {
    case 1:
        Log::print("SC_SUB_LIST_CATEGORIES");
        readCategories(message); // no screen uses the list
        break;
    case 2: {
        Log::print("SC_SUB_LIST_ITEMS_BY_CATEGORY");
        const int32_t categoryId = message.readInt();
        const int8_t gender = readByteField(message);
        // The total stands between the category header and the items, so it can be judged before
        // an item is read; on a rejected total the items stay unread.
        const auto totalPages = readPageCount(message, "items by category");
        if (!totalPages) {
            // Still the answer to the oldest page request: the next answer is the next one's.
            GlobalService::getInstance().takeItemsPage();
            break;
        }
        std::vector<ItemInfo> items;
        while (message.available()) {
            ItemInfo item;
            item.setItemId(message.readInt());
            item.setName(message.readUTF().value_or(""));
            item.setPrice(message.readInt());
            item.setFunction_desc(message.readUTF().value_or(""));
            item.setIs_bought(message.readBool() != 0 ? 1 : 0);
            items.push_back(std::move(item));
        }
        globalLogicHandler.onItemsList(std::move(items), categoryId, gender, *totalPages);
        break;
    }
    case 3: {
        Log::print("SC_SUB_LIST_USER_ITEMS_BY_CATEGORY");
        UserItemsOfCategory owned;
        owned.setCategoryId(message.readInt());
        owned.setGender(readByteField(message));
        const auto totalPages = readPageCount(message, "owned items by category");
        // Leaves before the items are read and without informing the logic handler, so a rejected
        // total changes nothing on screen.
        if (!totalPages)
            break;
        owned.setTotalPage(*totalPages);
        while (message.available()) {
            UserItemInfo item;
            // The first id belongs to the user's own copy of the item, the second to the item
            // itself. They have the same type, so their order must be kept.
            item.setUserItemId(message.readInt());
            item.setItemId(message.readInt());
            item.setName(message.readUTF().value_or(""));
            item.setPrice(message.readInt());
            item.setShort_desc(message.readUTF().value_or(""));
            item.setIs_using(message.readBool() != 0 ? 1 : 0);
            owned.userItemsList().push_back(std::move(item));
        }
        globalLogicHandler.onUserItemsOfCategoryInfo(std::move(owned));
        break;
    }
    case 5: {
        Log::print("SC_SUB_DETAILS_AVATAR");
        AvatarDetail detail; // read whole, used by no screen
        detail.setItemId(message.readInt());
        detail.setName(message.readUTF().value_or(""));
        detail.setPrice(message.readInt());
        detail.setEffected_hours(message.readShort());
        detail.setLevel_req(message.readShort());
        detail.setScore_of_fame(message.readInt());
        detail.setItem_gender(readByteField(message));
        detail.setIs_buy_or_sell(message.readBool() != 0);
        detail.setIs_give(message.readBool() != 0);
        detail.setAvatar_x(message.readShort());
        detail.setAvatar_y(message.readShort());
        detail.setCategory_id(message.readInt());
        detail.setZ_index(message.readShort());
        break;
    }
    case 6:
        Log::print("SC_SUB_BUY_ITEM");
        // 0 means bought, and the amount paid follows; otherwise a refusal text follows. The code
        // has to be looked at before the next read, because the two continue with different types.
        if (readByteField(message) == 0)
            globalLogicHandler.onBuyAvatarSuccessWithPayment(message.readInt());
        else
            globalLogicHandler.onBuyAvatarFail(message.readUTF().value_or(""));
        break;
    case 7:
        // The sense is the reverse of subtype 6: here 1 is the refusal, and every other value
        // means the gift was given.
        if (readByteField(message) == 1) {
            globalLogicHandler.onGiveGiftFail(message.readUTF().value_or(""));
        } else {
            // The server sends giver, item, receiver, while onGiveGiftWithItem takes item, giver,
            // receiver. The named locals keep the three equal types from being confused.
            const int32_t fromUserId = message.readInt();
            const int32_t itemId = message.readInt();
            const int32_t toUserId = message.readInt();
            globalLogicHandler.onGiveGiftWithItem(itemId, fromUserId, toUserId);
        }
        break;
    case 9: {
        Log::print("SC_SUB_DETAILS_USER_AVATAR");
        UserAvatarDetail detail;
        detail.setUserItemId(message.readInt());
        detail.setItemId(message.readInt());
        detail.setName(message.readUTF().value_or(""));
        detail.setExpire_date(message.readUTF().value_or(""));
        detail.setIs_buy_give(readByteField(message));
        detail.setIs_using(message.readBool() != 0);
        detail.setTime_used(message.readShort());
        detail.setAvatar_x(message.readShort());
        detail.setAvatar_y(message.readShort());
        detail.setCategory_id(message.readInt());
        detail.setZ_index(message.readShort());
        globalLogicHandler.onUserAvatarDetail(std::move(detail));
        break;
    }
    case 10: {
        Log::print("SC_SUB_REMOVE_USER_ITEM");
        // The id comes before the result code and is present in both cases; a refusal passes on
        // its text without it.
        const int32_t userItemId = message.readInt();
        if (readByteField(message) == 0)
            globalLogicHandler.onUpdateDeleteItem(userItemId);
        else
            globalLogicHandler.onDeleteItemFail(message.readUTF().value_or(""));
        break;
    }
    case 11:
        Log::print("SC_SUB_SET_USING_USER_ITEM");
        if (readByteField(message) == 0)
            globalLogicHandler.onUpdateSetUsing();
        else
            message.readUTF(); // read and not shown
        break;
    case 12: {
        Log::print("SC_SUB_GET_USING_USER_ITEM");
        // The leading number and byte are not needed, but they have to be consumed for the loop to
        // start at the first worn item.
        message.readInt();
        readByteField(message);
        std::vector<UsingAvatar> worn;
        while (message.available()) {
            UsingAvatar avatar;
            avatar.setItemId(message.readInt());
            avatar.setCategoryId(message.readInt());
            worn.push_back(avatar);
        }
        globalLogicHandler.onListUsingAvatar(worn);
        break;
    }
    case 14:
        Log::print("14");
        globalLogicHandler.onListGift(readCategories(message));
        break;
    case 15: {
        Log::print("SC_SUB_LIST_ITEMS_GIFT");
        // Gift items have a shorter record than shop items in subtype 2: id, name and price. Their
        // description and bought flag keep the initial values.
        ItemsOfCategory gifts;
        gifts.setCategoryId(message.readInt());
        const auto totalPages = readPageCount(message, "gift items");
        if (!totalPages)
            break;
        gifts.setTotalPage(*totalPages);
        while (message.available()) {
            ItemInfo item;
            item.setItemId(message.readInt());
            item.setName(message.readUTF().value_or(""));
            item.setPrice(message.readInt());
            gifts.itemList().push_back(std::move(item));
        }
        globalLogicHandler.onItemsOfGiftInfo(std::move(gifts));
        break;
    }
    case 16: {
        Log::print("SC_SUB_LIST_ITEMS_EVENT");
        std::vector<Asset> assets;
        while (message.available()) {
            Asset asset;
            // Event assets have two ids, their own and that of their picture, in this order; the
            // presents in readServerNotice come with a single one.
            asset.setAssetId(message.readInt());
            asset.setImgAssetId(message.readInt());
            asset.setName(message.readUTF().value_or(""));
            asset.setDescription(message.readUTF().value_or(""));
            assets.push_back(std::move(asset));
        }
        globalLogicHandler.onGetListItemsEvent(std::move(assets));
        break;
    }
    case 17: {
        Log::print("SC_SUB_OPEN_GIFT");
        // Code, text and money are read whatever the code says; judging the result is left to the
        // logic handler.
        const int8_t returnCode = readByteField(message);
        const std::string text = message.readUTF().value_or("");
        const int32_t money = message.readInt();
        globalLogicHandler.onOpenGift(returnCode, text, money);
        break;
    }
    default: break;
    }
}

void GlobalMessageHandler::readChangeAvatar(Message& message)
{
    globalLogicHandler.onChangeAvatarSuccess(message.readInt());
}

void GlobalMessageHandler::readMyAvatars(Message& message)
{
    // The count is used for the log line alone, as the loop goes by the remaining bytes. The read
    // inside the call is still needed: without it the count would be taken for the first avatar's
    // user id.
    Log::format("numOfAvatars %d", message.readInt());
    std::vector<Avatar> avatars;
    while (message.available()) {
        Avatar avatar;
        avatar.setUserId(message.readInt());
        avatar.setAvatarId(message.readInt());
        avatar.setName(message.readUTF().value_or(""));
        avatar.setDesc(message.readUTF().value_or(""));
        avatars.push_back(std::move(avatar));
    }
    globalLogicHandler.onShowMyAvatars(std::move(avatars));
}

void GlobalMessageHandler::readAvatarShopPage(Message& message)
{
    const auto totalPages = readPageCount(message, "avatar shop");
    if (!totalPages) {
        // Still the answer to the oldest page request: the next answer is the next one's.
        GlobalService::getInstance().takeAvatarShopPage();
        return;
    }
    std::vector<Avatar> avatars;
    while (message.available()) {
        Avatar avatar;
        avatar.setAvatarId(message.readInt());
        avatar.setName(message.readUTF().value_or(""));
        avatar.setPrice(message.readInt());
        avatar.setType(message.readInt());
        avatar.setExpireDay(message.readInt());
        avatars.push_back(std::move(avatar));
    }
    // The page's type is its last entry's; an empty page has none.
    const auto type = avatars.empty() ? std::nullopt : std::optional<int32_t>(avatars.back().type());
    globalLogicHandler.onAvatarList(std::move(avatars), *totalPages, type);
}

void GlobalMessageHandler::readAvatarPicture(Message& message)
{
    // Read and dropped: avatars come with 79.
    message.readShort();
    const int16_t length = message.readShort();
    message.readDataWithLength(length);
}

void GlobalMessageHandler::readImage(Message& message)
{
    // An empty reply is ordinary enough to be ignored here, instead of ending as an exception in
    // the dispatcher's log.
    if (!message.available())
        return;
    const int8_t type = readByteField(message);
    Log::format("SC_GET_IMAGE %d", type);
    // Pictures of other types are skipped with their id and data unread. The type is not passed
    // on, so the receiver knows a picture by its id alone.
    if (type != 1 && type != 4)
        return;
    const int32_t id = message.readInt();
    // A signed 16-bit length, so a picture has at most 32767 bytes, and a larger count would
    // appear negative.
    const int16_t length = message.readShort();
    // Zero or a negative length means there is no picture to deliver. The logic handler is not
    // told, and a gift waiting for this picture shows without it once its waiting time is over.
    if (length <= 0)
        return;
    globalLogicHandler.onItemImageWithItemId(id, message.readDataWithLength(length));
}

// --- Money and SMS ---

void GlobalMessageHandler::readTransferMoney(Message& message)
{
    // The new balance is 64-bit and comes before the text, both in the message and in the call.
    const int64_t newMoney = message.readLong();
    const std::string text = message.readUTF().value_or("");
    globalLogicHandler.onTransferMoneyWithNewMoney(newMoney, text);
}

void GlobalMessageHandler::readChargeMoneyInfo(Message& message)
{
    // Asked once before the loop, so the whole list is treated alike even if the switch changes
    // while it is being read.
    const bool storeReview = UIController::checkApStore();
    std::vector<ChargeMoneyInfo> list;
    while (message.available()) {
        auto info = ChargeMoneyInfo::initWithType(readByteField(message));
        // Types 1, 2 and 4 carry an extra byte before their strings. Reading it for another type
        // would take the first byte of the following string, and skipping it here would do the
        // reverse.
        if (info.type() == 1 || info.type() == 2 || info.type() == 4)
            info.setSubId(readByteField(message));
        info.setInfo(message.readUTF().value_or(""));
        info.setSmsContent(message.readUTF().value_or(""));
        info.setSmsTo(message.readUTF().value_or(""));
        // During store review the entries are read but not kept, so onMoneyInfo still gets its
        // call, with an empty list, and the screen has an answer to act on.
        if (!storeReview)
            list.push_back(std::move(info));
    }
    globalLogicHandler.onMoneyInfo(std::move(list));
}

void GlobalMessageHandler::readPurchaseResult(Message& message)
{
    // The first byte is consumed and not used; the status is the second one.
    readByteField(message);
    const int8_t status = readByteField(message);
    // Text and receipt are both strings and stand side by side, so exchanging them would go
    // unnoticed by the compiler.
    const std::string text = message.readUTF().value_or("");
    const std::string receipt = message.readUTF().value_or("");
    const int64_t money = message.readLong();
    globalLogicHandler.onPurchaseInfo(status, text, receipt, money);
}

void GlobalMessageHandler::readSMSSyntax(Message& message)
{
    // The key is passed along with the syntax and the number, so the receiver can tell which of
    // its requests this answers.
    const int8_t key = readByteField(message);
    const std::string syntax = message.readUTF().value_or("");
    const std::string number = message.readUTF().value_or("");
    globalLogicHandler.onGetSMSSyntaxWithSubId(key, syntax, number);
}
