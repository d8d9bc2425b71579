/*
 * Turns each lobby action into one message and hands it to the mobile client, without waiting for
 * a reply. Most requests pass a field-writing lambda to send, which guards the writing, and the
 * order of the writes is the layout of the message. Three kinds of request also leave a note in an
 * OpenRequests queue, because their replies do not say what was asked; connect empties those
 * queues before it opens a connection. The address, port and identity live in file-level variables
 * behind static accessors, while the listener and the open SMS composers belong to the single
 * instance. SMS work is moved to the main thread, and the composer's result comes back through
 * OpenComposer.
 */
#include "lobby/GlobalService.h"

#include "app/GameRegistry.h"
#include "app/ResourceCaches.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/User.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/ITellFriendScreen.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/MessageComposer.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"
#include "platform/foundation/NamedException.h"
#include "transport/OutOfRangeException.h"

#include <atomic>
#include <exception>

namespace {

// Guards g_ip, since a string cannot be read while another thread replaces it. The three numbers
// below are atomics and need no lock.
std::mutex g_ipMutex;
// Empty means neither set nor looked up yet, which differs from an empty string: when the
// configuration has no "Server", "" is stored and the lookup is not repeated.
std::optional<std::string> g_ip;
// 0 stands for "not set" and makes PORT ask the configuration.
std::atomic<int32_t> g_port { 0 };
std::atomic<int8_t> g_provider { 0 };
std::atomic<int8_t> g_clientType { 0 };

using transport::Message;

// Falls back to an empty text so that callers can join or write the version without checking for
// its absence.
std::string bundleVersion()
{
    return Resources::getInstance().infoText("CFBundleVersion").value_or("");
}

} // namespace

// The instance is built by the first call, and the language makes that safe when several threads
// arrive at once.
GlobalService& GlobalService::getInstance()
{
    static GlobalService instance;
    return instance;
}

GlobalService::GlobalService()
    : _session(transport::MobileClient::getInstance())
{
    // Lets the picture cache ask for an item's full image without knowing this class. The lambda
    // captures nothing and looks the service up when it runs, by which time construction has to be
    // finished.
    ResourceCaches::setRequester([](int32_t id) { GlobalService::getInstance().getFullItemImageWithId(id); });
}

bool GlobalService::isConnected() { return transport::MobileClient::getInstance().isConnected(); }

// The lock is held across the configuration lookup, so two first callers cannot both fill the
// value. The result is a copy, which a later setIP does not touch.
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

// Reads the configuration at first use and keeps the result. If the configured value is itself 0,
// nothing is remembered in effect and each call looks again.
int32_t GlobalService::PORT()
{
    int32_t port = g_port.load();
    if (port == 0) {
        port = Resources::getInstance().configInt("Port");
        g_port.store(port);
    }
    return port;
}

// Passing 0 undoes an earlier choice: the next PORT call goes back to the configuration.
void GlobalService::setPORT(int32_t port) { g_port.store(port); }
int8_t GlobalService::PROVIDER() { return g_provider.load(); }
void GlobalService::setPROVIDER(int8_t provider) { g_provider.store(provider); }
int8_t GlobalService::CLIENT_TYPE() { return g_clientType.load(); }
void GlobalService::setCLIENT_TYPE(int8_t clientType) { g_clientType.store(clientType); }

// The inner block releases the address lock before the listener lock is taken, so the two are not
// held together here. Calling this creates the service if it did not exist yet.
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
    service.forgetOpenRequests();
    service.m_openComposers.clear();
    std::lock_guard lock(service.m_listenerMutex);
    service.connectOKListioner.reset();
}

// Replies are matched to notes by order alone, so one stale note would shift the matches after it.
// If page 3 were left from a lost connection and page 1 then requested, the reply for page 1 would
// take 3.
void GlobalService::forgetOpenRequests()
{
    m_lottoPurchases.clear();
    m_avatarShopPages.clear();
    m_itemPages.clear();
}

