/*
 * The tests cover money transfers, the top-up list, charges, store purchases and the receipts kept
 * until the server accepts them. A purchase runs from StorePurchaseManager through the
 * PaymentQueue and a scripted store into PendingReceipts, and leaves there when reply 71 accepts
 * it. The price list comes from a local HTTP server and is joined with the server's top-up
 * entries. The payment queue, the notification center and the provider are shared by the whole
 * process, so the fixture resets them after each test.
 */
#include "ConnectedLobbyTest.h"
#include "RecordingCommunityScreens.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IAPHelper.h"
#include "lobby/PendingReceipts.h"
#include "lobby/StorePurchaseManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/services/ScriptedPaymentStore.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

class LobbyMoneyTest : public ConnectedLobbyTest {
protected:
    // Tests register observers that capture their own local variables. If these stayed in the
    // shared queue or center, a later test would call into variables that no longer exist.
    ~LobbyMoneyTest() override
    {
        platform::PaymentQueue::defaultQueue().resetForTesting();
        platform::NotificationCenter::defaultCenter().resetForTesting();
        GlobalService::setPROVIDER(0);
    }

    static ReplyBytes topUpList()
    {
        // Each entry starts with its type and ends with three texts. Types 1, 2 and 4 have a sub
        // id byte between them, types 0 and 3 do not. There is no count, so a sub id read for the
        // wrong type would shift all entries after it.
        return ReplyBytes(44)
            .byte(0)
            .utf("Nạp SMS")
            .utf("NAP")
            .utf("8077")
            .byte(1)
            .byte(9)
            .utf("Nạp 10.000?")
            .utf("")
            .utf("")
            .byte(2)
            .byte(3)
            .utf("Thẻ cào")
            .utf("")
            .utf("")
            .byte(3)
            .utf("")
            .utf("")
            .utf("")
            .byte(4)
            .byte(1)
            .utf("")
            .utf("Gọi tổng đài?")
            .utf("19001234");
    }
};

TEST_F(LobbyMoneyTest, aTransferTakesTheServersMoneyAndTellsATableThatShowsIt)
{
    GlobalService::getInstance().transferMoneyWithNick("lan", 1000);
    auto transfer = request(17);
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->readUTF(), "lan");
    EXPECT_EQ(transfer->readInt(), 1000);

    auto table = std::make_shared<RecordingCardTable>();
    shell.show(table);
    send(ReplyBytes(17).int64(4000).utf("Đã chuyển 1.000"));
    settle();
    EXPECT_EQ(me->money(), 4000);
    // The reply holds the new balance and not the amount moved: 4000 replaces the user's money and
    // is passed to the table as it is.
    EXPECT_EQ(table->moneyShown, (std::vector<std::pair<int32_t, int64_t>> { { 42, 4000 } }));
    EXPECT_EQ(dialogs.messages().back(), "Đã chuyển 1.000");

    // The poker table shows no money of its own and is not told.
    auto poker = std::make_shared<RecordingTable>();
    shell.show(poker);
    send(ReplyBytes(17).int64(3000).utf("Đã chuyển"));
    settle();
    EXPECT_EQ(me->money(), 3000);
    // The card table is no longer on top and is not told either, though the user's own money has
    // already changed to 3000.
    EXPECT_EQ(table->moneyShown.size(), 1u);
    EXPECT_EQ(dialogs.messages().back(), "Đã chuyển");
}

TEST_F(LobbyMoneyTest, theTopUpListReadsEachTypesFieldsAndIsWithheldDuringStoreReview)
{
    GlobalService::getInstance().requestChargeMoneyInfo();
    auto asked = request(44);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->available());

    auto money = std::make_shared<RecordingMoneyScreen>();
    shell.show(money);
    send(topUpList());
    settle();
    ASSERT_EQ(money->listMoney.size(), 5u);
    EXPECT_EQ(money->listMoney[0].subId(), -1) << "type 0 carries no sub id";
    EXPECT_EQ(money->listMoney[0].smsTo(), "8077");
    EXPECT_EQ(money->listMoney[1].subId(), 9);
    EXPECT_EQ(money->listMoney[2].info(), "Thẻ cào");
    EXPECT_EQ(money->listMoney[3].type(), 3);
    // The fourth entry has three empty texts. The right type here and the phone number in the
    // fifth entry show that the reading stayed in step to the end.
    EXPECT_EQ(money->listMoney[4].smsTo(), "19001234");
    EXPECT_EQ(money->reloads, 1);
    EXPECT_EQ(money->spinnerHidden, 1);

    // The override is in force until the end of the test. The SMS switch is on as well, so the
    // configuration alone is enough to withhold the list.
    testing_support::ConfigurationOverride storeReview(nlohmann::json { { "AppStore", true } });
    VuroOnlineAppDelegate::setSwitchOnSMS(true);
    send(topUpList());
    settle();
    // The withheld list is still delivered, as an empty one with a reload, so entries shown
    // earlier disappear.
    EXPECT_TRUE(money->listMoney.empty());
    EXPECT_EQ(money->reloads, 2);
}

