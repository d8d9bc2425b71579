#pragma once

#include "app/ScreenRegistry.h"
#include "app/model/Asset.h"
#include "app/model/Avatar.h"
#include "app/model/Board.h"
#include "app/model/CategoryShopInfo.h"
#include "app/model/ChargeMoneyInfo.h"
#include "app/model/ItemInfo.h"
#include "app/model/ItemsOfCategory.h"
#include "app/model/LottoResult.h"
#include "app/model/MyLotto.h"
#include "app/model/Player.h"
#include "app/model/PlayerCard.h"
#include "app/model/Province.h"
#include "app/model/Ranking.h"
#include "app/model/RoomInfo.h"
#include "app/model/User.h"
#include "app/model/UserAvatarDetail.h"
#include "app/model/UserItemsOfCategory.h"
#include "app/model/UsingAvatar.h"
#include "app/model/VuroMessage.h"
#include "lobby/GlobalService.h"
#include "lobby/ILobbyScreen.h"
#include "platform/foundation/HttpFetch.h"

#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class MessageComposer;
}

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
    // A new connection is up: mail that arrives on it waits for a sign-in on it,
    // which decides whose mailbox it belongs to.
    void onConnectionOpened();
    // The server refused the sign-in (reply 4): the disconnect that follows
    // leaves its reason on screen. Any thread.
    void onLoginRefused();
    void onSetClientInfoOK();
    void onConnectOK();
    void onConnectFail();
    void onDisconnect();
    void onClearRMSRequest() { }
    void closeDialog();

    // Sign-in and registration. The login reply's player becomes the signed-in
    // player on the main thread, together with that user's mailbox, which then
    // takes the mail that arrived before the sign-in.
    void onLoginSuccess(std::shared_ptr<Player> player);
    void loginSuccess(const std::shared_ptr<Player>& player);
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

    // Friends, chat, mail and invitations (reading thread, then the main thread).
    using MessageList = std::vector<std::shared_ptr<VuroMessage>>;
    void onChatFromWithMessage(std::shared_ptr<VuroMessage> message);
    void onViewControllerChatFromWithMessage(const std::shared_ptr<VuroMessage>& message);
    void onAddFriendWithResult(int8_t result);
    void onGameControllerAddFriendResult(int8_t result);
    void onDelFriendResult(int8_t result);
    void onGameControllerDelFriend(int8_t result);
    void onSearchResult(const std::vector<Player>& players);
    void onFriendList(std::vector<Player> friends);
    void onWaitingList(std::vector<Player> players);
    void onInvitedJoinBoardWithGameId(
        int8_t gameId, int8_t roomId, int8_t boardId, const std::string& password, const std::string& message);
    void onInvitedJoinBoard(const nlohmann::json& invitation);
    // A list of stored or pushed messages (1701) or of friend requests (104/4): the
    // stored friend requests or advertisements it replaces leave the mailbox first.
    void onListNewMessage(MessageList messages, bool replacesFriendRequests, bool replacesAdvertisements);
    void setListNewMessage(const MessageList& messages);

    // Profile, achievements, rankings and the player card.
    void onMyUserDataWithUser(User user, std::optional<Province> province);
    void onViewMyUserDataWithUser(User user, const std::optional<Province>& province);
    void onMyAchievement(std::array<int32_t, 6> achievement);
    void onViewMyAchievement(const std::array<int32_t, 6>& achievement);
    void onMyAssets(std::vector<Asset> assets);
    void onViewMyAssets(std::vector<Asset> assets);
    void onSetMyUserData();
    void onChangePass(bool ok);
    void onPlayerDetail(PlayerCard card);
    void onViewPlayerDetail(const PlayerCard& card);
    void onGetTopLit(std::vector<Ranking> rankings);
    void onProvinceList(std::vector<Province> provinces);
    void loadProvinceList(std::vector<Province> provinces);
    void onStrongestListWithPage(int8_t page, int8_t gameId, std::vector<Player> players);
    void onRichestListWithPage(int8_t page, std::vector<Player> players);

    // Lottery.
    void onGetTimeNextRound(int32_t seconds);
    void onGetLottoHistory(std::vector<LottoResult> results);
    void onGetMyLottoHistory(std::vector<MyLotto> tickets);
    void onGetBuyLotto(bool ok, int32_t money, const std::string& note);
    void getBuyLotto(bool ok, int32_t money, std::optional<int32_t> number, const std::string& note);
    void onReceivedLottoResult(int32_t value, const std::string& note);

    // Shop, items and presents.
    // `type`: the last entry's; none for a page without entries.
    void onAvatarList(std::vector<Avatar> avatars, int32_t totalPages, std::optional<int32_t> type);
    void loadListAvatars(std::vector<Avatar> avatars, int32_t totalPages, std::optional<int32_t> type,
        std::optional<GlobalService::ShopPage> asked);
    void onItemsList(std::vector<ItemInfo> items, int32_t categoryId, int8_t gender, int32_t totalPages);
    void loadListItems(std::vector<ItemInfo> items, int32_t categoryId, int8_t gender, int32_t totalPages,
        std::optional<int32_t> askedPage);
    // Main thread: the price of the avatar about to be bought, taken by its answer.
    void rememberAvatarPurchase(int32_t avatarId);
    void onBuyAvatarSuccessWithId(int32_t avatarId);
    void onBuyAvatarSuccessWithPayment(int32_t payment);
    void onBuyAvatarFail(const std::string& text);
    void onUserItemsOfCategoryInfo(UserItemsOfCategory items);
    void onUserAvatarDetail(UserAvatarDetail) { }
    void onUpdateDeleteItem(int32_t) { }
    void onDeleteItemFail(const std::string& text);
    void onUpdateSetUsing();
    void onListUsingAvatar(const std::vector<UsingAvatar>&) { }
    void onGetListItemsEvent(std::vector<Asset> assets);
    void onOpenGift(int8_t returnCode, const std::string& text, int32_t money);
    void openGift(int8_t returnCode, const std::string& text, int32_t money);
    void onChangeAvatarSuccess(int32_t avatarId);
    void onShowMyAvatars(std::vector<Avatar> avatars);

    // Table gifts and pictures.
    void onListGift(std::vector<CategoryShopInfo> categories);
    void onItemsOfGiftInfo(ItemsOfCategory items);
    void onGiveGiftWithItem(int32_t itemId, int32_t fromUserId, int32_t toUserId);
    // A refused gift: the server's reason, in an OK dialog.
    void onGiveGiftFail(const std::string& text);
    void giveGift(int32_t itemId, int32_t fromUserId, int32_t toUserId);
    void onItemImageWithItemId(int32_t itemId, std::vector<uint8_t> image);
    // How often and how long a gift waits for its picture before it shows without it.
    static constexpr double kGiftPictureCheckSeconds = 0.33;
    static constexpr double kGiftPictureWaitSeconds = 10.0;

    // Money: transfer, top-up list, charge and purchase answers.
    void onTransferMoneyWithNewMoney(int64_t newMoney, const std::string& info);
    void onTransferMoneyWithInfo(const std::string& info);
    void onMoneyInfo(std::vector<ChargeMoneyInfo> list);
    void showListMoney(std::vector<ChargeMoneyInfo> list);
    void onPurchaseInfo(int8_t status, const std::string& message, const std::string& receipt, int64_t money);
    void showAlertInAppPurchase(int8_t status, const std::string& message, const std::string& receipt, int64_t money);
    // Fetches the price list on a worker and hands its in-app purchase packs, as
    // top-up entries, to `done` on the main thread (none when the fetch fails).
    // Made and destroyed on the main thread; destroying it drops the answer.
    static std::unique_ptr<platform::HttpFetch> getChargeMoneyForAppStore(
        std::function<void(std::vector<ChargeMoneyInfo> packs)> done);
    // The price list's address: the configured format filled with the user name,
    // provider code and language, each percent-encoded.
    static std::string paymentAddress(
        const std::string& format, const std::string& name, int provider, const std::string& language);
    // The top-up entries of a price list's text.
    static std::vector<ChargeMoneyInfo> chargeMoneyOfPriceList(const std::string& body, const std::string& bundleId);

    // SMS.
    void onGetSMSSyntaxWithSubId(int8_t key, const std::string& syntax, const std::string& address);
    void presentMessageComposer(std::shared_ptr<platform::MessageComposer> composer);
    void dismissMessageComposer();

    // What a disconnect asked for reports of the connection's traffic: nothing below
    // 150 bytes, then the used-size text with the bytes or the kilobytes.
    static std::optional<std::string> trafficReport(int64_t totalBytes);

    // Main thread: dialog kind -1 and an OK dialog with the text.
    void showAlertViewWithMessage(const std::string& text);
    void onShowMessageBox(const std::string& text);

    // Main thread: the screen on top of the navigation stack when it is a `Screen`
    // (see ScreenRegistry::asTop).
    template <typename Screen> std::shared_ptr<Screen> screenOnTop() const
    {
        return ScreenRegistry::asTop<Screen>(topScreen());
    }

    // For tests: forget the registered handlers and the shell.
    void resetForTesting();

