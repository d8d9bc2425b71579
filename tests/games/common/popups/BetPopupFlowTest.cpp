/*
 * Drives the popup in which a player types a stake, from opening it to the request or dialog that
 * follows. The same popup serves several screens, and the one it is opened on decides where the
 * amount goes: a stake request, a Ba Cây bet, a Poker raise or a lottery purchase. Tests either
 * open it through the table, which applies the table's own rules, or add its view by hand and call
 * viewWillAppear(), which passes those rules by. The last tests check where the stake and password
 * panels stand, what they look like and how the stake popup is titled.
 */
#include "TablePopupsFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/popups/menuCuoc.h"
#include "games/common/popups/menuPassword.h"
#include "lobby/ILottoScreen.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextField.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// A lottery screen on which the user picked number 37.
class PickedLottoScreen : public platform::ViewController, public ILottoScreen {
public:
    void showTimer(int32_t) override { }
    void showLottoHistory(std::vector<LottoResult>) override { }
    void showBoughtNumbers(std::vector<MyLotto>) override { }
    void showBoughtNumber(int32_t, int32_t) override { }
    // The popup reads this number twice over: it shows in the title as (37) and goes out in the
    // purchase request.
    int32_t selectedNumber() const override { return 37; }
};

class BetPopupFlowTest : public TablePopupsFlowTest {
protected:
    // Opens the bet popup from the table's stake button, types `amount` and
    // ends the editing; the popup is closed afterwards.
    void bet(const std::shared_ptr<PopupCardTable>& table, const std::string& amount)
    {
        EXPECT_TRUE(driver.tap(*table->btnCuoc()));
        settle();
        auto popup = std::dynamic_pointer_cast<menuCuoc>(table->mnuCuoc());
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(popup && isOpen(*popup, *table));
        // Lifted over the keyboard to y 30, centred across the table.
        const platform::Rect panel = popup->actionSheetView()->frame();
        EXPECT_EQ(panel.origin.y, 30);
        EXPECT_EQ(panel.midX(), table->view().bounds().midX());
        driver.type(amount);
        // Return ends the editing, and that alone submits the amount; no other button is pressed.
        driver.pressReturn();
        settle();
        EXPECT_FALSE(isOpen(*popup, *table));
    }

    std::string alertText()
    {
        auto* alert = driver.visibleAlert();
        // The message is copied before the button is tapped, since the tap dismisses the alert.
        // With no alert the result is empty, which no expected dialog text matches.
        std::string message = alert ? alert->message() : std::string {};
        if (alert)
            driver.tapAlertButton(driver.alertButtonTitles().front());
        settle();
        return message;
    }
};

TEST_F(BetPopupFlowTest, TheOwnersStakeIsCheckedAgainstHisMoneyBeforeItGoesOut)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    // bet() expects its tap on this button to land, so the button is put on show first.
    table->btnCuoc()->setHidden(false);
    struct Case {
        std::string typed;
        std::optional<int32_t> sent; // nothing: refused with `dialog`
        std::string dialog;
    };
    // The user has 1000, and staking all of it is allowed; 1001 is the first amount refused. An
    // empty field is not an error: it goes out as a stake of 0. Text after the digits is dropped,
    // so 12abc sends 12.
    const Case cases[] = {
        { "1000", 1000, "" },
        { "1001", std::nullopt, text("VURO_banChiCo") + " 1000 " + text("VURO_zel") + " " + text("VURO_setMaxMoney") },
        { "-5", std::nullopt, text("VURO_InvalidBet") },
        { "", 0, "" },
        { "12abc", 12, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        bet(table, c.typed);
        if (c.sent) {
            auto request = server.expectRequest(LobbyCommand::CS_SET_MONEY);
            ASSERT_TRUE(request);
            // The 3 and 4 are the second and third values the table was joined with; the amount
            // follows them.
            EXPECT_EQ(request->readByte(), 3);
            EXPECT_EQ(request->readByte(), 4);
            EXPECT_EQ(request->readInt(), *c.sent);
        } else {
            EXPECT_EQ(alertText(), c.dialog);
        }
    }
}

TEST_F(BetPopupFlowTest, OnlyTheOwnerBetweenGamesSetsATienLenStake)
{
    auto table = joinCardTable(3, 3, 4, 8, { kMe, 8 });
    table->showCuoc();
    settle();
    EXPECT_FALSE(isOpen(*table->mnuCuoc(), *table));
    // With the user now the owner, only the running game can keep the popup shut, so each of the
    // two conditions is tested alone.
    table->setOwnerID(kMe);
    table->setIsGameEnd(false);
    table->showCuoc();
    settle();
    EXPECT_FALSE(isOpen(*table->mnuCuoc(), *table));
}

