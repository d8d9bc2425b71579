/*
 * Checks the avatar and item shop, purchases, presents and gifts: what is sent, what is cached,
 * how the player's money changes and which screen is told. Most replies share command 101, whose
 * first byte selects the operation. A shop page reply does not say which page it is, so the caches
 * depend on the request still awaiting its answer or, without one, on the page the shop shows.
 * LobbyShopTest runs over a connection and needs settle() after send(), while GiftPictureTimeTest
 * feeds the message handler directly and moves time by hand to test the wait for a gift's picture.
 */
#include "ConnectedLobbyTest.h"
#include "RecordingCommunityScreens.h"

#include "app/Resources.h"
#include "app/model/UserItemsOfCategory.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

class LobbyShopTest : public ConnectedLobbyTest {
protected:
    // Observers are registered under this fixture's address in a centre shared by the whole
    // process. Left in place, they would stay tied to a destroyed object and still run on
    // notifications raised by later tests.
    ~LobbyShopTest() override { platform::NotificationCenter::defaultCenter().resetForTesting(); }

    // The object of the next notification of that name.
    template <typename T> std::shared_ptr<std::optional<T>> observe(const std::string& name)
    {
        // Shared between the caller and the observer, so it stays valid for whichever lives
        // longer. The optional inside is empty until a notification arrives, and a further one
        // overwrites it.
        auto seen = std::make_shared<std::optional<T>>();
        platform::NotificationCenter::defaultCenter().addObserver(this, name, [seen](const platform::Notification& n) {
            // An object of another type leaves the optional empty, so the test's check for a value
            // also checks the type.
            if (const T* object = n.objectAs<T>())
                *seen = *object;
        });
        return seen;
    }
};

TEST_F(LobbyShopTest, shopPagesAreCachedUnderTheirRequestAndBuildOnlyThePageShown)
{
    GlobalService::getInstance().requestAvatarShopWithPage(2, 1);
    auto asked = request(1201);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 2);
    EXPECT_EQ(asked->readInt(), 1);
    GlobalService::getInstance().requestGetItemsByCategory(2, 1, 0);
    auto items = request(101);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->readByte(), 2);
    EXPECT_EQ(items->readInt(), 2);
    EXPECT_EQ(items->readByte(), 1);
    EXPECT_EQ(items->readByte(), 0);

    auto shop = std::make_shared<RecordingAvatarShop>();
    shop->page = 2;
    shell.show(shop);
    // The leading 5 is the total number of pages; the page number itself is absent. Each entry is
    // id, name, price, type and a last int, here avatar 11 for 300 and avatar 12 for 400, both of
    // type 1.
    send(ReplyBytes(1201).int32(5).int32(11).utf("Áo đỏ").int32(300).int32(1).int32(30).int32(12).utf("Áo xanh").int32(
        400).int32(1).int32(30));
    send(ReplyBytes(101).byte(2).int32(2).byte(1).int32(4).int32(7).utf("Mũ").int32(50).utf("ấm").boolean(true));
    settle();
    // The recorded value is the page total, 5, from the avatar reply. The item reply's total, 4,
    // must not show up, although that page is cached.
    EXPECT_EQ(shop->pagesBuilt, (std::vector<int32_t> { 5 })) << "the item page was asked for page 1 of another shop";
    auto& caches = Resources::getInstance().caches();
    auto avatars = caches.getAvatarsShopList(2, 1);
    ASSERT_TRUE(avatars) << "cached under the page that was asked for";
    EXPECT_EQ(avatars->at(1).price(), 400);
    EXPECT_EQ(caches.avatarsShopTotalPages(2, 1), 5);
    // The keys are the category, the byte behind it in the reply, and the page. The first two come
    // from the reply; the page is the one that was requested.
    auto page = caches.getItemsOfCategory(2, 1, 1);
    ASSERT_TRUE(page);
    EXPECT_EQ(caches.itemsOfCategoryTotalPages(2, 1, 1), 4);
    EXPECT_EQ(page->at(0).function_desc(), "ấm");
    EXPECT_EQ(page->at(0).is_bought(), 1);

    // Leaving the shop altogether differs from turning to another of its pages: there the answer
    // is still cached, here it is not.
    shell.show(std::make_shared<RecordingProfile>());
    GlobalService::getInstance().requestAvatarShopWithPage(3, 1);
    ASSERT_TRUE(request(1201));
    send(ReplyBytes(1201).int32(9));
    settle();
    EXPECT_FALSE(caches.getAvatarsShopList(3, 1)) << "dropped while the shop is not on top";
}