void GlobalService::connect()
{
    // Answers lost with the previous connection never come: a new server
    // answers only what is asked of it.
    forgetOpenRequests();
    auto& handler = GlobalMessageHandler::getInstance();
    // The handler must be in place before connectToHost, because the outcome is reported only
    // through it.
    _session.setHandler(&handler);
    const int32_t port = PORT();
    // Checked while the port is still 32 bits wide. The cast below would otherwise wrap: 70000
    // would become 4464 and the client would try a port nobody configured.
    if (port <= 0 || port > 0xFFFF) {
        platform::Log::format("connect: no usable port %d", port);
        // Whoever waits for the connection hears of the failure as if the server
        // had refused it; otherwise its waiting dialog would stay until Cancel.
        handler.onConnectionFail();
        return;
    }
    _session.connectToHost(IP(), static_cast<uint16_t>(port));
}

void GlobalService::setConnectOKListener(std::weak_ptr<ConnectOKListener> listener)
{
    std::lock_guard lock(m_listenerMutex);
    connectOKListioner = std::move(listener);
}

// Returns an owning pointer, so the listener cannot disappear while the caller uses it. The result
// is null when none was set or the screen has gone.
std::shared_ptr<ConnectOKListener> GlobalService::getConnectOKListener() const
{
    std::lock_guard lock(m_listenerMutex);
    return connectOKListioner.lock();
}

void GlobalService::clearConnectOKListener(const ConnectOKListener* listener)
{
    std::lock_guard lock(m_listenerMutex);
    auto current = connectOKListioner.lock();
    // An expired entry is cleared for any caller, since it can no longer be told anything. A live
    // one is cleared only for its own address, so a closing screen cannot remove its successor.
    if (!current || current.get() == listener)
        connectOKListioner.reset();
}

// The lambda runs before this method returns, which is why callers may capture their parameters by
// reference. When a write throws, the later fields are skipped, the exception is logged, and the
// message goes out with the fields written up to that point.
template <typename WriteFields> void GlobalService::send(int16_t command, WriteFields&& writeFields)
{
    Message message(command);
    try {
        writeFields(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception :%s", platform::NamedException::nameOf(e).c_str());
    }
    _session.sendMessage(std::move(message));
}

// Needs no guard, as there are no fields whose writing could throw.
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
        // One text holds three parts split by semicolons: bundle version, model, system version. A
        // missing bundle version leaves its part empty but keeps the separator, so the model is
        // still the second part.
        m.writeUTF(bundleVersion() + ";" + device.model() + ";" + device.systemVersion());
    });
}

void GlobalService::requestNewMessage() { sendWithoutFields(LobbyCommand::CS_NEW_MESSAGE); }

// The key travels as a signed byte, so it must lie between -128 and 127; 200 would go out as -56.
void GlobalService::getInfoWithKey(int key)
{
    send(LobbyCommand::CS_GET_INFO, [key](Message& m) { m.writeByte(static_cast<int8_t>(key)); });
}

// The name and password are stored before the request leaves, so they are already in place when
// the answer arrives on the reading thread. They are stored at this point whether or not the
// server goes on to accept them.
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
    // Ten texts in a fixed order, with the protocol id converted to text as well. The model is
    // written both third and eighth; dropping either one would move the fields behind it.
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

// Uses other storage entries than loginWithUsername, so registering a new account does not
// overwrite the remembered sign-in name or its password. The new password is kept under two
// entries, both written before the request is sent.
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
    // The id is cut to a signed byte, so only game ids up to 127 reach the server unchanged.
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

void GlobalService::setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max)
{
    send(LobbyCommand::CS_SET_MAX_PLAYER, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeByte(max);
    });
}

