/*
 * Stores the arguments of each screen call in public fields, which a test reads directly
 * afterwards. A plain field or a replaced list holds the last value only, a list that is appended
 * to holds one entry per call in order, and a counter stands for a call without data. Questions
 * from the lobby are answered from fields the test sets beforehand. Nothing here clears a record,
 * so within one object the counts and lists add up until the test resets them.
 */
#pragma once

#include "lobby/IAvatarShopScreen.h"
#include "lobby/IFriendListScreen.h"
#include "lobby/IInviteFriendScreen.h"
#include "lobby/ILottoPanelScreen.h"
#include "lobby/ILottoScreen.h"
#include "lobby/IMessageScreen.h"
#include "lobby/IProfileScreen.h"
#include "lobby/IRankingScreen.h"
#include "lobby/ISubRankingScreen.h"
#include "lobby/ITableMoneyScreen.h"
#include "lobby/ITableScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Stand-ins for the friends, mail, profile, ranking, shop, lottery and table
// screens, built later: each records what the lobby asked of it. Main thread only.

class RecordingFriendList : public IFriendListScreen {
public:
    void setViewType(int32_t type) override { viewType = type; }
    // Replaces the earlier list, so a second call with an empty one leaves no friends, whereas
    // chats and delete results pile up call by call.
    void setFriendList(std::vector<Player> list) override { friends = std::move(list); }
    void forceReloadTableView() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }
    // Shares ownership of the message, which therefore stays readable for as long as the recorder
    // lives.
    void onChatFromWithMessage(std::shared_ptr<VuroMessage> message) override { chats.push_back(std::move(message)); }
    void onDelFriendResult(int result) override { deleteResults.push_back(result); }

    int32_t viewType = 0;
    std::vector<Player> friends;
    std::vector<std::shared_ptr<VuroMessage>> chats;
    std::vector<int> deleteResults;
    int reloads = 0, spinnerHidden = 0;
};

class RecordingInviteList : public IInviteFriendScreen {
public:
    // Setting the list and asking for a redraw are recorded apart, so a test can tell a list that
    // was handed over but not shown from one that was shown.
    void setOnlineList(std::vector<Player> list) override { online = std::move(list); }
    void showDataTableView() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }

    std::vector<Player> online;
    int reloads = 0, spinnerHidden = 0;
};

class RecordingMailbox : public IMessageScreen {
public:
    void onNewMessage(std::shared_ptr<VuroMessage> message) override { messages.push_back(std::move(message)); }
    std::vector<std::shared_ptr<VuroMessage>> messages;
};

class RecordingProfile : public IProfileScreen {
public:
    void onMyUserDataWithUser(User received) override { users.push_back(std::move(received)); }
    // Keeps the game id beside its achievement. Two replies for the same game give two entries,
    // not one overwritten entry.
    void onMyAchievementWithGameId(int32_t gameId, Achievement achievement) override
    {
        achievements.emplace_back(gameId, achievement);
    }
    void onMyAssetsWithAssets(std::vector<Asset> list) override { assets = std::move(list); }
    void updateChangeAvatar() override { ++avatarUpdates; }
    void deleteAsset() override { ++assetsDeleted; }
    void updateLoadUsing() override { ++loadUsingUpdates; }
    // Copies the whole list into one new entry, so the outer size is the number of calls. An empty
    // list still adds an entry.
    void showProvinces(const std::vector<Province>& list) override { provinces.push_back(list); }
    void setTransactionReceiptStringFromServer(std::string receipt) override
    {
        // Only the last receipt is kept, and an empty one looks the same as none received.
        transactionReceipt = std::move(receipt);
    }
    void hideTransactionProgress() override { ++progressHidden; }

    std::vector<User> users;
    std::vector<std::pair<int32_t, Achievement>> achievements;
    std::vector<Asset> assets;
    std::vector<std::vector<Province>> provinces;
    std::string transactionReceipt;
    int avatarUpdates = 0, assetsDeleted = 0, loadUsingUpdates = 0, progressHidden = 0;
};

class RecordingRanking : public IRankingScreen {
public:
    void setListRanking(std::vector<Ranking> list) override { rankings = std::move(list); }
    void forceReloadTableView() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }

    std::vector<Ranking> rankings;
    int reloads = 0, spinnerHidden = 0;
};

