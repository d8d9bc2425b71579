#include "TienLenTableTest.h"

#include "app/UIController.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <memory>
#include <string>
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

} // namespace