void GlobalService::setMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money)
{
    // The bet tables take a player's own bet instead of a table stake.
    const bool ownBet = GameRegistry::currentIsFamily(GameFamily::BetTable);
    // The choice follows the game that is current when this runs, not the room or board passed in,
    // so the game must already be selected. The layout is the same for both commands, which lets
    // one lambda serve them.
    const int16_t command = ownBet ? LobbyCommand::CS_WANT_DRAW : LobbyCommand::CS_SET_MONEY;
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

// Shares its command with the overload above and differs only by a third byte. A limit of 0 still
// writes that byte, so it is not the same message as leaving the limit out.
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

// --- Friends, chat, mail and invitations ---

void GlobalService::requestFriendList() { sendWithoutFields(LobbyCommand::CS_FRIEND_LIST_OLD); }

// Sends the same command as addFriendWithId, but the leading byte is the whole content. There the
// byte is called type and a user id follows it.
void GlobalService::requestFriendList(int8_t sub)
{
    send(LobbyCommand::CS_FRIEND, [sub](Message& m) { m.writeByte(sub); });
}

void GlobalService::searchFriend(const std::string& nick)
{
    send(LobbyCommand::CS_SEARCH_FRIEND, [&](Message& m) { m.writeUTF(nick); });
}

void GlobalService::addFriendWithId(int32_t userId, int8_t type)
{
    send(LobbyCommand::CS_FRIEND, [&](Message& m) {
        m.writeByte(type);
        m.writeInt(userId);
    });
}

void GlobalService::deleteFriend(int32_t userId)
{
    send(LobbyCommand::CS_DELETE_FRIEND, [userId](Message& m) { m.writeInt(userId); });
}

void GlobalService::chatToWithIDDB(int32_t toUserId, const std::string& content)
{
    send(LobbyCommand::CS_CHAT_TO, [&](Message& m) {
        m.writeInt(toUserId);
        m.writeUTF(content);
    });
}

void GlobalService::requestWaitingList()
{
    // The same message as getListWithType(2), so replies to the two cannot be told apart by the
    // request that caused them.
    send(LobbyCommand::CS_GET_LIST, [](Message& m) { m.writeByte(2); });
}

void GlobalService::requestInviteWithUserId(int32_t userId)
{
    send(LobbyCommand::CS_INVITE, [userId](Message& m) { m.writeInt(userId); });
}

// The parameters are text first and number second, but the message carries the number first. The
// guard works as in send: a failed write is logged and the message still goes out.
void GlobalService::inviteFriends(const std::string& body, const std::string& to)
{
    Message message(LobbyCommand::CS_INVITE_BY_SMS);
    try {
        message.writeUTF(to);
        message.writeUTF(body);
    } catch (const std::exception& e) {
        platform::Log::format("\nException: %s\n", platform::NamedException::nameOf(e).c_str());
    }
    _session.sendMessage(std::move(message));
}

// --- Profile, achievements, rankings, player card ---

void GlobalService::requestUserProfile(int32_t userId)
{
    send(LobbyCommand::CS_USER_PROFILE, [userId](Message& m) { m.writeInt(userId); });
}

void GlobalService::requestUserAchievementWithGameId(int8_t gameId)
{
    send(LobbyCommand::CS_USER_DATA, [gameId](Message& m) {
        // The leading byte selects what CS_USER_DATA asks for: 3 here, with a game id after it,
        // and 2 alone in requestUserAssets.
        m.writeByte(3);
        m.writeByte(gameId);
    });
}

void GlobalService::updateDateProfileWithUser(const User& user)
{
    // The record's new password is not kept here: a profile save says nothing
    // about the password, so it must not make a refused one the stored copy.
    send(LobbyCommand::CS_UPDATE_PROFILE, [&](Message& m) {
        m.writeUTF(user.fullname());
        m.writeByte(user.gender());
        // The year needs a short because a value such as 1990 does not fit a byte. It stands apart
        // from the month and day, which close the message.
        m.writeShort(user.birthYear());
        m.writeUTF(user.address());
        m.writeUTF(user.idnumber());
        m.writeUTF(user.phoneNum());
        m.writeByte(user.provinceId());
        m.writeByte(user.birthMonth());
        m.writeByte(user.birthDay());
    });
}

void GlobalService::updateStatusWithStatus(const std::string& status)
{
    send(LobbyCommand::CS_UPDATE_STATUS, [&](Message& m) { m.writeUTF(status); });
}

// The new password goes to an entry of its own, and the one written by loginWithUsername is left
// alone, so a refused change does not cost the old password. Storing comes before sending, so the
// answer cannot overtake it.
void GlobalService::updatePasswordWithOldPass(const std::string& oldPass, const std::string& newPass)
{
    // Pending until the server answers the change (GlobalLogicHandler::onChangePass).
    platform::CredentialStore::shared().setPassword(newPass, platform::CredentialStore::loginNewPass);
    send(LobbyCommand::CS_UPDATE_PASSWORD, [&](Message& m) {
        m.writeUTF(oldPass);
        m.writeUTF(newPass);
    });
}

void GlobalService::requestInfoOfWithIDDB(int32_t userId)
{
    send(LobbyCommand::CS_PLAYER_INFO, [userId](Message& m) { m.writeInt(userId); });
}

void GlobalService::getListWithType(int8_t type)
{
    send(LobbyCommand::CS_GET_LIST, [type](Message& m) { m.writeByte(type); });
}

void GlobalService::requestRichestWithPage(int8_t page)
{
    send(LobbyCommand::CS_RICHEST, [page](Message& m) { m.writeByte(page); });
}

// The game id is written before the page, the reverse of the parameter order. Both are bytes, so a
// swap would compile and simply ask for the wrong list.
void GlobalService::requestStrongestWithPage(int8_t page, int8_t gameId)
{
    send(LobbyCommand::CS_STRONGEST, [&](Message& m) {
        m.writeByte(gameId);
        m.writeByte(page);
    });
}

// --- Lottery ---

void GlobalService::requestTimeNextRound()
{
    platform::Log::print("CS_GET_TIME_NEXT_ROUND");
    sendWithoutFields(LobbyCommand::CS_GET_TIME_NEXT_ROUND);
}

void GlobalService::requestLottoHistory() { sendWithoutFields(LobbyCommand::CS_LOTTO_HISTORY); }

void GlobalService::requestMyLottoHistory() { sendWithoutFields(LobbyCommand::CS_MY_LOTTO_HISTORY); }

void GlobalService::requestBuyLottoWithNumber(int32_t number, int32_t money)
{
    // Noted before the message is sent, so even an immediate answer finds its number. After buying
    // 12 and then 45, the first answer takes 12 and the second takes 45.
    m_lottoPurchases.push(number);
    send(LobbyCommand::CS_BUY_LOTTO, [&](Message& m) {
        m.writeInt(number);
        m.writeInt(money);
    });
}

// --- Shop, items, presents ---

namespace {

// Many operations share CS_SHOP, and this byte tells them apart. It has to be the first field, as
// the meaning of what follows depends on it.
void writeShopSub(Message& m, int8_t sub) { m.writeByte(sub); }

} // namespace

void GlobalService::requestAvatarShopWithPage(int32_t page, int32_t type)
{
    // Page and type are kept as a pair, so a reply gets back both halves of the same request even
    // when the user has switched type in between.
    m_avatarShopPages.push({page, type});
    send(LobbyCommand::CS_AVATAR_SHOP_PAGE, [&](Message& m) {
        m.writeInt(page);
        m.writeInt(type);
    });
}

void GlobalService::buyAvatarWithId(int32_t avatarId)
{
    // The purchase is remembered only for calls made on the main thread. From another thread the
    // request is still sent, just without that note.
    if (platform::RunLoop::main().isCurrentThread())
        GlobalLogicHandler::getInstance().rememberAvatarPurchase(avatarId);
    send(LobbyCommand::CS_BUY_AVATAR, [avatarId](Message& m) { m.writeInt(avatarId); });
}

void GlobalService::requestGetItemsByCategory(int32_t categoryId, int8_t page, int8_t gender)
{
    // Recorded before sending, like the lottery number, because takeItemsPage may be called as
    // soon as the reply is read.
    m_itemPages.push(page);
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 2);
        m.writeInt(categoryId);
        m.writeByte(page);
        m.writeByte(gender);
    });
}