private:
    GlobalLogicHandler() = default;

    std::shared_ptr<ILobbyScreen> topScreen() const;
    void popToFirstScreen();
    // The store-review switch from the answer to information key 8.
    static void applyApplicationFlags(const std::string& flags);

    void onReloadTableView(const std::shared_ptr<ILobbyScreen>& screen);
    void putMessageInMailbox(const std::shared_ptr<VuroMessage>& message);
    // Main thread: runs `delivery` (a change of the mailbox by new mail) now, or
    // after the sign-in while mail waits for one.
    void deliverMail(std::function<void()> delivery);
    void showGiftWhenPictured(int32_t itemId, int32_t fromUserId, int32_t toUserId, double waitedSeconds);

    ILobbyShell* m_shell = nullptr;
    // Main thread: the mail of the current connection that arrived before a
    // sign-in on it; none once a sign-in has decided whose mailbox it is.
    std::optional<std::vector<std::function<void()>>> m_mailBeforeSignIn;
    std::atomic<bool> m_loginRefused { false };
    // Main thread: avatar prices by avatar id, of purchases not yet answered.
    std::map<int32_t, int32_t> m_avatarPurchasePrices;
    // Main thread: the price list being fetched for the money screen's top-up list.
    std::unique_ptr<platform::HttpFetch> m_priceListFetch;
};
