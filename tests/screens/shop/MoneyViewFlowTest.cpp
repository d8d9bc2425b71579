/*
 * Runs the top-up screen against a scripted lobby server and checks both sides: the bytes a tap
 * sends, and the dialogs, titles and frames that follow. The fixture signs in, pushes the screen
 * and answers its list request; the tests then tap rows or call the screen's methods, take the
 * request that arrives and send an answer. A derived fixture adds a local price server and a
 * scripted payment store, so that store packs join the list. Each test takes the requests it
 * expects before checking that nothing else was sent.
 */
#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "lobby/PendingReceipts.h"
#include "lobby/StorePurchaseManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/ScriptedPaymentStore.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/lobby/BoardView.h"
#include "screens/shop/MoneyView.h"
#include "screens/shop/TopupGuide.h"
#include "screens/shop/TransferMoneyView.h"
#include "screens/shop/napGate.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::IndexPath;

class MoneyViewFlowTest : public LobbyFlowTest {
protected:
    ~MoneyViewFlowTest() override
    {
        // The screen is let go before the notification center is cleared. The provider is global,
        // so the 64 set by the store fixture below would otherwise carry over into later tests of
        // the same process.
        money.reset();
        platform::NotificationCenter::defaultCenter().resetForTesting();
        GlobalService::setPROVIDER(0);
    }

    // Signs in as "binh", opens the top-up screen and answers its list with `list`.
    void openMoney(const ReplyBytes& list)
    {
        signIn();
        // The same name goes into the user info and under the login key. The tests expect it back
        // in the SMS text, the price URL and the pending receipts, so the two have to agree.
        UIController::myInfo()->setName("binh");
        platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
        money = ScreenRegistry::make<MoneyView>("MoneyView");
        ASSERT_NE(money, nullptr);
        push(money);
        // The screen asks for its list when it is pushed. The request is taken here so that a
        // later check for stray requests does not count it.
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHARGE_MONEY_INFO));
        ASSERT_TRUE(server.send(list.received()));
        // `list` needs at least one entry to end this wait by itself. The settling after it leaves
        // time for whatever else joins the list, such as store packs.
        ASSERT_TRUE(waitUntil([&] { return !money->listMoney().empty(); }));
        settle();
    }

    void tapRow(int row) { ASSERT_TRUE(driver.selectRow(*money->tableView(), IndexPath::forRow(row, 0))); }

    std::string alertMessage() const
    {
        // No dialog reads as an empty string, so a missing alert fails the caller's comparison
        // instead of dereferencing null.
        auto* alert = driver.visibleAlert();
        return alert ? alert->message() : std::string();
    }

    void dismissAlert()
    {
        // Presses the first button, whatever its title. When there is no button to press, only the
        // settling remains.
        auto titles = driver.alertButtonTitles();
        if (!titles.empty())
            driver.tapAlertButton(titles.front());
        settle(0.5);
    }

    std::shared_ptr<MoneyView> money;
};

// Builds the list reply, command 44. No count leads the entries: each is a type byte, then a
// sub-id byte for types 1, 2 and 4 only, then three strings. The charge is written as 1, 9 and its
// texts, while the SMS entry goes from its 0 straight to the text. A sub-id left out or added
// would shift the reading of all that follows.
ReplyBytes everyKindOfEntry()
{
    return ReplyBytes(44)
        .byte(0).utf("Nạp SMS").utf("NAP ").utf("8077")
        .byte(1).byte(9).utf("Nạp 10.000?").utf("").utf("")
        .byte(2).byte(3).utf("Thẻ cào").utf("").utf("")
        .byte(3).utf("Chỉ để đọc").utf("").utf("")
        .byte(4).byte(1).utf("Gọi tổng đài").utf("Gọi 19001234?").utf("19001234")
        .byte(6).utf("Cách mới").utf("").utf("");
}