// Has the same fields as requestGetItemsByCategory but records no page. Calling takeItemsPage for
// its reply would use up the page that belongs to a shop request.
void GlobalService::requestGetUserItemsByCategory(int32_t categoryId, int8_t page, int8_t gender)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 3);
        m.writeInt(categoryId);
        m.writeByte(page);
        m.writeByte(gender);
    });
}

void GlobalService::requestGetAvatarDetail(int32_t itemId)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 5);
        m.writeInt(itemId);
    });
}

void GlobalService::requestBuyItem(int32_t itemId)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 6);
        m.writeInt(1);
        m.writeInt(itemId);
    });
}

void GlobalService::requestGetUserAvatarDetail(int32_t userItemId)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 9);
        m.writeInt(userItemId);
    });
}

void GlobalService::requestRemoveItem(int32_t userItemId)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 10);
        m.writeInt(userItemId);
    });
}

// Only the first id of the list is sent, however long the list is. With an empty list the throw
// keeps front() from being called on nothing; send catches it, and the message leaves with just
// the sub 11 and userItemId, without the second id or the flag.
void GlobalService::requestSetUsing(int32_t userItemId, const std::vector<int32_t>& userItemIds, bool isUsing)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 11);
        m.writeInt(userItemId);
        // The first of the list; an empty list has none to send.
        if (userItemIds.empty())
            throw transport::OutOfRangeException("requestSetUsing: no user item in the list");
        m.writeInt(userItemIds.front());
        m.writeBool(isUsing ? 1 : 0);
    });
}