TEST_F(LobbyShopTest, anAvatarPageTakesItsLastEntrysTypeAndAnUnaskedPageTheShownPage)
{
    auto shop = std::make_shared<RecordingAvatarShop>();
    shop->tab = 1;
    shop->page = 0;
    shell.show(shop);
    auto& caches = Resources::getInstance().caches();
    // Returns by value, since plain auto drops the reference std::move yields; nothing refers to
    // the parameter once the call ends. This lets calls be nested, and the inner entry is the
    // first one on the wire.
    const auto entry = [](ReplyBytes reply, int32_t id, int32_t type) {
        return std::move(reply.int32(id).utf("Áo").int32(100).int32(type).int32(30));
    };

    // Asked for tab 1, the entries say 1 then 3: the page is of type 3.
    GlobalService::getInstance().requestAvatarShopWithPage(0, 1);
    ASSERT_TRUE(request(1201));
    // Avatar 11 of type 1 is written before avatar 12 of type 3, so the last type read is 3.
    send(entry(entry(ReplyBytes(1201).int32(2), 11, 1), 12, 3));
    settle();
    ASSERT_TRUE(caches.getAvatarsShopList(0, 3));
    // Both entries are filed under type 3, the one of type 1 included; the page is not split by
    // type.
    EXPECT_EQ(caches.getAvatarsShopList(0, 3)->size(), 2u);
    EXPECT_FALSE(caches.getAvatarsShopList(0, 1));

    // A page without entries is the asking tab's.
    GlobalService::getInstance().requestAvatarShopWithPage(1, 2);
    ASSERT_TRUE(request(1201));
    // The shop shows page 0 of tab 1 while page 1 of tab 2 was requested. With no entry to give a
    // type, the total of 2 must land under the request's page and tab.
    send(ReplyBytes(1201).int32(2));
    settle();
    EXPECT_EQ(caches.avatarsShopTotalPages(1, 2), 2);

    // A page that no request asked for is the page shown, and is laid out.
    shop->page = 4;
    // Both requests above have been answered, so nothing is pending when the next reply arrives.
    // Clearing leaves just the layouts of the replies nobody asked for.
    shop->pagesBuilt.clear();
    send(entry(ReplyBytes(1201).int32(6), 13, 1));
    settle();
    ASSERT_TRUE(caches.getAvatarsShopList(4, 1));
    ASSERT_EQ(caches.getAvatarsShopList(4, 1)->size(), 1u);
    EXPECT_EQ(caches.getAvatarsShopList(4, 1)->at(0).avatarId(), 13);
    // The entry before gave type 1 by itself. This reply has no entries, so the type can come from
    // nothing but the tab, which is changed first to tell the two apart.
    shop->tab = 2;
    send(ReplyBytes(1201).int32(7));
    settle();
    EXPECT_EQ(caches.avatarsShopTotalPages(4, 2), 7) << "an empty one is the shown tab's";
    EXPECT_EQ(shop->pagesBuilt, (std::vector<int32_t> { 6, 7 }));

    auto itemShop = std::make_shared<RecordingAvatarShop>();
    // With kind 1 the shop lays out item pages instead of avatar pages. No request is pending, so
    // the reply is filed under page 3, the one shown, and its total of 5 is what gets laid out.
    itemShop->kind = 1;
    itemShop->page = 3;
    shell.show(itemShop);
    send(ReplyBytes(101).byte(2).int32(2).byte(0).int32(5).int32(7).utf("Mũ").int32(50).utf("ấm").boolean(false));
    settle();
    EXPECT_TRUE(caches.getItemsOfCategory(2, 0, 3));
    EXPECT_EQ(itemShop->pagesBuilt, (std::vector<int32_t> { 5 }));
}

