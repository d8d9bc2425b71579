/*
 * Plays the owner of a joined table and follows the popups opened there, from the tap to the bytes
 * the server receives. A test joins a table, opens a popup, lets settle() finish the slide, then
 * checks what is on screen and reads the next request field by field, in the order the fields were
 * written. Requests, open popups and the device idiom outlive a single step, so each step has to
 * leave them as the next one expects. The last test joins no table and instead walks the views of
 * six popups on phone and tablet.
 */
#include "TablePopupsFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/popups/menuAuto.h"
#include "games/common/popups/menuMoiBan.h"
#include "games/common/popups/menuPassword.h"
#include "games/common/popups/menuSetup.h"
#include "games/common/popups/menuSpeed.h"
#include "lobby/IInviteFriendScreen.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class OwnerSetupFlowTest : public TablePopupsFlowTest {
protected:
    // A helper that returns a value cannot use the ASSERT macros, so failures are only recorded
    // here and a null pointer is returned when the cast fails. The && keeps isOpen from
    // dereferencing that null.
    std::shared_ptr<menuSetup> openSetup(const std::shared_ptr<PopupCardTable>& table)
    {
        EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table, "btnConfig")));
        settle();
        auto setup = std::dynamic_pointer_cast<menuSetup>(table->mnuSetup());
        EXPECT_TRUE(setup && isOpen(*setup, *table));
        return setup;
    }
};

TEST_F(OwnerSetupFlowTest, TheOwnerSetsTheNumberOfPlayersAndThePassword)
{
    // The second and third arguments, 3 and 4, come back as the first two bytes of each request
    // this table sends.
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto setup = openSetup(table);
    ASSERT_TRUE(setup);
    EXPECT_TRUE(setup->btnCuoc()->isEnabled());
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*setup, "btnSoNguoi")));
    settle();
    // A choice closes the set-up sheet before its own popup counts as open, so the two never have
    // to be told apart on screen.
    EXPECT_FALSE(isOpen(*setup, *table));
    ASSERT_TRUE(isOpen(*table->mnuSoNguoi(), *table));
    auto solo = driver.outlet<platform::Button>(*table->mnuSoNguoi(), "btn2nguoi");
    EXPECT_EQ(solo->titleForState(platform::ControlStates::Normal), text("VURO_solo"));
    EXPECT_TRUE(driver.tap(*solo));
    auto max = server.expectRequest(LobbyCommand::CS_SET_MAX_PLAYER);
    ASSERT_TRUE(max);
    // Reading moves through the request, so the order of these calls matters: 3 and 4 name the
    // table, and 2 is the number of players behind btn2nguoi.
    EXPECT_EQ(max->readByte(), 3);
    EXPECT_EQ(max->readByte(), 4);
    EXPECT_EQ(max->readByte(), 2);
    settle();

    // The password: an empty one by the save button, then one ended from the keyboard.
    for (const char* typed : { "", "bimat" }) {
        // Choosing an entry closed the sheet on the step before, so each pass has to open it again
        // from the table.
        setup = openSetup(table);
        EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*setup, "btnPass")));
        settle();
        auto password = std::dynamic_pointer_cast<menuPassword>(table->mnuPassword());
        ASSERT_TRUE(password && isOpen(*password, *table));
        EXPECT_EQ(password->actionSheetView()->frame().origin.y, 30);
        EXPECT_EQ(password->txtPassword()->text(), "");
        EXPECT_EQ(password->txtPassword()->placeholder(), "");
        driver.type(typed);
        // The first character decides: for "" it is the terminator, which is false, so doSave()
        // sends; for "bimat" it is 'b', so the return key sends.
        if (*typed)
            driver.pressReturn();
        else
            password->doSave();
        auto sent = server.expectRequest(LobbyCommand::CS_SET_BOARD_PASSWORD);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->readByte(), 3);
        EXPECT_EQ(sent->readByte(), 4);
        // An empty password is still sent, as an empty string, and is not dropped on the client.
        EXPECT_EQ(sent->readUTF(), typed);
        settle();
        EXPECT_FALSE(isOpen(*password, *table));
    }
}

TEST_F(OwnerSetupFlowTest, OnBaCayTheStakeEntryIsDisabledAndTheOthersLeadOn)
{
    // Game 11 with 5 and 6, all different numbers, so a request that carried the game id in place
    // of a table byte would fail below.
    auto table = joinCardTable(11, 5, 6, kMe, { kMe, 8 });
    auto setup = openSetup(table);
    ASSERT_TRUE(setup);
    EXPECT_FALSE(setup->btnCuoc()->isEnabled());
    // Calls the entry's handler directly; the tap on the same kind of entry is covered by the test
    // before.
    setup->doSetupPlayer();
    settle();
    ASSERT_TRUE(isOpen(*table->mnuSoNguoi(), *table));
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table->mnuSoNguoi(), "btn4Nguoi")));
    auto max = server.expectRequest(LobbyCommand::CS_SET_MAX_PLAYER);
    ASSERT_TRUE(max);
    EXPECT_EQ(max->readByte(), 5);
    EXPECT_EQ(max->readByte(), 6);
    EXPECT_EQ(max->readByte(), 4);
}