TEST_F(BetPopupFlowTest, BaCayTakesEachPlayersBetAsCommand24AndNotWhileAGameRuns)
{
    // Player 8 owns this table, so the user's bet of 250 below also shows that Ba Cây does not ask
    // for the owner.
    auto table = joinCardTable(11, 5, 6, 8, { kMe, 8 });
    table->setIsGameEnd(false);
    table->showCuoc();
    settle();
    EXPECT_EQ(alertText(), text("VURO_playingBoard"));
    table->setIsGameEnd(true);
    table->btnCuoc()->setHidden(false);
    bet(table, "250");
    auto request = server.expectRequest(LobbyCommand::CS_WANT_DRAW);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), 5);
    EXPECT_EQ(request->readByte(), 6);
    EXPECT_EQ(request->readInt(), 250);
}

// The Poker table has no stake to set: in a hand or between hands the amount
// goes to its bet or raise, never to the stake request of the other tables.
TEST_F(BetPopupFlowTest, APokerAmountGoesToThePokerTableInAHandAndBetweenHands)
{
    auto table = joinCardTable(4, 1, 2, 8, { kMe, 8 });
    auto popup = std::dynamic_pointer_cast<menuCuoc>(table->mnuCuoc());
    ASSERT_TRUE(popup);
    for (bool handRuns : { false, true }) {
        SCOPED_TRACE(handRuns ? "during a hand" : "between hands");
        table->setIsGameEnd(!handRuns);
        // Added by hand rather than through showCuoc(), so that the popup is up in both passes
        // whatever the table's rules on opening it. viewWillAppear() has to be called as well to
        // make it ready for typing.
        table->view().addSubview(popup->view().shared_from_this());
        popup->viewWillAppear(false);
        driver.type("300");
        driver.pressReturn();
        settle();
    }
    // One entry for each pass: the amount reaches the table the same way in both states.
    EXPECT_EQ(table->betRaises, (std::vector<int32_t> { 300, 300 }));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SET_MONEY));
}

TEST_F(BetPopupFlowTest, OnTheLotteryScreenAStakeOfAtLeast500BuysThePickedNumber)
{
    // Opened from a card table's lottery button: the panel is the lottery
    // screen's, lifted under the top bar, not placed for the table's seats.
    joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto lotto = std::make_shared<PickedLottoScreen>();
    application->navigation()->pushViewController(lotto, false);
    settle();
    auto popup = ScreenRegistry::make<menuCuoc>("menuCuoc");
    ASSERT_TRUE(popup);
    // Both amounts are typed before anything is checked. The alert that 499 raises stays up
    // through the second pass, and the one purchase looked for afterwards must carry 500, which is
    // the lowest stake accepted.
    for (const char* typed : { "499", "500" }) {
        lotto->view().addSubview(popup->view().shared_from_this());
        popup->viewWillAppear(false);
        settle();
        EXPECT_EQ(popup->lblTitle()->text(), text("VURO_dat_cuoc") + " (37)");
        EXPECT_EQ(popup->actionSheetView()->frame().origin.y, 30);
        driver.type(typed);
        driver.pressReturn();
        settle();
    }
    // 499 is refused before anything is sent, whatever the user's money, in a
    // plain alert with no title and its one "OK", not one of the client's
    // dialogs with their heading.
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->className(), "AlertView");
    EXPECT_EQ(driver.visibleAlert()->title(), "");
    EXPECT_EQ(driver.alertButtonTitles(), std::vector<std::string> {"OK"});
    EXPECT_EQ(alertText(), text("VURO_LottoMoneyWarning"));
    auto bought = server.expectRequest(LobbyCommand::CS_BUY_LOTTO);
    ASSERT_TRUE(bought);
    // The picked number comes first, then the stake.
    EXPECT_EQ(bought->readInt(), 37);
    EXPECT_EQ(bought->readInt(), 500);
}

TEST(BetAmountTest, ReadsTheLeadingNumberOfTheField)
{
    // Leading spaces and a sign are accepted, reading stops at the first character that is not a
    // digit, and no digits at all give 0. Numbers too large for 32 bits stop at the nearest limit
    // instead of wrapping round. The lower limit is written as a subtraction because 2147483648
    // does not fit a 32-bit int.
    const std::pair<const char*, int32_t> cases[] = {
        { "1000", 1000 }, { "  -5", -5 }, { "+7", 7 }, { "12abc", 12 }, { "abc", 0 }, { "", 0 },
        { "99999999999", 2147483647 }, { "-99999999999", -2147483647 - 1 },
    };
    for (const auto& [typed, amount] : cases)
        EXPECT_EQ(menuCuoc::amountOf(typed), amount) << typed;
}

} // namespace

