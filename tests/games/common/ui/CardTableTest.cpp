/*
 * Builds and tears down the surroundings of a card-table test: process-wide lobby and screen state
 * is reset, a client is connected to a fake server, and a user and a navigation stack are
 * installed. join() then opens a table through GameController, which finds TestCardTable by the
 * name registered here. Since the state is shared by the whole process, the destructor resets it
 * again for the next test.
 */
#include "CardTableTest.h"

#include "app/GameRegistry.h"
#include "lobby/ReplyBytes.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/common/ui/GameController.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "transport/MobileClient.h"

namespace {
// Made as the games make theirs: the shared requests go to the lobby.
[[maybe_unused]] const bool registeredTestTable = ScreenRegistry::add("TestCardTable", [] {
    auto table = std::make_shared<TestCardTable>();
    // The intents are built from a reference to the table, so it has to exist first.
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    return std::shared_ptr<platform::ViewController>(table);
});
}

CardTableTest::CardTableTest()
{
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    Resources::resetForTesting();
    UIController::resetForTesting();
    // Passed by address: the destructor's body resets UIController while this member is still
    // alive.
    UIController::setDialogPresenter(&dialogs);
    GlobalService::resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GameController::resetForTesting();
    // Each registered game's id leads to the same class, so join() can be given a game other than
    // 11 and still cast its screen to TestCardTable.
    for (const GameInfo* game : GameRegistry::games())
        GameController::setScreenClassForTesting(game->id, "TestCardTable");

    transport::MobileClient::resetForTesting();
    // The address must be set before connect(), which would otherwise not reach the fake server.
    GlobalService::setIP(server.host());
    GlobalService::setPORT(server.port());
    GlobalService::getInstance().connect();
    // EXPECT rather than ASSERT, which cannot be used in a constructor; a failure is recorded and
    // the setup goes on.
    EXPECT_TRUE(server.waitForClient());
    EXPECT_TRUE(server.expectRequest(222));
    EXPECT_TRUE(server.expectRequest(1702));
    EXPECT_TRUE(server.send(ReplyBytes(220).byte(1).received()));

    me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(5000);
    UIController::setMyInfo(me);

    ui = std::make_unique<testing_support::UiDriver>();
    navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    ui->show(navigation);
    GameController::setNavigationController(navigation);
}

CardTableTest::~CardTableTest()
{
    GameController::resetForTesting();
    // Released here in the body, ahead of the resets below, rather than with the other members
    // after it.
    ui.reset();
    transport::MobileClient::resetForTesting();
    UIController::resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalService::resetForTesting();
    platform::CredentialStore::setSharedForTesting(nullptr);
}

std::vector<std::shared_ptr<Player>> CardTableTest::seats(std::initializer_list<int32_t> ids)
{
    std::vector<std::shared_ptr<Player>> players;
    for (int32_t id : ids) {
        auto player = std::make_shared<Player>();
        player->setIDDB(id);
        // An empty seat keeps its record, so positions hold: { 7, -1, 42 } gives "p7", a nameless
        // record and "p42".
        if (id != -1)
            player->setName("p" + std::to_string(id));
        players.push_back(player);
    }
    return players;
}

std::shared_ptr<TestCardTable> CardTableTest::join(
    int8_t room, int8_t board, int32_t owner, int32_t stake, std::initializer_list<int32_t> ids, int game)
{
    UIController::setGameType(game);
    // A game without a table is recorded as a failure, but does not stop the join.
    EXPECT_TRUE(GameController::hasTable(game));
    GameController::showScreen(game, room, board, owner, stake, seats(ids));
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(game))
        seated->resetSeat();
    ui->advance(1.0);
    // Null when the game's screen is missing or of another class, so callers check it before use.
    return std::dynamic_pointer_cast<TestCardTable>(GameController::screenOfGameId(game));
}