class RecordingSubRanking : public ISubRankingScreen {
public:
    void setSubRankingType(int32_t type) override { rankingType = type; }
    // Hands out the field itself rather than a copy: rows the lobby adds or clears through this
    // reference are what the test then finds in it. The call itself leaves no trace.
    std::vector<Player>& listSubRanking() override { return rows; }
    void forceReloadTableView() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }
    void onRequestDetail(const PlayerCard& card) override { cards.push_back(card); }

    int32_t rankingType = 0;
    std::vector<Player> rows;
    std::vector<PlayerCard> cards;
    int reloads = 0, spinnerHidden = 0;
};

// A table of any game; `showsMoney` false stands for the poker table, which has
// no money label of its own.
class RecordingTable : public ITableScreen {
public:
    void onRequestDetail(const PlayerCard& card) override { cards.push_back(card); }
    // One entry per call, each a full list of categories; giftCategories[0] is the first list
    // shown, not the first category.
    void onShowListGift(std::vector<CategoryShopInfo> list) override { giftCategories.push_back(std::move(list)); }
    void onShowItemsWithGift(ItemsOfCategory items) override { giftPages.push_back(std::move(items)); }
    void onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId) override
    {
        gifts.push_back({ itemId, fromUserId, toUserId });
    }

    // All three fields have the same type and are filled by position, so their order must match
    // the braces in onShowGift: item 5 from user 17 to user 23 is stored as { 5, 17, 23 }.
    // Swapping two fields here would still compile.
    struct Gift {
        int32_t itemId, fromUserId, toUserId;
    };
    std::vector<PlayerCard> cards;
    std::vector<std::vector<CategoryShopInfo>> giftCategories;
    std::vector<ItemsOfCategory> giftPages;
    std::vector<Gift> gifts;
};

// Implements both table interfaces in one object, so a dynamic_cast from ITableScreen to
// ITableMoneyScreen finds the money label here and gives null for a plain RecordingTable.
class RecordingCardTable : public RecordingTable, public ITableMoneyScreen {
public:
    // Keeps every update in order, so two changes for one user give two pairs and the last is what
    // a label would show.
    void updateMoneyWithUserId(int32_t userId, int64_t money) override { moneyShown.emplace_back(userId, money); }
    std::vector<std::pair<int32_t, int64_t>> moneyShown;
};

class RecordingAvatarShop : public IAvatarShopScreen {
public:
    int32_t kindOfShop() const override { return kind; }
    int32_t type() const override { return tab; }
    int32_t currentPage() const override { return page; }
    // Notes the page total only; the current page stays where the test put it.
    void initPagesWithNumber(int32_t totalPages) override { pagesBuilt.push_back(totalPages); }
    // Empty until a test sets a price, which keeps "no price" distinct from a price of 0.
    std::optional<int32_t> buyAvatarPrice() const override { return price; }

    int32_t kind = 0;
    // Starts at 1 while the kind and page start at 0; a test that needs another tab sets it before
    // calling the lobby.
    int32_t tab = 1;
    int32_t page = 0;
    std::optional<int32_t> price;
    std::vector<int32_t> pagesBuilt;
};

// A full screen with its lottery panel (the main menu, say).
class RecordingLottoPanelScreen : public ILottoPanelScreen {
public:
    void showRemainTimer(int32_t seconds) override { timers.push_back(seconds); }
    // Each call stores its whole list, so histories[1] is the second list received, not the second
    // result.
    void reloadDataLottoHistory(std::vector<LottoResult> results) override { histories.push_back(std::move(results)); }
    void reloadDataMyHistory(std::vector<MyLotto> tickets) override { myHistories.push_back(std::move(tickets)); }

    std::vector<int32_t> timers;
    std::vector<std::vector<LottoResult>> histories;
    std::vector<std::vector<MyLotto>> myHistories;
};

class RecordingLotto : public ILottoScreen {
public:
    void showTimer(int32_t seconds) override { timers.push_back(seconds); }
    void showLottoHistory(std::vector<LottoResult> results) override { histories.push_back(std::move(results)); }
    void showBoughtNumbers(std::vector<MyLotto> tickets) override { boughtLists.push_back(std::move(tickets)); }
    void showBoughtNumber(int32_t number, int32_t money) override { marked.emplace_back(number, money); }
    // The answer is fixed at 0 and does not follow the numbers recorded in marked.
    int32_t selectedNumber() const override { return 0; }

    std::vector<int32_t> timers;
    std::vector<std::vector<LottoResult>> histories;
    std::vector<std::vector<MyLotto>> boughtLists;
    std::vector<std::pair<int32_t, int32_t>> marked;
};