TEST_F(BetPopupFlowTest, ABoardsStakeAndPasswordPanelsWearThePlainPanelAndRiseOverTheKeyboard)
{
    // On opening: y 180 on the upright falling-block table, else y 200 on a
    // tablet and y 30 on a phone; when editing begins, 200 or 30 whatever the
    // game; always at x 0, the panel as wide as the screen with its plate in the
    // middle. Only Caro's panels have their paper.
    const struct {
        int game;
        const char* layout;
        bool pad;
        double opening, editing;
        const char* panel;
    } cases[] = {
        { 5, "menuCuoc", false, 30, 30, "bg_submenu.png" },
        { 9, "menuPassword", true, 200, 200, "bg_submenu.png" },
        { 8, "menuCuocTetris", true, 180, 200, "bg_submenu.png" },
        { 8, "menuPasswordTetris", false, 180, 30, "bg_submenu.png" },
        { 1, "menuCuoc", false, 30, 30, "caro-khung-dat-cuoc.png" },
        { 1, "menuPassword", false, 30, 30, "caro-bg-menu.png" },
        { 5, "menuCuoc", true, 200, 200, "bg_submenu.png" },
        { 9, "menuPassword", false, 30, 30, "bg_submenu.png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // Set before the table and popup are made, so that both are built for the device of this
        // case.
        platform::Device::setIdiom(c.pad ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
        auto table = joinTwoPlayerTable(c.game, 2, 3, kMe, { kMe, 8 });
        ASSERT_TRUE(table);
        // Made through the base class, since the layouts give stake popups in some cases and
        // password popups in others.
        auto popup = ScreenRegistry::make<CustomUIActionSheetViewController>(c.layout);
        ASSERT_TRUE(popup);
        table->view().addSubview(popup->view().shared_from_this());
        popup->viewWillAppear(false);
        settle();
        const auto& panel = popup->actionSheetView();
        const platform::Rect screen = panel->superview()->bounds();
        EXPECT_EQ(panel->frame().origin, (platform::Point { 0, c.opening }));
        EXPECT_EQ(panel->frame().size.width, screen.width());
        auto background = driver.outlet<platform::ImageView>(*popup, "imgBg");
        ASSERT_TRUE(background && background->image());
        EXPECT_EQ(background->image()->name(), c.panel);
        // The plate's frame is in the panel's own coordinates, so it is converted to the
        // superview's before the two middles are compared.
        EXPECT_EQ(panel->convertRectTo(background->frame(), panel->superview()).midX(), screen.midX());
        // Each popup class has its own handler for the start of editing, so the cast that succeeds
        // picks the call. On the falling-block table this moves the panel from 180 to 200 on a
        // tablet and from 180 to 30 on a phone; in the other cases it must stay where it is.
        if (auto stake = std::dynamic_pointer_cast<menuCuoc>(popup))
            stake->textFieldBeginEditting(*stake->txtMoney());
        if (auto password = std::dynamic_pointer_cast<menuPassword>(popup))
            password->doBeginEditText(*password->txtPassword());
        settle();
        EXPECT_EQ(panel->frame().origin, (platform::Point { 0, c.editing }));
        popup->view().removeFromSuperview();
    }
    // The idiom is static and outlives the test. Others here, such as those using bet(), expect
    // the phone's y of 30.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

TEST_F(BetPopupFlowTest, AtEveryTableTheStakePopupIsTitledBetWithAnEmptyField)
{
    for (const int game : { 5, 9, 1 }) {
        SCOPED_TRACE(game);
        auto table = joinTwoPlayerTable(game, 2, 3, kMe, { kMe, 8 });
        ASSERT_TRUE(table);
        auto popup = ScreenRegistry::make<menuCuoc>("menuCuoc");
        ASSERT_TRUE(popup);
        table->view().addSubview(popup->view().shared_from_this());
        popup->viewWillAppear(false);
        settle();
        // No number follows the title here, unlike on the lottery screen, where the same layout
        // adds the picked one.
        EXPECT_EQ(popup->lblTitle()->text(), text("VURO_dat_cuoc"));
        EXPECT_EQ(popup->txtMoney()->placeholder(), "");
        popup->view().removeFromSuperview();
    }
}