TEST_F(LobbyMoneyTest, aScratchCardAndAConfirmedChargeSendOnlyTheFieldsTheyHave)
{
    auto card = ChargeMoneyInfo::initWithType(2);
    card.setSubId(3);
    GlobalService::getInstance().sendChargeMoney(card, "SERI123", "PIN456");
    auto scratch = request(71);
    ASSERT_TRUE(scratch);
    EXPECT_EQ(scratch->readByte(), 2);
    EXPECT_EQ(scratch->readByte(), 3);
    EXPECT_EQ(scratch->readUTF(), "SERI123");
    EXPECT_EQ(scratch->readUTF(), "PIN456");
    EXPECT_FALSE(scratch->available());

    auto confirmed = ChargeMoneyInfo::initWithType(1);
    confirmed.setSubId(9);
    GlobalService::getInstance().sendChargeMoney(confirmed, std::nullopt, std::nullopt);
    auto charge = request(71);
    ASSERT_TRUE(charge);
    // Two bytes: type 1 and sub id 9. A text that is absent is left out altogether; written as an
    // empty string it would still add its length to the message.
    EXPECT_EQ(charge->data().size(), 2u);

    auto money = std::make_shared<RecordingMoneyScreen>();
    shell.show(money);
    // After the first byte come the status, the text for the dialog, the receipt and the new
    // balance.
    send(ReplyBytes(71).byte(0).byte(2).utf("Nạp thành công").utf("").int64(15000));
    settle();
    EXPECT_EQ(me->money(), 15000) << "status 2 is a success";
    EXPECT_EQ(dialogs.messages().back(), "Nạp thành công");
    EXPECT_EQ(UIController::okValue(), DLG_PURCHASE_DONE);
    // Status 0 is a refusal. Its balance of 1 must not be taken over, so the user keeps 15000.
    send(ReplyBytes(71).byte(0).byte(0).utf("Thẻ sai").utf("").int64(1));
    settle();
    EXPECT_EQ(me->money(), 15000);
    EXPECT_EQ(dialogs.shown.back().message, "Thẻ sai");
    EXPECT_FALSE(dialogs.shown.back().okTitle) << "a refusal has a Cancel button only";
    // The spinner is hidden by the success and by the refusal, so a refused charge does not leave
    // the screen waiting.
    EXPECT_EQ(money->spinnerHidden, 2);
}