TEST_F(OwnerSetupFlowTest, KickByTagSendsTheKickAndSlidesTheSheetOut)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto sheet = std::dynamic_pointer_cast<menuAuto>(table->mnuAuto());
    ASSERT_TRUE(sheet);
    // The result is dropped: the call is made for its effect, ahead of looking up the label and
    // filling it.
    sheet->view();
    ASSERT_TRUE(sheet->lblColor());
    // The text has to be in place before viewWillAppear, because a sheet with an empty message
    // does not open.
    sheet->lblColor()->setText("Hùng đang được máy chơi thay");
    table->view().addSubview(sheet->view().shared_from_this());
    sheet->viewWillAppear(false);
    settle();
    EXPECT_TRUE(isOpen(*sheet, *table));
    // kickPlayer takes its target from the sender's tag, so a bare button that is on no screen is
    // enough; the 8 set here is the id read from the request below.
    platform::Button kickButton;
    kickButton.setTag(8);
    table->kickPlayer(kickButton);
    auto kick = server.expectRequest(LobbyCommand::CS_KICK);
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->readByte(), 3);
    EXPECT_EQ(kick->readByte(), 4);
    EXPECT_EQ(kick->readInt(), 8);
    settle();
    EXPECT_FALSE(isOpen(*sheet, *table));
}

// The one-label sheet shows its message, or nothing at all: never a blank box with only "OK".
TEST_F(OwnerSetupFlowTest, TheSheetWithoutAMessageDoesNotOpen)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto sheet = std::dynamic_pointer_cast<menuAuto>(table->mnuAuto());
    ASSERT_TRUE(sheet);
    sheet->view();
    ASSERT_TRUE(sheet->lblColor());
    // One sheet serves both passes, the empty message first, so the second pass also shows that a
    // refused opening does not keep the sheet from opening later.
    for (const char* message : { "", "Hùng đang được máy chơi thay" }) {
        sheet->lblColor()->setText(message);
        table->view().addSubview(sheet->view().shared_from_this());
        sheet->viewWillAppear(false);
        settle();
        // The right side is false for "" and true for any other text. The message is printed in
        // quotes so that the failing pass can be told even when it is empty.
        EXPECT_EQ(isOpen(*sheet, *table), *message != '\0') << '"' << message << '"';
        sheet->doHideView();
        settle();
    }
}

TEST_F(OwnerSetupFlowTest, TheCaroSpeedShowsItsMarkAndKeepsTheChoiceOnTheTable)
{
    auto caro = joinTwoPlayerTable(1, 2, 3, kMe, { kMe, 8 });
    ASSERT_TRUE(caro);
    // The popup is made straight from the registry and is given no table beyond being added to its
    // view, yet the choice must reach that table.
    auto speed = ScreenRegistry::make<menuSpeed>("menuSpeed");
    caro->view().addSubview(speed->view().shared_from_this());
    speed->viewWillAppear(false);
    settle();
    // Before any tap only the normal speed is marked, so exactly one of the three images is
    // visible.
    EXPECT_TRUE(driver.outlet<platform::ImageView>(*speed, "imgFaster")->isHidden());
    EXPECT_FALSE(driver.outlet<platform::ImageView>(*speed, "imgNormal")->isHidden());
    EXPECT_TRUE(driver.outlet<platform::ImageView>(*speed, "imgSlower")->isHidden());
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*speed, "btnFaster")));
    // The tap is stored on the table itself as 0, so it does not depend on the popup staying
    // alive.
    EXPECT_EQ(caro->speed, 0);
}