// The answer to a page or a tab the user has left is kept but not laid out:
// laid out, it would make the page shown from a cache that does not hold it
// yet, and the tab's page count another tab's.
TEST_F(LobbyShopTest, anAnswerForAPageOrTabTheUserLeftIsKeptButNotLaidOut)
{
    auto shop = std::make_shared<RecordingAvatarShop>();
    shell.show(shop);
    auto& caches = Resources::getInstance().caches();
    struct Case {
        const char* what;
        GlobalService::ShopPage asked;
        GlobalService::ShopPage shown;
    };
    // Each pair is page, then type. The first case changes the page alone, the second the tab
    // alone, so each must be enough by itself to prevent the layout.
    const Case cases[] = {{"another page", {5, 1}, {6, 1}}, {"another tab", {0, 1}, {0, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shop->tab = c.asked.type;
        shop->page = c.asked.page;
        shop->pagesBuilt.clear();
        GlobalService::getInstance().requestAvatarShopWithPage(c.asked.page, c.asked.type);
        ASSERT_TRUE(request(1201));
        // The shop moves on after the request has gone out and before the reply is sent. Moved
        // earlier or later, the reply would not find the shop on a different page from the one
        // requested.
        shop->tab = c.shown.type;
        shop->page = c.shown.page;
        send(ReplyBytes(1201).int32(8));
        settle();
        EXPECT_EQ(caches.avatarsShopTotalPages(c.asked.page, c.asked.type), 8);
        EXPECT_TRUE(shop->pagesBuilt.empty());
    }
}

TEST_F(LobbyShopTest, buyingLowersTheMoneyWhateverScreenIsOnTopWhenTheAnswerComes)
{
    auto shop = std::make_shared<RecordingAvatarShop>();
    shop->price = 300;
    shell.show(shop);
    GlobalService::getInstance().buyAvatarWithId(11);
    auto buy = request(1202);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->readInt(), 11);

    // The user left the shop before the answer.
    shell.show(std::make_shared<RecordingLottoPanelScreen>());
    // The answer names the avatar and carries no price, and the shop is no longer on top. The 300
    // must be known from before: 5000 - 300 = 4700.
    send(ReplyBytes(1202).int32(11));
    settle();
    EXPECT_EQ(me->money(), 4700);
    EXPECT_EQ(dialogs.messages().back(), text("VURO_buyAvatarOK"));

    GlobalService::getInstance().requestBuyItem(7);
    auto item = request(101);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->readByte(), 6);
    EXPECT_EQ(item->readInt(), 1);
    EXPECT_EQ(item->readInt(), 7);
    // Here the reply does carry the price. The second byte is the result, 0 for success, followed
    // by 200: 4700 - 200 = 4500.
    send(ReplyBytes(101).byte(6).byte(0).int32(200));
    settle();
    EXPECT_EQ(me->money(), 4500);
    EXPECT_EQ(dialogs.messages().back(), text("VURO_buyItemOK"));

    // A result other than 0 is followed by a message instead of a price. The money stays at 4500,
    // and the notice has a cancel button but no OK button.
    send(ReplyBytes(101).byte(6).byte(1).utf("Không đủ tiền"));
    settle();
    EXPECT_EQ(me->money(), 4500);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().message, "Không đủ tiền");
    EXPECT_TRUE(dialogs.shown.back().cancelTitle.has_value());
    EXPECT_FALSE(dialogs.shown.back().okTitle.has_value());
}