// The test follows one receipt through its whole life: bought, stored, read back after a restart,
// sent, refused, and at last accepted. It must stay stored at each step before the acceptance,
// because the payment has already been made.
TEST_F(LobbyMoneyTest, anInAppPurchaseIsKeptPendingAcrossARestartUntilTheServerAcceptsIt)
{
    auto& queue = platform::PaymentQueue::defaultQueue();
    queue.resetForTesting();
    auto store = std::make_shared<platform::ScriptedPaymentStore>();
    queue.setStore(store);
    // The store and the observer have to be in place before the purchase: the queue hands the
    // payment to the one and reports the result to the other.
    queue.addTransactionObserver(&StorePurchaseManager::sharedHelper());
    std::vector<std::string> purchased;
    platform::NotificationCenter::defaultCenter().addObserver(this, "ProductPurchased",
        [&](const platform::Notification& n) { purchased.push_back(*n.objectAs<std::string>()); });

    // The money screen starts the purchase of a pack.
    auto moneyScreen = std::make_shared<RecordingMoneyScreen>();
    shell.show(moneyScreen);
    // The pack's name is set before buying, because the pending entry takes its readable name from
    // here and not from the receipt.
    Resources::getInstance().setCurrentPurchaseName("Gói 100.000");
    StorePurchaseManager::sharedHelper().buyProductIdentifier("online.vuro.client.7");
    EXPECT_TRUE(log.contains("Buying online.vuro.client.7..."));
    ASSERT_EQ(store->waitingPayments(), std::vector<std::string> { "online.vuro.client.7" });
    ASSERT_TRUE(store->approveNext({ 'r', 'c', 'p', 't' }));
    runUntilIdle();
    // The notification carries the receipt in Base64: the four bytes "rcpt" become "cmNw" for the
    // first three and "dA==" for the last.
    ASSERT_EQ(purchased, std::vector<std::string> { "cmNwdA==" });
    EXPECT_TRUE(log.contains("completeTransaction..."));
    EXPECT_TRUE(queue.transactions().empty()) << "finished in the queue";

    // The client goes away before the receipt reaches the server; after a restart
    // the receipt is still pending.
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    Resources::resetForTesting();
    auto pending = PendingReceipts::entriesOfUser("binh");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].info(), "Gói 100.000");
    EXPECT_EQ(pending[0].receiptContent(), "cmNwdA==");
    EXPECT_FALSE(pending[0].dateString().empty());

    // From the pending-receipt panel of the profile the receipt goes out again.
    auto profile = std::make_shared<RecordingProfile>();
    shell.show(profile);
    // Type 5 marks a store pack, and its charge message carries the receipt where a scratch card
    // has serial and PIN.
    auto retry = ChargeMoneyInfo::initWithType(5);
    retry.setInfo(pending[0].info());
    GlobalService::getInstance().sendReceiptString(retry, pending[0].receiptContent(), std::nullopt);
    auto sent = request(71);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->readByte(), 5);
    EXPECT_EQ(sent->readUTF(), "cmNwdA==");
    // The third argument is absent and leaves no field behind the receipt.
    EXPECT_FALSE(sent->available());

    // A refusal keeps it pending and offers to send it again.
    send(ReplyBytes(71).byte(0).byte(0).utf("Thử lại sau").utf("cmNwdA==").int64(0));
    settle();
    EXPECT_EQ(PendingReceipts::entriesOfUser("binh").size(), 1u);
    EXPECT_EQ(UIController::okValue(), DLG_PENDING_RECEIPT_RETRY);
    EXPECT_EQ(profile->transactionReceipt, "cmNwdA==");
    EXPECT_EQ(profile->progressHidden, 1);
    EXPECT_EQ(me->money(), 5000);

    // The acceptance arrives while the user is elsewhere: the money and the
    // pending receipt follow it all the same.
    shell.show(std::make_shared<RecordingLottoPanelScreen>());
    const std::size_t dialogsBefore = dialogs.shown.size();
    send(ReplyBytes(71).byte(0).byte(1).utf("Đã cộng 100.000").utf("cmNwdA==").int64(105000));
    settle();
    EXPECT_EQ(me->money(), 105000);
    // The entry is found by the receipt in the reply together with the user's name, so no screen
    // has to remember it.
    EXPECT_TRUE(PendingReceipts::entriesOfUser("binh").empty());
    EXPECT_EQ(dialogs.shown.size(), dialogsBefore) << "the dialogs stay with the money and profile screens";
}

// A cancelled and a declined payment both post the failure notification and leave no receipt. They
// differ in the log, where a cancel by the user is not reported as an error.
TEST_F(LobbyMoneyTest, aFailedOrCancelledPaymentLeavesNothingPending)
{
    auto& queue = platform::PaymentQueue::defaultQueue();
    queue.resetForTesting();
    auto store = std::make_shared<platform::ScriptedPaymentStore>();
    queue.setStore(store);
    queue.addTransactionObserver(&StorePurchaseManager::sharedHelper());
    int failures = 0;
    platform::NotificationCenter::defaultCenter().addObserver(
        this, "ProductPurchaseFailed", [&](const platform::Notification&) { ++failures; });

    StorePurchaseManager::sharedHelper().buyProductIdentifier("online.vuro.client.7");
    ASSERT_TRUE(store->cancelNext());
    runUntilIdle();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(log.contains("Transaction error"));

    StorePurchaseManager::sharedHelper().buyProductIdentifier("online.vuro.client.7");
    ASSERT_TRUE(store->declineNext(5, "Thẻ bị từ chối"));
    runUntilIdle();
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log.contains("Transaction error: Thẻ bị từ chối"));
    EXPECT_TRUE(PendingReceipts::all().empty());
    EXPECT_TRUE(queue.transactions().empty());

    // A restored transaction comes without a purchase call, yet its receipt has to be kept as
    // well, or the user could not send it to the server.
    queue.restoreTransaction(platform::Payment { "online.vuro.client.7", 1 }, { 1, 2, 3 });
    runUntilIdle();
    EXPECT_TRUE(log.contains("restoreTransaction..."));
    EXPECT_EQ(PendingReceipts::entriesOfUser("binh").size(), 1u) << "a restored purchase is pending like a new one";
}

