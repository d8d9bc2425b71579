#include "TienLenTableTest.h"

#include "app/UIController.h"
#include "games/common/popups/menuSetup.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class TienLenTableLifetimeTest : public TienLenTableTest {
protected:
    // Every text the table shows, in no particular order: labels and button
    // titles of the views not hidden.
    static std::vector<std::string> shownTexts(const platform::View& root)
    {
        std::vector<std::string> texts;
        const auto walk = [&texts](const auto& self, const platform::View& view) -> void {
            if (view.isHidden() || view.alpha() <= 0)
                return;
            if (const auto* label = dynamic_cast<const platform::Label*>(&view); label && !label->text().empty())
                texts.push_back(label->text());
            if (const auto* button = dynamic_cast<const platform::Button*>(&view); button && !button->titleLabel().text().empty())
                texts.push_back("button " + button->titleLabel().text());
            for (const auto& subview : view.subviews())
                self(self, *subview);
        };
        walk(walk, root);
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    static bool shows(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end()
            || std::find(texts.begin(), texts.end(), "button " + text) != texts.end();
    }

    // A new connection to the fake server, accepted, as a second sign-in makes.
    void connectAgain()
    {
        GlobalService::getInstance().connect();
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_NEW_MESSAGE));
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
        ASSERT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
        UIController::setMyInfo(me);
    }

    // Whether the owner's set-up popup shows over the table.
    bool setUpShown() const
    {
        const auto& shown = table->view().subviews();
        return std::any_of(shown.begin(), shown.end(), [](const auto& subview) {
            return !subview->isHidden() && dynamic_cast<menuSetup*>(subview->viewController());
        });
    }
};

// The table screen is kept for the whole run, and goes with the running client:
// kept past it, it would be destroyed among the program's static objects after
// the run loop its views post to at their end.
TEST_F(TienLenTableLifetimeTest, TheTableScreenGoesWithTheApplication)
{
    joinTable(kSouthern);
    ASSERT_NE(GameController::cardScreenOfGameId(TienLenMessageHandler::kGameId), nullptr);

    application.reset();
    table = nullptr;

    EXPECT_EQ(GameController::cardScreenOfGameId(TienLenMessageHandler::kGameId), nullptr);
}

// The connection drops during the user's turn: the turn's clock must not skip
// for the user on the next connection, and the next table joined shows nothing
// of the old one.
TEST_F(TienLenTableLifetimeTest, ADroppedConnectionEndsTheTableAndItsClock)
{
    joinTable(kSouthern);
    const auto firstLook = shownTexts(table->view());
    for (const char* key : {"VURO_napZel", "VURO_Lotto"})
        EXPECT_TRUE(shows(firstLook, text(key))) << key;
    deliver(startReply({0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49}, kMe), [&] { return table->isStartGame(); });
    waitForDeal();
    ASSERT_TRUE(server.takeRequestsBeforeBarrier());
    std::weak_ptr<GameTableScreen> oldTable = GameController::screenOfGameId(TienLenMessageHandler::kGameId);

    server.dropClient();
    ASSERT_TRUE(waitUntil([this] { return driver.navigationStack().size() == 1 && driver.visibleAlert(); }));
    driver.advance(1.0);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_lostSignal"));
    EXPECT_TRUE(oldTable.expired()) << "the old table and its clocks live on";
    EXPECT_FALSE(GameController::openTable(kSouthern));
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));

    connectAgain();
    driver.advance(90.0);
    EXPECT_TRUE(server.nothingSentBeforeBarrier());

    joinTable(kSouthern);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(shownTexts(table->view()), firstLook);
    EXPECT_FALSE(table->isStartGame());
}

// Leaving during the user's turn, by the leave button or by a kick, ends the
// table: no skip goes out when the turn's time runs out on the board list, and
// the next join shows the table as at the first, where the owner's second
// button opens the set-up again.
TEST_F(TienLenTableLifetimeTest, LeavingDuringTheUsersTurnEndsTheTableAndItsClock)
{
    enum class Road { LeaveButton, Kick, BackToFirstScreen };
    const std::pair<Road, const char*> roads[] = { { Road::LeaveButton, "the leave button" }, { Road::Kick, "a kick" },
        { Road::BackToFirstScreen, "back to the first screen, as a sign-out goes" } };
    for (const auto& [road, name] : roads) {
        SCOPED_TRACE(name);
        const size_t depth = driver.navigationStack().size();
        joinTable(kSouthern, kMe);
        const auto firstLook = shownTexts(table->view());
        for (const char* key : { "VURO_option", "VURO_napZel", "VURO_Lotto" })
            EXPECT_TRUE(shows(firstLook, text(key))) << key;
        deliver(startReply({ 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 }, kMe), [&] { return table->isStartGame(); });
        waitForDeal();
        ASSERT_TRUE(server.takeRequestsBeforeBarrier());
        std::weak_ptr<GameTableScreen> left = GameController::screenOfGameId(kSouthern);

        if (road == Road::LeaveButton) {
            ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table, "btnExit")));
            ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
            EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
        } else if (road == Road::Kick) {
            deliver(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(kMe),
                [&] { return driver.visibleAlert() != nullptr; });
            ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
        } else {
            driver.navigation()->popToRootViewController(true);
        }
        table = nullptr;
        driver.advance(90.0);
        EXPECT_EQ(driver.navigationStack().size(), road == Road::BackToFirstScreen ? 1 : depth);
        EXPECT_TRUE(server.nothingSentBeforeBarrier()) << "a request of the left table went out";
        EXPECT_TRUE(left.expired()) << "the left table and its clocks live on";
        EXPECT_FALSE(GameController::openTable(kSouthern));

        joinTable(kSouthern, kMe);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(shownTexts(table->view()), firstLook);
        EXPECT_FALSE(table->isStartGame());
        ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table, "btnAutoSelected")));
        driver.advance(1.0);
        EXPECT_TRUE(setUpShown()) << "the owner does not reach the set-up";
        driver.navigation()->popViewController(true);
        driver.advance(1.0);
        ASSERT_TRUE(server.takeRequestsBeforeBarrier());
    }
}

// The turn's time running out while the left table is still sliding away
// sends no skip for the table the user left.
TEST_F(TienLenTableLifetimeTest, TheTurnRunningOutAsTheLeftTableSlidesAwaySendsNoSkip)
{
    joinTable(kSouthern, kMe);
    deliver(startReply({ 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 }, kMe), [&] { return table->isStartGame(); });
    const auto now = [] { return platform::RunLoop::main().clock().now(); };
    // Found within a hundredth of a second of its start, through the deal.
    for (int step = 0; step < 3000 && table->dieTime() == 0; ++step)
        driver.advance(0.01);
    ASSERT_NE(table->dieTime(), 0) << "the user's timed turn did not begin";
    // The clock ticks each second from the turn's start; the tick at or after
    // the turn's end sends the skip.
    const double begun = now();
    const double lastTick = begun + std::ceil(static_cast<double>(table->dieTime()) - begun);
    driver.advance(lastTick - now() - 0.2);
    ASSERT_GT(table->dieTime(), 0) << "the turn ended before the user could leave";
    ASSERT_TRUE(server.takeRequestsBeforeBarrier());

    ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table, "btnExit")));
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    table = nullptr;
    driver.advance(5.0);
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
    EXPECT_TRUE(server.nothingSentBeforeBarrier()) << "a request of the left table went out";
}

} // namespace