TEST_F(LobbyShopTest, presentsAndMyItemsReachTheProfileAndTheItemPage)
{
    auto profile = std::make_shared<RecordingProfile>();
    shell.show(profile);
    // The observers have to be in place before the replies are sent, as a notification raised
    // earlier would be missed.
    auto avatars = observe<std::vector<Avatar>>("reloadMyAvatars");
    auto items = observe<UserItemsOfCategory>("reloadMyItems");
    auto events = observe<std::vector<Asset>>("reloadItemEvent");

    GlobalService::getInstance().requestBoughtAvatars();
    auto mine = request(1010);
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->available());
    // The leading 99 is a count that does not match the two entries behind it. Entries are read to
    // the end of the message, each with user id, avatar id, name and description.
    send(ReplyBytes(1010).int32(99).int32(42).int32(5).utf("Áo").utf("đẹp").int32(42).int32(6).utf("Mũ").utf("ấm"));
    send(ReplyBytes(101).byte(3).int32(2).byte(0).int32(1).int32(70).int32(5).utf("Mũ").int32(50).utf("ấm").boolean(true));
    send(ReplyBytes(101).byte(16).int32(3).int32(30).utf("Hộp quà").utf("mở ra"));
    settle();
    // Tests the optional, not the shared pointer, which is set from the start; without a
    // notification the next line would have no value to read.
    ASSERT_TRUE(*avatars);
    EXPECT_EQ((*avatars)->size(), 2u) << "the count is only logged";
    ASSERT_TRUE(*items);
    // 70 identifies the user's own copy of the item; the 5 right behind it in the reply is a
    // different field.
    EXPECT_EQ((*items)->userItemsList().at(0).userItemId(), 70);
    ASSERT_TRUE(*events);
    EXPECT_EQ((*events)->at(0).imgAssetId(), 30);

    GlobalService::getInstance().requestOpenGift(3);
    auto open = request(101);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->readByte(), 17);
    EXPECT_EQ(open->readInt(), 3);
    // Result 1 still carries 300, yet neither the money nor the asset may change. The result byte
    // decides, not the presence of an amount.
    send(ReplyBytes(101).byte(17).byte(1).utf("Quà đã mở").int32(300));
    settle();
    EXPECT_EQ(me->money(), 5000);
    EXPECT_EQ(profile->assetsDeleted, 0);
    send(ReplyBytes(101).byte(17).byte(0).utf("Bạn nhận 300").int32(300));
    settle();
    // Result 0 credits the amount, 5000 + 300 = 5300, and the opened present is removed from the
    // profile once.
    EXPECT_EQ(me->money(), 5300);
    EXPECT_EQ(profile->assetsDeleted, 1);
    EXPECT_EQ(dialogs.messages().back(), "Bạn nhận 300");
    EXPECT_EQ(UIController::okValue(), DLG_NONE) << "a notice never buys what the shop has selected";

    GlobalService::getInstance().requestChangeAvatar(6);
    ASSERT_TRUE(request(1008));
    send(ReplyBytes(1008).int32(6));
    send(ReplyBytes(101).byte(11).byte(0));
    settle();
    EXPECT_EQ(me->avatar(), 6);
    EXPECT_EQ(profile->avatarUpdates, 1);
    EXPECT_EQ(profile->loadUsingUpdates, 1);

    // Notices from the steps above are already recorded, so the three presents are counted from
    // here.
    const std::size_t before = dialogs.shown.size();
    send(ReplyBytes(45).byte(3).int32(1).utf("Hoa").int32(2).utf("Bánh").int32(3).utf("Kẹo"));
    settle();
    ASSERT_EQ(dialogs.shown.size(), before + 3);
    EXPECT_EQ(dialogs.messages().back(), text("VURO_getPresent"));
    EXPECT_GE(dialogs.dismissals, 3) << "each present closes the notice before it";
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
}