TEST_F(LobbyMoneyTest, theForgottenPasswordAnswerShowsTheSyntaxUnlessTheStoreReviews)
{
    // The server's syntax has a place for the user name but does not know it, so the client fills
    // it in from this setting.
    platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_FORGET_PASSWORD_USERNAME");
    GlobalService::getInstance().getSMSInfoWithKey(1);
    auto asked = request(73);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readByte(), 1);

    UIController::setOkValue(DLG_GET_PASSWORD);
    send(ReplyBytes(73).byte(1).utf("VURO MK ?ten").utf("8077"));
    settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // Everything from the "?" on is replaced, so "VURO MK ?ten" becomes "VURO MK binh" without the
    // "ten".
    EXPECT_EQ(dialogs.shown[0].message, Util::format(text("VURO_syntaxSMS1"), { "VURO MK binh", "8077" }));

    // The reply with key 2 is sent together with a valid one. Only the valid one may add a dialog,
    // which takes the count from 1 to 2.
    send(ReplyBytes(73).byte(2).utf("X").utf("1"));
    send(ReplyBytes(73).byte(1).utf("NO MARK ").utf("8077"));
    settle();
    ASSERT_EQ(dialogs.shown.size(), 2u) << "key 2 has no effect";
    // Without a "?" the name is put at the end: "NO MARK " becomes "NO MARK binh".
    EXPECT_EQ(dialogs.shown[1].message, Util::format(text("VURO_syntaxSMS1"), { "NO MARK binh", "8077" }));

    testing_support::ConfigurationOverride storeReview(nlohmann::json { { "AppStore", true } });
    VuroOnlineAppDelegate::setSwitchOnSMS(true);
    send(ReplyBytes(73).byte(1).utf("VURO MK ?").utf("8077"));
    settle();
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// The price list of the store's packs, served over HTTP.
class PriceListTest : public LobbyMoneyTest {
protected:
    // The server has to be declared before the configuration, because members are built in this
    // order and the configuration needs the server's address.
    testing_support::HttpTestServer http;
    // The marks stand for the user name, the provider number and the language, in this order.
    testing_support::ConfigurationOverride configuration { nlohmann::json { { "PaymentUrl", http.url("/price") + "?u=%@&p=%d&l=%@" } } };
};

TEST_F(PriceListTest, withTheStoresProviderThePacksStandBeforeTheServersEntries)
{
    me->setName("bình an");
    // The user name and language are encoded into the address.
    const std::string path = "/price?u=b%C3%ACnh%20an&p=64&l=" + Resources::getInstance().currentLanguage();
    // The items are separated by ";" and their fields by "&". The ";;" leaves an empty item, which
    // is skipped, so the text gives three packs.
    http.respond(path, 200, "id=7&messenge=Gói 7;;id=9&messenge=Gói 9;messenge=no id");
    GlobalService::setPROVIDER(64);
    auto money = std::make_shared<RecordingMoneyScreen>();
    shell.show(money);
    send(ReplyBytes(44).byte(0).utf("Nạp SMS").utf("NAP").utf("8077"));
    // The price list comes over a real connection, so the test waits for the spinner to go, which
    // marks the joined list as ready.
    ASSERT_TRUE(waitUntil([&] { return money->spinnerHidden == 1; }));
    ASSERT_EQ(money->listMoney.size(), 4u);
    EXPECT_EQ(money->listMoney[0].info(), "no id") << "inserted one by one at the front";
    // An item without an id still becomes a pack, and its product name ends at the prefix with the
    // dot.
    EXPECT_EQ(money->listMoney[0].smsContent(), "online.vuro.client.");
    EXPECT_EQ(money->listMoney[1].info(), "Gói 9");
    EXPECT_EQ(money->listMoney[1].type(), 5);
    EXPECT_EQ(money->listMoney[2].smsContent(), "online.vuro.client.7");
    EXPECT_EQ(money->listMoney[3].info(), "Nạp SMS");
    EXPECT_EQ(http.requests(), std::vector<std::string> { path });

    // No price list: only the server's entries.
    http.respond(path, 500, "");
    // With error 500 the reply must still get through with its own entry alone, and the spinner
    // must go.
    send(ReplyBytes(44).byte(0).utf("Nạp SMS").utf("NAP").utf("8077"));
    ASSERT_TRUE(waitUntil([&] { return money->spinnerHidden == 2; }));
    EXPECT_EQ(money->listMoney.size(), 1u);
}