void GlobalService::requestUsingAvatar(int32_t userId, int8_t gender)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 12);
        m.writeInt(userId);
        m.writeByte(gender);
    });
}

void GlobalService::requestEventItems()
{
    send(LobbyCommand::CS_SHOP, [](Message& m) { writeShopSub(m, 16); });
}

void GlobalService::requestOpenGift(int32_t assetId)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 17);
        m.writeInt(assetId);
    });
}

void GlobalService::requestChangeAvatar(int32_t avatarId)
{
    send(LobbyCommand::CS_CHANGE_AVATAR, [avatarId](Message& m) { m.writeInt(avatarId); });
}

void GlobalService::requestBoughtAvatars() { sendWithoutFields(LobbyCommand::CS_MY_AVATARS); }

void GlobalService::requestUserAssets()
{
    // Sub 2 of the command that requestUserAchievementWithGameId uses with 3; no game id follows.
    send(LobbyCommand::CS_USER_DATA, [](Message& m) { m.writeByte(2); });
}

// --- Table gifts and pictures ---

void GlobalService::requestGetCategory(int32_t categoryId, int8_t gender, int8_t screen)
{
    platform::Log::format("id:%d gender:%d screen:%d", categoryId, gender, screen);
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 1);
        m.writeInt(categoryId);
        m.writeByte(gender);
        m.writeByte(screen);
    });
}

void GlobalService::requestListItemsByGift(int32_t /*sub: callers pass 15*/, int32_t giftCategoryId, int8_t page)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        // Written as a constant, so the caller's first argument has no influence on the message.
        writeShopSub(m, 15);
        m.writeInt(giftCategoryId);
        m.writeByte(page);
    });
}

// The room and board are written ahead of the item, unlike the parameter order. The two ints at
// the end are the item and then the receiver, and swapping them would go unnoticed by the
// compiler.
void GlobalService::requestBuyGift(int32_t itemId, int8_t roomId, int8_t boardId, int32_t toUserId)
{
    send(LobbyCommand::CS_SHOP, [&](Message& m) {
        writeShopSub(m, 7);
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeInt(itemId);
        m.writeInt(toUserId);
    });
}

