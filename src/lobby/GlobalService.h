#pragma once

#include "app/model/ChargeMoneyInfo.h"
#include "platform/services/MessageComposeDelegate.h"

#include <cstdint>
#include <deque>
#include <memory>
#include "lobby/OpenRequests.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class ConnectOKListener;
class User;

namespace transport {
class IMobileClient;
class Message;
}

// The lobby's side of the connection: the server address and client identity,
// the screen to tell once the server accepts the client, and one request method
// per lobby command. Requests may be built on any thread; the connection's send
// queue takes them in order.
class GlobalService : public platform::MessageComposeDelegate {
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

    // Not owned: a listener that has gone away is never told, so a screen that
    // closes while the server has not answered yet needs to do nothing.
    void setConnectOKListener(std::weak_ptr<ConnectOKListener> listener);
    // The listener while it still exists.
    std::shared_ptr<ConnectOKListener> getConnectOKListener() const;
    // Clears the listener only if it is still `listener` (a screen may have named
    // itself meanwhile for its own connection).
    void clearConnectOKListener(const ConnectOKListener* listener);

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
    // The card games' services all send the table's maximum of players the same
    // way; they share this one.
    void setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max);
    // Ba cây and Xì dách take a player's own bet with command 24; the other games
    // set the table's stake with 19. Same fields either way.
    void setMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money);
    void startGameWithRoomId(int8_t roomId, int8_t boardId);
    void startGameWithRoomId(int8_t roomId, int8_t boardId, int8_t timeLimit);
    void requestBuzzWithId(int32_t userId);

    // Friends, chat, mail and invitations.
    void requestFriendList();
    void requestFriendList(int8_t sub);
    // Callers store the nick under "REQUEST_ADD_FRIEND" first; the answer is matched against it.
    void searchFriend(const std::string& nick);
    void addFriendWithId(int32_t userId, int8_t type);
    void deleteFriend(int32_t userId);
    void chatToWithIDDB(int32_t toUserId, const std::string& content);
    void requestWaitingList();
    void requestInviteWithUserId(int32_t userId);
    void inviteFriends(const std::string& body, const std::string& to);

    // Profile, achievements, rankings and the player card.
    void requestUserProfile(int32_t userId);
    void requestUserAchievementWithGameId(int8_t gameId);
    // Keeps the record's new password as the pending one (none removes it), then saves.
    void updateDateProfileWithUser(const User& user);
    void updateStatusWithStatus(const std::string& status);
    void updatePasswordWithOldPass(const std::string& oldPass, const std::string& newPass);
    void requestInfoOfWithIDDB(int32_t userId);
    void getListWithType(int8_t type);
    void requestRichestWithPage(int8_t page);
    void requestStrongestWithPage(int8_t page, int8_t gameId);

    // Lottery.
    void requestTimeNextRound();
    void requestLottoHistory();
    void requestMyLottoHistory();
    // Remembers the number, so the answer marks the number that was bought.
    void requestBuyLottoWithNumber(int32_t number, int32_t money);
    // The number of the oldest purchase still unanswered; taken by its answer.
    std::optional<int32_t> takeLottoPurchaseNumber() { return m_lottoPurchases.take(); }

    // Shop, items and presents.
    // The page replies name no page: each request remembers its page, which its
    // reply takes.
    void requestAvatarShopWithPage(int32_t page, int32_t type);
    struct ShopPage {
        int32_t page = 0;
        int32_t type = 0;
    };
    std::optional<ShopPage> takeAvatarShopPage() { return m_avatarShopPages.take(); }
    void buyAvatarWithId(int32_t avatarId);
    void requestGetItemsByCategory(int32_t categoryId, int8_t page, int8_t gender);
    std::optional<int32_t> takeItemsPage() { return m_itemPages.take(); }
    void requestGetUserItemsByCategory(int32_t categoryId, int8_t page, int8_t gender);
    void requestGetAvatarDetail(int32_t itemId);
    void requestBuyItem(int32_t itemId);
    void requestGetUserAvatarDetail(int32_t userItemId);
    void requestRemoveItem(int32_t userItemId);
    void requestSetUsing(int32_t userItemId, const std::vector<int32_t>& userItemIds, bool isUsing);
    void requestUsingAvatar(int32_t userId, int8_t gender);
    void requestEventItems();
    void requestOpenGift(int32_t assetId);
    void requestChangeAvatar(int32_t avatarId);
    void requestBoughtAvatars();
    void requestUserAssets();

    // Table gifts and pictures.
    void requestGetCategory(int32_t categoryId, int8_t gender, int8_t screen);
    void requestListItemsByGift(int32_t sub, int32_t giftCategoryId, int8_t page);
    void requestBuyGift(int32_t itemId, int8_t roomId, int8_t boardId, int32_t toUserId);
    void getItemImageWithItemId(int32_t itemId);
    void getItemImageWithItemId(int32_t itemId, int32_t type);
    void getFullItemImageWithId(int32_t itemId);

    // Money: transfer, top-up list, charge and purchase receipts. An absent serial,
    // pin or third text writes nothing at all.
    void transferMoneyWithNick(const std::string& nick, int32_t quantity);
    void requestChargeMoneyInfo();
    void sendChargeMoney(const ChargeMoneyInfo& info, const std::optional<std::string>& serial,
        const std::optional<std::string>& pin);
    void sendReceiptString(const ChargeMoneyInfo& info, const std::string& receipt,
        const std::optional<std::string>& pin);

    // SMS. The composer opens on the main thread; `delegate` (or this service when
    // none) hears the result and is held until then.
    void sendSMSWithData(const std::string& body, const std::string& to);
    void sendSMSWithData(const std::string& body, std::vector<std::string> to,
        std::shared_ptr<platform::MessageComposeDelegate> delegate);
    void messageComposeViewController(platform::MessageComposer& composer, Result result) override;
    void sendSMSSuccessWithContent(const std::string& content, const std::string& smsTo);
    void getSMSInfoWithKey(int32_t key);

    // For tests: forget the address, identity and listener set so far.
    static void resetForTesting();

private:
    GlobalService();

    // Builds one request: `writeFields` runs inside the request guard, and the
    // message is sent whatever happened there.
    template <typename WriteFields> void send(int16_t command, WriteFields&& writeFields);
    void sendWithoutFields(int16_t command);
    // Every request still waiting for its answer, as of a new connection.
    void forgetOpenRequests();
    void doSendSMSWithData(const std::string& body, const std::vector<std::string>& to,
        std::shared_ptr<platform::MessageComposeDelegate> delegate);

    transport::IMobileClient& _session;
    mutable std::mutex m_listenerMutex;
    std::weak_ptr<ConnectOKListener> connectOKListioner;

    OpenRequests<int32_t> m_lottoPurchases;
    OpenRequests<ShopPage> m_avatarShopPages;
    OpenRequests<int32_t> m_itemPages;
    // Main thread: the composers still open, each with the receiver of its result,
    // held until it reports.
    struct OpenComposer;
    std::vector<std::shared_ptr<OpenComposer>> m_openComposers;
};