// The address accepts the request but never answers. The client has to keep its loop running
// meanwhile and give up after a while.
TEST_F(PriceListTest, theMainLoopRunsOnWhileThePriceListIsOnItsWay)
{
    const std::string path = "/price?u=binh&p=121&l=" + Resources::getInstance().currentLanguage();
    http.neverAnswer(path);
    me->setName("binh");
    GlobalService::setPROVIDER(121);
    auto money = std::make_shared<RecordingMoneyScreen>();
    shell.show(money);
    int ticks = 0;
    // The timer shows whether the loop runs. It captures the local ticks by reference, so it has
    // to be cancelled before the test ends.
    loop().scheduleRepeating(0.1, [&] { ++ticks; }, this);

    // The wall clock is measured apart from the loop's own time, which moves through advance(). A
    // blocking download would show up here.
    const auto start = std::chrono::steady_clock::now();
    send(ReplyBytes(44).byte(0).utf("Nạp SMS").utf("NAP").utf("8077"));
    // Time is moved on only after the request has reached the server, so the steps below fall into
    // the wait for the answer.
    ASSERT_TRUE(waitUntil([&] { return http.requests().size() == 1; }));
    settle();
    for (int step = 0; step < 10; ++step)
        advance(0.1);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ten steps of 0.1 seconds give ten ticks.
    EXPECT_EQ(ticks, 10);
    EXPECT_LT(waited, 4.0) << "the main thread waited for the price list";
    EXPECT_TRUE(money->listMoney.empty()) << "the list waits for the packs";
    EXPECT_EQ(money->spinnerHidden, 0);

    // Given up: the server's entries alone, and the spinner goes.
    advance(8);
    EXPECT_GT(ticks, 80);
    ASSERT_EQ(money->listMoney.size(), 1u);
    EXPECT_EQ(money->listMoney[0].info(), "Nạp SMS");
    EXPECT_EQ(money->spinnerHidden, 1);
    loop().cancelAll(this);
}

// Here the packs keep the order of the text. The reversed order in the list on the money screen
// comes from inserting them one by one at the front.
TEST(PriceListTextTest, eachNonEmptyItemBecomesAPackInOrderWithOrWithoutAnId)
{
    const auto packs = GlobalLogicHandler::chargeMoneyOfPriceList("id=7&messenge=Gói 7;;messenge=x;id=8", "vn.app");
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].smsContent(), "vn.app.7");
    EXPECT_EQ(packs[0].info(), "Gói 7");
    // The price list's id goes into the product name and not into the sub id, which stays at -1.
    EXPECT_EQ(packs[0].subId(), -1);
    EXPECT_EQ(packs[1].smsContent(), "vn.app.");
    EXPECT_EQ(packs[1].info(), "x");
    EXPECT_EQ(packs[2].smsContent(), "vn.app.8");
    // An item without a name is kept with an empty text and not dropped.
    EXPECT_EQ(packs[2].info(), "");
    EXPECT_TRUE(GlobalLogicHandler::chargeMoneyOfPriceList("", "vn.app").empty());
}

TEST(PriceListTextTest, theValuesPutIntoTheAddressAreEncoded)
{
    // An "&" or "=" left as it is in the name would start or split a parameter of its own. So "&"
    // becomes %26, "=" %3D, "/" %2F, the blank %20, and "é" its two UTF-8 bytes %C3%A9.
    EXPECT_EQ(GlobalLogicHandler::paymentAddress("http://h/p?u=%@&p=%d&l=%@", "a&b=c/d é", 121, "vi"),
        "http://h/p?u=a%26b%3Dc%2Fd%20%C3%A9&p=121&l=vi");
}