// Asks for picture type 1, where getFullItemImageWithId asks for type 4. Both end up in the
// overload below, which sends the type as a byte before the id.
void GlobalService::getItemImageWithItemId(int32_t itemId) { getItemImageWithItemId(itemId, 1); }

void GlobalService::getItemImageWithItemId(int32_t itemId, int32_t type)
{
    send(LobbyCommand::CS_GET_IMAGE, [&](Message& m) {
        m.writeByte(static_cast<int8_t>(type));
        m.writeInt(itemId);
    });
}

void GlobalService::getFullItemImageWithId(int32_t itemId) { getItemImageWithItemId(itemId, 4); }

// --- Money ---

void GlobalService::transferMoneyWithNick(const std::string& nick, int32_t quantity)
{
    send(LobbyCommand::CS_TRANSFER_MONEY, [&](Message& m) {
        m.writeUTF(nick);
        m.writeInt(quantity);
    });
}

void GlobalService::requestChargeMoneyInfo() { sendWithoutFields(LobbyCommand::CS_CHARGE_MONEY_INFO); }

// Absent texts take up no room in the message. With neither serial nor pin it ends after the two
// bytes, and a pin without a serial would stand directly behind the sub id, where the serial
// normally is.
void GlobalService::sendChargeMoney(
    const ChargeMoneyInfo& info, const std::optional<std::string>& serial, const std::optional<std::string>& pin)
{
    send(LobbyCommand::CS_CHARGE_MONEY, [&](Message& m) {
        m.writeByte(info.type());
        m.writeByte(info.subId());
        m.writeUTF(serial);
        m.writeUTF(pin);
    });
}

// Uses the same command as sendChargeMoney with another layout: the sub id is left out and the
// receipt follows the type byte directly.
void GlobalService::sendReceiptString(
    const ChargeMoneyInfo& info, const std::string& receipt, const std::optional<std::string>& pin)
{
    send(LobbyCommand::CS_CHARGE_MONEY, [&](Message& m) {
        m.writeByte(info.type());
        m.writeUTF(receipt);
        m.writeUTF(pin);
    });
}

// --- SMS ---

// A composer on screen and the receiver of its result, which the composer itself
// does not keep alive.
struct GlobalService::OpenComposer : platform::MessageComposeDelegate {
    // Owned here, while the composer holds only a plain pointer back to this entry. The entry
    // therefore has to stay in m_openComposers until the result has come.
    std::shared_ptr<platform::MessageComposer> composer;
    // Null means that the service handles the result itself.
    std::shared_ptr<platform::MessageComposeDelegate> receiver;

    void messageComposeViewController(platform::MessageComposer& from, Result result) override
    {
        auto& service = GlobalService::getInstance();
        // Keeps this entry alive through the call, then forgets it.
        std::shared_ptr<OpenComposer> self;
        for (auto it = service.m_openComposers.begin(); it != service.m_openComposers.end(); ++it) {
            if (it->get() == this) {
                // Copied before the erase, because the list may hold the last reference. Without
                // the copy, erasing would destroy this object and the composer behind `from` while
                // both are still needed below.
                self = *it;
                service.m_openComposers.erase(it);
                // The erase has invalidated the iterator, so the loop must not advance it.
                break;
            }
        }
        if (receiver)
            receiver->messageComposeViewController(from, result);
        else
            service.messageComposeViewController(from, result);
    }
};

// Wraps the single number in a list and passes no delegate, so the result is handled by
// messageComposeViewController of this service.
void GlobalService::sendSMSWithData(const std::string& body, const std::string& to)
{
    sendSMSWithData(body, std::vector<std::string> { to }, nullptr);
}