TEST_F(MoneyViewFlowTest, eachTopUpEntryDoesWhatItsTypeSays)
{
    openMoney(everyKindOfEntry());
    // Six entries give six rows, the unknown type 6 included, so a row number below is the entry's
    // place in the reply.
    ASSERT_EQ(money->tableView()->numberOfRowsInSection(0), 6);

    // SMS: without a phone's composer, the syntax: the text ends with the user's name.
    tapRow(0);
    // The entry's "NAP " ends in a space and the name is joined to it, which gives "NAP binh".
    EXPECT_EQ(alertMessage(), Util::format(text("VURO_syntaxSMS1"), {"NAP binh", "8077"}));
    dismissAlert();

    // A charge is confirmed, then goes out with only its type and sub-id.
    tapRow(1);
    EXPECT_EQ(alertMessage(), "Nạp 10.000?");
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    auto charge = server.expectRequest(LobbyCommand::CS_CHARGE_MONEY);
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->readByte(), 1);
    EXPECT_EQ(charge->readByte(), 9);
    // Nothing may follow the two bytes: neither the entry's text nor a price goes with the charge.
    EXPECT_FALSE(charge->available());
    settle();

    // A scratch card: the popup takes the serial and the code.
    tapRow(2);
    settle();
    // The popup is fetched from the screen after the row is tapped, and its title is the tapped
    // entry's text.
    auto gate = money->gateView();
    ASSERT_TRUE(gate && gate->lblTitle());
    EXPECT_EQ(gate->lblTitle()->text(), "Thẻ cào");
    driver.typeInto(*gate->txfSerial(), "1234");
    driver.typeInto(*gate->txfID(), "5678");
    // Return in the second field acts as OK, so no button is pressed here.
    driver.pressReturn();
    auto card = server.expectRequest(LobbyCommand::CS_CHARGE_MONEY);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->readByte(), 2);
    EXPECT_EQ(card->readByte(), 3);
    // The serial goes before the code. The two typed values differ so that a swap would be
    // noticed.
    EXPECT_EQ(card->readUTF(), "1234");
    EXPECT_EQ(card->readUTF(), "5678");
    settle();

    // Type 3 does nothing; a call is confirmed with its text; an unknown type is refused.
    tapRow(3);
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    tapRow(4);
    EXPECT_EQ(alertMessage(), "Gọi 19001234?");
    // The shared dialog remembers what its OK stands for; for this entry it has to be the hotline
    // call.
    EXPECT_EQ(UIController::okValue(), DLG_CALL_HOTLINE);
    dismissAlert();
    tapRow(5);
    EXPECT_EQ(alertMessage(), text("VURO_notAllowFunction"));
    dismissAlert();
    // The charge and the card were taken above, so this covers rows 3, 4 and 5: none of them may
    // reach the server.
    EXPECT_TRUE(server.nothingSentBeforeBarrier());
}

TEST_F(MoneyViewFlowTest, theCardPopupSendsNothingOnceTheTopUpScreenIsCovered)
{
    openMoney(everyKindOfEntry());
    tapRow(2);
    settle();
    // A second top-up screen covers the first and asks for its own list. That request is taken so
    // that the last check sees only what the popup sends when its OK is called on the screen
    // underneath.
    push(std::make_shared<MoneyView>());
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHARGE_MONEY_INFO));
    money->gateView()->doOK();
    settle();
    EXPECT_TRUE(server.nothingSentBeforeBarrier());
}

// The card popup's only button is OK, titled "VURO_OK", on each device: it is
// the one way out of the popup, and sends the card on its way.
TEST_F(MoneyViewFlowTest, theCardPopupHasOnlyItsOKButton)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        SCOPED_TRACE(idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
        platform::Device::setIdiom(idiom);
        auto gate = ScreenRegistry::make<napGate>("napGate");
        ASSERT_NE(gate, nullptr);
        // The popup is not pushed onto the navigation stack, so loading its view and announcing
        // its appearance are done by hand.
        gate->view();
        gate->viewWillAppear(false);
        std::vector<std::string> titled;
        // A depth-first walk with an explicit stack, starting at the sheet, finds buttons nested
        // at any depth.
        std::vector<const platform::View*> pending {gate->actionSheetView().get()};
        while (!pending.empty()) {
            const platform::View* view = pending.back();
            pending.pop_back();
            if (auto* button = dynamic_cast<const platform::Button*>(view)) {
                // Buttons without a title are allowed as long as they run one of these two
                // actions; the frame in the message helps to find a stray one. Only titled buttons
                // are gathered for the comparison below.
                EXPECT_TRUE(button->hasAction("doOK") || button->hasAction("backGroundHidden"))
                    << "a button at " << button->frame().origin.x << "," << button->frame().origin.y;
                if (auto title = button->currentTitle(); title && !title->empty())
                    titled.push_back(*title);
            }
            for (const auto& child : view->subviews())
                pending.push_back(child.get());
        }
        EXPECT_EQ(titled, std::vector<std::string> {text("VURO_OK")});
    }
    // The idiom is global, so it is set back to the phone for the tests that follow.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The store's packs come from the price list; the store here is the scripted one.