TEST_F(OwnerSetupFlowTest, AnEmptySeatOpensTheInvitationPopup)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8, -1 });
    std::shared_ptr<platform::Button> emptySeat;
    // The seat is found by its title, not by a fixed number. Seats without a button are skipped,
    // one without a title does not match, and if several match the last one is used.
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto button = table->btnSeat(seat);
        if (button && button->titleForState(platform::ControlStates::Normal) == text("VURO_invite"))
            emptySeat = button;
    }
    ASSERT_TRUE(emptySeat);
    EXPECT_TRUE(driver.tap(*emptySeat));
    settle();
    auto invite = std::dynamic_pointer_cast<menuMoiBan>(table->mnuInviting());
    ASSERT_TRUE(invite && isOpen(*invite, *table));
    // The panel slides in with its corner at x 0, as wide as the screen, its
    // plate in the middle.
    const auto& panel = invite->actionSheetView();
    EXPECT_EQ(panel->frame().origin.x, 0);
    EXPECT_EQ(panel->frame().size.width, panel->superview()->bounds().width());
    // The two choices are all it shows: no heading over them.
    for (const auto& part : panel->subviews()) {
        // The cast gives null for anything but a label, and the && then skips the text check. Only
        // the panel's direct children are looked at.
        auto label = std::dynamic_pointer_cast<platform::Label>(part);
        EXPECT_FALSE(label && label->text() == text("VURO_inviteToBoard"));
    }
    EXPECT_EQ(driver.outlet<platform::Button>(*invite, "btnFriends")->titleForState(platform::ControlStates::Normal),
        text("VURO_friendI"));
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*invite, "btnFriends")));
    settle();
    // The invitation screen may not be built in. With it, the tap must show it and ask for the
    // friend list; without it, the tap must leave a log line and keep the table on top.
    if (ScreenRegistry::isBuilt(IInviteFriendScreen::kScreenClass)) {
        EXPECT_TRUE(std::dynamic_pointer_cast<IInviteFriendScreen>(
            std::shared_ptr<platform::ViewController>(application->navigation()->viewControllers().back())));
        EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_FRIEND_LIST_OLD));
    } else {
        EXPECT_TRUE(log.contains("invitation screen not shown"));
        EXPECT_EQ(application->navigation()->topViewController(), table.get());
    }
}

TEST_F(OwnerSetupFlowTest, LeavingAtOnceShowsTheWindowTitleAgain)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    ASSERT_TRUE(delegate && delegate->lblWindowTitle() && delegate->lblServerInfo());
    // Both labels are hidden first, so a visible title afterwards can only come from leaving.
    delegate->lblServerInfo()->setHidden(true);
    delegate->lblWindowTitle()->setHidden(true);
    table->clickLeaveBoard();
    // There is no settle() before this check: the title has to be back by the time
    // clickLeaveBoard() returns, without waiting for the server.
    EXPECT_FALSE(delegate->lblWindowTitle()->isHidden());
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_LEAVE_BOARD));
}

// The set-up popups, the game menu and the two board entries offer their own
// choices and nothing that closes them: no cancel or close button, no backdrop
// or strip beside the plate that closes on a tap.
TEST_F(OwnerSetupFlowTest, EachPopupOffersItsOwnChoicesAndNoCancelButton)
{
    // Each popup's titled buttons, and how many of its controls close it.
    const struct {
        const char* name;
        // A multiset ignores the order of the buttons but still notices a title that appears
        // twice.
        std::multiset<std::string> keys;
        int closers;
    } popups[] = {
        {"menuSetup", {"VURO_setMoney", "VURO_setNumPlayers", "VURO_setPass"}, 0},
        {"menuSoNguoi", {"VURO_player_4", "VURO_player_3", "VURO_solo"}, 0},
        {"menuSpeed", {"VURO_setFaster", "VURO_setNormal", "VURO_setSlower"}, 0},
        {"menuGame", {"VURO_JoinBoard", "VURO_playNow", "VURO_IntoBoard", "VURO_strongest", "VURO_richest"}, 0},
        {"IntoBoard", {"VURO_OK"}, 0},
        {"PasswordIntoBoard", {"VURO_OK"}, 0},
    };
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        // Set before the popup is made, so that it is built and laid out for this idiom.
        platform::Device::setIdiom(idiom);
        for (const auto& [name, keys, closers] : popups) {
            SCOPED_TRACE(std::string(name) + (idiom == platform::Device::Idiom::Pad ? " tablet" : " phone"));
            auto popup = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(ScreenRegistry::make(name));
            ASSERT_NE(popup, nullptr);
            popup->viewWillAppear(false);
            std::multiset<std::string> expected;
            for (const auto& key : keys)
                expected.insert(text(key.c_str()));
            std::multiset<std::string> titles;
            int closing = 0;
            // Walks the whole view tree with an explicit stack, starting at the root so that an
            // action on the backdrop itself is counted too. The raw pointers stay valid because
            // popup holds the tree during the walk.
            std::vector<const platform::View*> pending {popup->rootView().get()};
            while (!pending.empty()) {
                const platform::View* view = pending.back();
                pending.pop_back();
                // A closer is any control wired to "slideOut", whether or not it has a title, so
                // an invisible strip counts as much as a button.
                if (const auto* control = dynamic_cast<const platform::Control*>(view); control && control->hasAction("slideOut"))
                    ++closing;
                if (const auto* button = dynamic_cast<const platform::Button*>(view)) {
                    // Buttons without a title are left out of the comparison, though the check
                    // above has already counted them if they close the popup.
                    if (auto title = button->titleForState(platform::ControlStates::Normal); title && !title->empty())
                        titles.insert(*title);
                }
                for (const auto& child : view->subviews())
                    pending.push_back(child.get());
            }
            EXPECT_EQ(titles, expected);
            EXPECT_EQ(closing, closers);
            popup->rootView()->removeFromSuperview();
        }
    }
    // The idiom is global to the process; left on Pad, it would change the layout in the tests
    // that run after this one.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

} // namespace