void GlobalService::sendSMSWithData(
    const std::string& body, std::vector<std::string> to, std::shared_ptr<platform::MessageComposeDelegate> delegate)
{
    // The texts and the delegate are captured by value, since the caller may have returned before
    // the main thread gets here. Capturing `this` is fine because the only instance is a static.
    // The open composers are added on the main thread for the same reason they are removed there:
    // the list has no lock.
    platform::dispatchToMain([this, body, to = std::move(to), delegate = std::move(delegate)] {
        doSendSMSWithData(body, to, delegate);
    });
}

void GlobalService::doSendSMSWithData(const std::string& body, const std::vector<std::string>& to,
    std::shared_ptr<platform::MessageComposeDelegate> delegate)
{
    if (!platform::MessageComposer::canSendText()) {
        // Where nothing can send a text (the desktop), the user gets the text and
        // the numbers to send it from a phone.
        std::string numbers;
        // Joins the numbers with semicolons and puts none before the first: "111" and "222" become
        // "111;222".
        for (const auto& number : to)
            numbers += (numbers.empty() ? "" : ";") + number;
        // The body fills the first place in the text and the joined numbers the second. No
        // composer exists on this path, so the delegate is not called.
        UIController::startOKDlg(
            Util::format(Resources::getInstance().textOrEmpty("VURO_syntaxSMS1"), { body, numbers }));
        return;
    }
    auto open = std::make_shared<OpenComposer>();
    open->composer = std::make_shared<platform::MessageComposer>();
    open->composer->setBody(body);
    open->composer->setRecipients(to);
    // Takes a plain pointer, which `open` keeps valid for now and the list keeps valid after this
    // method returns.
    open->composer->setMessageComposeDelegate(open.get());
    open->receiver = std::move(delegate);
    // The entry joins the list and has its receiver before the composer is shown, so a result
    // finds everything set up.
    m_openComposers.push_back(open);
    GlobalLogicHandler::getInstance().presentMessageComposer(open->composer);
}

// Runs only for composers opened without a delegate. A delegate that was passed in gets the result
// instead, and then neither the reports nor the dismissal below happen here.
void GlobalService::messageComposeViewController(platform::MessageComposer& composer, Result result)
{
    auto& logic = GlobalLogicHandler::getInstance();
    switch (result) {
    case Sent: {
        logic.showAlertViewWithMessage(Resources::getInstance().textOrEmpty("VURO_sendMessageSuccess"));
        const auto& recipients = composer.recipients();
        // Reports one number even when the text went to several, and an empty one when there are
        // no recipients.
        sendSMSSuccessWithContent(composer.body(), recipients.empty() ? std::string() : recipients.front());
        // On the invitation screen each recipient is reported as well, the first included. Two
        // recipients thus give one CS_SMS_SENT and two CS_INVITE_BY_SMS messages.
        if (logic.screenOnTop<ITellFriendScreen>()) {
            for (const auto& recipient : recipients)
                inviteFriends(composer.body(), recipient);
        }
        break;
    }
    case Failed: platform::Log::print("Unknown Error"); break;
    case Cancelled: platform::Log::print("Cancelled"); break;
    }
    // Reached for each of the three results, so a failed or cancelled text closes the composer
    // too. It comes last because the code above still reads the composer's body and recipients.
    logic.dismissMessageComposer();
}

// Writes the text before the number, the opposite of inviteFriends, so the two layouts cannot be
// shared.
void GlobalService::sendSMSSuccessWithContent(const std::string& content, const std::string& smsTo)
{
    Message message(LobbyCommand::CS_SMS_SENT);
    try {
        message.writeUTF(content);
        message.writeUTF(smsTo);
    } catch (const std::exception& e) {
        platform::Log::format("Exception: %s", platform::NamedException::nameOf(e).c_str());
    }
    _session.sendMessage(std::move(message));
}

void GlobalService::getSMSInfoWithKey(int32_t key)
{
    // The key is narrowed to a signed byte, with the same range limit as in getInfoWithKey.
    send(LobbyCommand::CS_GET_SMS_INFO, [key](Message& m) { m.writeByte(static_cast<int8_t>(key)); });
}