TEST(PendingReceiptTest, theFourFieldsAreReadBackEvenWhenThePurchaseNameHasASeparator)
{
    // The user is what stands before the first ";", and the receipt and the date are the last two
    // fields. All between them is the name, so its own ";" does no harm.
    const auto entry = PendingReceipts::parse("binh;Gói; khuyến mãi;QUJD;Dec 14, 2026 10:00");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->userName(), "binh");
    EXPECT_EQ(entry->info(), "Gói; khuyến mãi");
    EXPECT_EQ(entry->receiptContent(), "QUJD");
    EXPECT_EQ(entry->dateString(), "Dec 14, 2026 10:00");
    // Two fields or none are too few for an entry, and the result is empty rather than partly
    // filled.
    EXPECT_FALSE(PendingReceipts::parse("binh;QUJD"));
    EXPECT_FALSE(PendingReceipts::parse("no separator"));
}

// A receipt's date is kept as "MMM dd, yyyy HH:mm", the month in English.
TEST(PendingReceiptTest, theReceiptDateIsWrittenWithTheMonthsShortName)
{
    const struct {
        double secondsSince1970;
        const char* date;
    } cases[] = {
        { 1797249600.0, "Dec 14, 2026" }, // noon UTC, the same day in most time zones
        { 1767614400.5, "Jan 05, 2026" },
    };
    for (const auto& c : cases) {
        const std::string text = IAPHelper::transactionDateText(c.secondsSince1970);
        // The hour depends on the time zone of the machine, so just the form of the time is
        // checked and the date is compared exactly.
        EXPECT_TRUE(std::regex_match(text, std::regex(std::string(c.date) + " [0-2][0-9]:[0-5][0-9]"))) << text;
    }
}

class PendingReceiptStoreTest : public LobbyTest { };

TEST_F(PendingReceiptStoreTest, anAcceptedReceiptLeavesOnlyForItsUser)
{
    PendingReceipts::add(PendingReceipts::entry("binh", "A", "QUJD", "d1"));
    PendingReceipts::add(PendingReceipts::entry("binh", "A", "QUJD", "d2"));
    PendingReceipts::add(PendingReceipts::entry("lan", "A", "QUJD", "d3"));
    PendingReceipts::add(PendingReceipts::entry("binh", "B", "WFla", "d4"));
    // User and receipt must both match. The two entries of "binh" with "QUJD" go together, as the
    // same receipt may have been stored twice; that of "lan" stays despite the equal receipt, and
    // "WFla" belongs to another purchase.
    EXPECT_EQ(PendingReceipts::removeAccepted("binh", "QUJD"), 2);
    EXPECT_EQ(PendingReceipts::entriesOfUser("lan").size(), 1u);
    ASSERT_EQ(PendingReceipts::entriesOfUser("binh").size(), 1u);
    EXPECT_EQ(PendingReceipts::entriesOfUser("binh")[0].receiptContent(), "WFla");
}

TEST_F(PendingReceiptStoreTest, aNameWithTheOldSeparatorSurvivesAndTheOldListIsRewrittenOnce)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The list holds entries in the old text form, one of them without a separator, which cannot
    // be parsed.
    settings.setStringArray({"binh;Gói; khuyến mãi;QUJD;d1", "broken"}, PendingReceipts::settingsKey);

    auto mine = PendingReceipts::entriesOfUser("binh");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].info(), "Gói; khuyến mãi");
    // The settings are looked at after the first read, because that read turns the texts into
    // records. The unreadable entry is dropped, so two texts leave one record.
    auto stored = settings.arrayForKey(PendingReceipts::settingsKey);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_TRUE((*stored)[0].is_object()) << "the old texts are written back as records";

    // A record keeps a name with separators whole, whatever it holds.
    PendingReceipts::add(PendingReceipts::entry("binh", "A;B;C", "WFla", "d2"));
    mine = PendingReceipts::entriesOfUser("binh");
    ASSERT_EQ(mine.size(), 2u);
    // New entries are added at the end, behind the converted one.
    EXPECT_EQ(mine[1].info(), "A;B;C");
    EXPECT_EQ(mine[1].receiptContent(), "WFla");
    // The match uses the receipt's own field, so the separators in the name cannot spoil it.
    EXPECT_EQ(PendingReceipts::removeAccepted("binh", "WFla"), 1);
}

} // namespace