TEST_F(LobbyShopTest, giftCategoriesAndPagesGoOnlyToATableOnTop)
{
    GlobalService::getInstance().requestGetCategory(8, 0, 0);
    auto categories = request(101);
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->readByte(), 1);
    EXPECT_EQ(categories->readInt(), 8);
    EXPECT_EQ(categories->readByte(), 0);
    EXPECT_EQ(categories->readByte(), 0);
    GlobalService::getInstance().requestListItemsByGift(15, 8, 2);
    // The first argument, 15, is itself the operation byte. The other service calls in this test
    // write that byte on their own.
    auto page = request(101);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->readByte(), 15);
    EXPECT_EQ(page->readInt(), 8);
    EXPECT_EQ(page->readByte(), 2);
    EXPECT_FALSE(page->available());
    // The argument order differs from the wire order: item 5 comes first in the call but is
    // written behind the two bytes 3 and 4.
    GlobalService::getInstance().requestBuyGift(5, 3, 4, 99);
    auto gift = request(101);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->readByte(), 7);
    EXPECT_EQ(gift->readByte(), 3);
    EXPECT_EQ(gift->readByte(), 4);
    EXPECT_EQ(gift->readInt(), 5);
    EXPECT_EQ(gift->readInt(), 99);

    shell.show(std::make_shared<RecordingMoneyScreen>());
    send(ReplyBytes(101).byte(14).int32(8).utf("Hoa").int32(0));
    // This reply must be handled while the money screen is on top. Without the wait it could reach
    // the table shown next, and the count of one category list would fail.
    settle();
    auto table = std::make_shared<RecordingTable>();
    shell.show(table);
    send(ReplyBytes(101).byte(14).int32(8).utf("Hoa").int32(0));
    send(ReplyBytes(101).byte(15).int32(8).int32(3).int32(5).utf("Hồng").int32(10).int32(6).utf("Cúc").int32(20));
    settle();
    ASSERT_EQ(table->giftCategories.size(), 1u);
    EXPECT_EQ(table->giftCategories[0].at(0).name(), "Hoa");
    ASSERT_EQ(table->giftPages.size(), 1u);
    EXPECT_EQ(table->giftPages[0].totalPage(), 3);
    EXPECT_EQ(table->giftPages[0].itemList().at(1).price(), 20);
}

TEST_F(LobbyShopTest, aGiftWaitsForItsPictureWhichIsAskedForOnceAndStoredWhenItComes)
{
    auto table = std::make_shared<RecordingTable>();
    shell.show(table);
    // Behind operation 7 and result 0 come the sender 9, the item 5 and the receiver 42.
    send(ReplyBytes(101).byte(7).byte(0).int32(9).int32(5).int32(42));
    auto picture = request(79);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->readByte(), 4);
    EXPECT_EQ(picture->readInt(), 5);
    settle();
    EXPECT_TRUE(table->gifts.empty()) << "the gift waits for its picture";

    const std::vector<uint8_t> png { 0x89, 'P', 'N', 'G' };
    // byte() is given signed values, so 0x89, which is 137, is written as 137 - 256 = -119, the
    // same eight bits. The 4 before it is the length of the data.
    send(ReplyBytes(79).byte(4).int32(5).int16(4).byte(0x89 - 256).byte('P').byte('N').byte('G'));
    settle();
    // The picture's arrival does not show the gift by itself. A timer looks for the stored picture
    // at this interval, so time has to pass first.
    advance(GlobalLogicHandler::kGiftPictureCheckSeconds);
    ASSERT_EQ(table->gifts.size(), 1u);
    EXPECT_EQ(table->gifts[0].itemId, 5);
    EXPECT_EQ(table->gifts[0].fromUserId, 9);
    EXPECT_EQ(table->gifts[0].toUserId, 42);
    EXPECT_EQ(Resources::getInstance().caches().storedPicture(5), png);

    // With the picture stored, the next gift shows at once and asks for nothing.
    send(ReplyBytes(101).byte(7).byte(0).int32(42).int32(5).int32(9));
    settle();
    EXPECT_EQ(table->gifts.size(), 2u);
    // A refused gift carries a message instead of ids and must not reach the table, so the count
    // stays at two.
    send(ReplyBytes(101).byte(7).byte(1).utf("Không tặng được"));
    settle();
    EXPECT_EQ(table->gifts.size(), 2u);
    // Covers the whole second half: neither the gift with its picture stored nor the refused one
    // sent another request.
    EXPECT_TRUE(server.nothingSentBeforeBarrier());
}