class InAppPurchaseFlowTest : public MoneyViewFlowTest {
protected:
    // The members below are initialised before this body runs, so `store` already exists when the
    // queue receives it. Provider 64 has to be in place before the screen opens, because the price
    // path answered in openWithPacks carries p=64.
    InAppPurchaseFlowTest()
    {
        auto& queue = platform::PaymentQueue::defaultQueue();
        queue.setStore(store);
        queue.addTransactionObserver(&StorePurchaseManager::sharedHelper());
        GlobalService::setPROVIDER(64);
    }

    void openWithPacks()
    {
        // The path has to equal the configured URL once it is filled in: u takes "binh", p takes
        // 64 and l the current language. The answer is registered before the screen opens, so it
        // is there whenever the screen asks.
        const std::string path = "/price?u=binh&p=64&l=" + Resources::getInstance().currentLanguage();
        http.respond(path, 200, "id=7&messenge=Gói 7");
        openMoney(ReplyBytes(44).byte(0).utf("Nạp SMS").utf("NAP").utf("8077"));
        // One entry from the lobby and one from the price list make two. The pack stands first,
        // with type 5, so tapping row 0 buys the pack and not the SMS entry.
        ASSERT_EQ(money->listMoney().size(), 2u);
        ASSERT_EQ(money->listMoney()[0].type(), 5);
    }

    // Declared ahead of `configuration`, whose initialiser calls http.url(): members are
    // initialised in declaration order.
    testing_support::HttpTestServer http;
    testing_support::ConfigurationOverride configuration {
        nlohmann::json {{"PaymentUrl", http.url("/price") + "?u=%@&p=%d&l=%@"}}};
    // Kept here as well as given to the queue, so that a test can approve, cancel or decline the
    // next payment.
    std::shared_ptr<platform::ScriptedPaymentStore> store = std::make_shared<platform::ScriptedPaymentStore>();
};

TEST_F(InAppPurchaseFlowTest, aPaidPackSendsItsReceiptOnceAndTheConfirmationRemovesIt)
{
    openWithPacks();
    // The screen appears again (a screen pushed over it and popped) before the purchase.
    push(ScreenRegistry::make("ShopView"));
    // Coming back makes the screen appear a second time. A purchase handler added on each
    // appearance would send the receipt twice, which the check after the request would catch.
    application->navigation()->popViewController(false);
    settle();

    tapRow(0);
    // In Base64 these four bytes become "cmNwdA==": the first three give "cmNw", and the last one
    // gives "dA==" with its padding.
    ASSERT_TRUE(store->approveNext({'r', 'c', 'p', 't'}));
    runUntilIdle();
    auto receipt = server.expectRequest(LobbyCommand::CS_CHARGE_MONEY);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->readByte(), 5);
    EXPECT_EQ(receipt->readUTF(), "cmNwdA==");
    EXPECT_FALSE(receipt->available());
    settle();
    EXPECT_TRUE(server.nothingSentBeforeBarrier()) << "one purchase, one receipt";
    // Sending does not clear the receipt: it stays pending until the server confirms it. Its label
    // is the pack's name from the price list.
    ASSERT_EQ(PendingReceipts::entriesOfUser("binh").size(), 1u);
    EXPECT_EQ(PendingReceipts::entriesOfUser("binh")[0].info(), "Gói 7");

    // The second byte, 1, means accepted. The receipt comes back with the reply, and the last
    // number is the whole balance, not the amount added: 105000 becomes the user's money.
    ASSERT_TRUE(server.send(ReplyBytes(71).byte(0).byte(1).utf("Đã cộng 100.000").utf("cmNwdA==").int64(105000).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(alertMessage(), "Đã cộng 100.000");
    EXPECT_EQ(UIController::myInfo()->money(), 105000);
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    settle();
    EXPECT_TRUE(PendingReceipts::entriesOfUser("binh").empty());
}

TEST_F(InAppPurchaseFlowTest, aDeclinedPaymentIsReportedAndACancelledOneIsNot)
{
    openWithPacks();
    tapRow(0);
    // A cancelled payment ends silently, and the same row can be bought again right after it.
    ASSERT_TRUE(store->cancelNext());
    settle();
    EXPECT_EQ(driver.visibleAlert(), nullptr);

    tapRow(0);
    ASSERT_TRUE(store->declineNext(5, "Thẻ bị từ chối"));
    settle();
    auto* alert = driver.visibleAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Error!");
    EXPECT_EQ(alert->message(), "Thẻ bị từ chối");
    // A plain alert with its one "OK", not one of the client's dialogs.
    EXPECT_EQ(alert->className(), "AlertView");
    EXPECT_EQ(driver.alertButtonTitles(), std::vector<std::string> {"OK"});
    // Neither outcome yields a receipt, so nothing goes to the lobby.
    EXPECT_TRUE(server.nothingSentBeforeBarrier());
}

TEST_F(MoneyViewFlowTest, aTransferBelowTheLowestAmountIsRefusedAndOneAboveIsSent)
{
    openMoney(everyKindOfEntry());
    // `sent` is the amount expected in the request; nullopt marks an amount that is refused with a
    // dialog.
    struct Case {
        const char* amount;
        std::optional<int32_t> sent;
    };
    // 9999 lies one below the lowest amount and "chín" has no digits, so both are refused.
    // "10000xu" is read up to its first non-digit, giving 10000, which is just enough.
    for (const Case& c : {Case {"9999", std::nullopt}, Case {"chín", std::nullopt}, Case {"10000xu", 10000}}) {
        SCOPED_TRACE(c.amount);
        money->doTangZel();
        settle();
        auto transfer = money->transferMoney();
        // The cases share one screen, so text left over from the previous case would show up here.
        EXPECT_EQ(transfer->txtMoney()->text(), "") << "every showing starts empty";
        driver.typeInto(*transfer->txtName(), "lan");
        driver.typeInto(*transfer->txtMoney(), c.amount);
        driver.pressReturn();
        settle();
        if (!c.sent) {
            EXPECT_EQ(alertMessage(), TransferMoneyView::kBadAmount);
            dismissAlert();
            EXPECT_TRUE(server.nothingSentBeforeBarrier());
            continue;
        }
        auto request = server.expectRequest(LobbyCommand::CS_TRANSFER_MONEY);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->readUTF(), "lan");
        EXPECT_EQ(request->readInt(), *c.sent);
    }
    // Only the last case sent a transfer, so one reply is enough. It brings the new balance ahead
    // of its text.
    ASSERT_TRUE(server.send(ReplyBytes(17).int64(4000).utf("Đã chuyển 10.000").received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(alertMessage(), "Đã chuyển 10.000");
    EXPECT_EQ(UIController::myInfo()->money(), 4000);
}

// A top-up row on the phone: 50 high, the coin, the entry's text in 18 points
// and the separator at their places, and nothing more.
// Leaving the top-up screen for the board grid beneath it puts the grid's own
// title back in the top bar.
TEST_F(MoneyViewFlowTest, leavingForTheBoardGridPutsBackTheGridsTitle)
{
    UIController::setGameType(3);
    auto grid = ScreenRegistry::make("BoardView");
    ASSERT_NE(grid, nullptr);
    // The grid goes first so that it lies directly beneath the top-up screen.
    push(grid);
    openMoney(everyKindOfEntry());
    ASSERT_EQ(WindowTitle::text(), WindowTitle::uppercaseTextOfKey("VURO_napZel"));
    money->doExit();
    settle();
    // The title is copied before it is cleared. The grid then writes its own title into the
    // emptied bar, so equality shows that the bar already held exactly that title, not merely
    // something other than the top-up one.
    const std::string shown = WindowTitle::text();
    EXPECT_NE(shown, WindowTitle::uppercaseTextOfKey("VURO_napZel"));
    WindowTitle::setText("");
    dynamic_cast<BoardView&>(*grid).setTitle();
    EXPECT_EQ(shown, WindowTitle::text());
}

TEST_F(MoneyViewFlowTest, aTopUpRowHoldsItsIconTextAndSeparator)
{
    openMoney(everyKindOfEntry());
    auto& table = *money->tableView();
    const auto first = IndexPath::forRow(0, 0);
    EXPECT_EQ(money->tableViewHeightForRowAtIndexPath(table, first), 50.0);
    auto cell = money->tableViewCellForRowAtIndexPath(table, first);
    ASSERT_TRUE(cell);
    // Names and frames are gathered in subview order and compared as a whole, so an extra, missing
    // or reordered picture fails too. An image view without an image is listed under an empty
    // name.
    std::vector<std::pair<std::string, platform::Rect>> pictures;
    const platform::Label* text = nullptr;
    for (const auto& part : cell->contentView().subviews()) {
        if (auto* picture = dynamic_cast<const platform::ImageView*>(part.get()))
            pictures.emplace_back(picture->image() ? picture->image()->name() : std::string(), picture->frame());
        if (auto* label = dynamic_cast<const platform::Label*>(part.get()); label && label->text() == "Nạp SMS")
            text = label;
    }
    ASSERT_TRUE(text);
    // The 50-point row adds up: 15 + 20 + 15 for the text, 10 + 30 + 10 for the icon, and the
    // separator fills 48 to 50. Text and separator both end at x = 470.
    EXPECT_EQ(text->frame(), platform::Rect(50, 15, 420, 20));
    EXPECT_EQ(text->font().pointSize(), 18);
    EXPECT_EQ(pictures, (std::vector<std::pair<std::string, platform::Rect>> {
                            {"icon_nap_zel.png", {10, 10, 30, 30}}, {"line_server_list.png", {10, 48, 460, 2}}}));
}

// The card and transfer popups rise for a keyboard to their own heights on the
// phone, over the top bar that lies beneath them while they are shown.
TEST_F(MoneyViewFlowTest, theLiftedPopupsRiseToTheirHeights)
{
    openMoney(everyKindOfEntry());
    // `open` shows the popup and hands back its sheet. It runs inside the loop, so each popup
    // comes up only at its turn.
    struct Case {
        const char* popup;
        std::function<platform::View*()> open;
        double y;
    };
    const std::vector<Case> cases = {
        {"card",
            [&] {
                tapRow(2);
                return money->gateView()->actionSheetView().get();
            },
            30},
        {"transfer",
            [&] {
                money->doTangZel();
                return money->transferMoney()->actionSheetView().get();
            },
            20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        auto* sheet = c.open();
        // The sheet moves to its height over time, so its frame is read only after this settling.
        settle(1.0);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->frame().origin.y, c.y);
    }
}

TEST_F(MoneyViewFlowTest, theGuideShowsTheServersText)
{
    openMoney(everyKindOfEntry());
    money->doHuongDan();
    auto ask = server.expectRequest(LobbyCommand::CS_GET_INFO);
    ASSERT_TRUE(ask);
    // Byte 13 says which text is wanted, and the reply repeats it in front of the text.
    EXPECT_EQ(ask->readByte(), 13);
    ASSERT_TRUE(server.send(ReplyBytes(72).byte(13).utf("Nạp thẻ được tặng 10%").received()));
    ASSERT_TRUE(waitUntil([&] { return money->topupGuidel()->tview()->text() == "Nạp thẻ được tặng 10%"; }));

    // The server's text is shown as it came, its line breaks and spaces with it.
    const std::string guide = "Thẻ cào: nhập seri\nTin nhắn: NAP gửi 8077\r\n \n\nCửa hàng: cộng ngay\n";
    // The sample has both kinds of line end, a line holding one space, an empty line and a
    // trailing break. Trimming or normalising any of them would fail the comparison.
    money->topupGuidel()->showInfo(guide);
    EXPECT_EQ(money->topupGuidel()->tview()->text(), guide);
}

} // namespace