// Without a connection: time is the test's own.
class GiftPictureTimeTest : public LobbyTest {
protected:
    // The client is one shared object and the tests check its queue by absolute count. It is reset
    // on both sides so that requests left by one test are not counted in another.
    GiftPictureTimeTest() { transport::MobileClient::resetForTesting(); }
    ~GiftPictureTimeTest() override { transport::MobileClient::resetForTesting(); }
    // Hands the reply straight to the message handler in the calling thread, so no connection and
    // no settle() is involved.
    void receive(const ReplyBytes& reply)
    {
        auto message = reply.received();
        GlobalMessageHandler::getInstance().onMessage(message);
    }
};

TEST_F(GiftPictureTimeTest, aGiftWhosePictureNeverComesShowsAfterTheBoundAndNothingKeepsRunning)
{
    GlobalService::getInstance();
    auto table = std::make_shared<RecordingTable>();
    shell.show(table);
    receive(ReplyBytes(101).byte(7).byte(0).int32(9).int32(77).int32(42));
    runUntilIdle();
    // With no connection the request stays in the queue, where it can be counted.
    EXPECT_EQ(transport::MobileClient::getInstance().queuedRequestCount(), 1u) << "one picture request";

    // Stops half a second before the bound, when the gift must still be hidden. The next step of
    // one second ends half a second past it, so the bound is tested from both sides.
    advance(GlobalLogicHandler::kGiftPictureWaitSeconds - 0.5);
    EXPECT_TRUE(table->gifts.empty());
    advance(1.0);
    ASSERT_EQ(table->gifts.size(), 1u);
    EXPECT_EQ(table->gifts[0].itemId, 77);
    // Once the gift is shown no task is left to run, and a further minute adds neither a second
    // showing nor another request. A check timer still running would be noticed here.
    EXPECT_EQ(loop().runUntilIdle(), 0u);
    advance(60);
    EXPECT_EQ(table->gifts.size(), 1u);
    EXPECT_EQ(transport::MobileClient::getInstance().queuedRequestCount(), 1u) << "asked for once in the run";

    // A picture that comes while the gift waits shows it at the next check.
    receive(ReplyBytes(101).byte(7).byte(0).int32(9).int32(78).int32(42));
    runUntilIdle();
    advance(1.0);
    receive(ReplyBytes(79).byte(1).int32(78).int16(1).byte(7));
    advance(GlobalLogicHandler::kGiftPictureCheckSeconds);
    EXPECT_EQ(table->gifts.size(), 2u);
}

TEST_F(GiftPictureTimeTest, aPictureOfAnotherTypeOrWithoutDataIsNotStored)
{
    // Three replies that must store nothing: type 2 with data, type 1 with length 0, and one
    // without any fields, which has to be handled even though there is nothing to read.
    receive(ReplyBytes(79).byte(2).int32(5).int16(1).byte(1));
    receive(ReplyBytes(79).byte(1).int32(5).int16(0));
    receive(ReplyBytes(79));
    EXPECT_FALSE(Resources::getInstance().caches().storedPicture(5));
    // Types 1 and 4 are both accepted and share one slot per id, so the byte 2 sent second
    // replaces the byte 1.
    receive(ReplyBytes(79).byte(1).int32(5).int16(1).byte(1));
    receive(ReplyBytes(79).byte(4).int32(5).int16(1).byte(2));
    EXPECT_EQ(Resources::getInstance().caches().storedPicture(5), std::vector<uint8_t> { 2 })
        << "the last picture for an id wins, whatever its type";
    receive(ReplyBytes(38).int16(6).int16(1).byte(3));
    EXPECT_FALSE(Resources::getInstance().caches().storedPicture(6)) << "38 is read and dropped";
}

} // namespace
