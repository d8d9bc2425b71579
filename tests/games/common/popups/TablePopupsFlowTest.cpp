/*
 * Sets up and takes down a whole client in which popups can be tried on a table. Static
 * initialisers put two minimal table screens in ScreenRegistry under string names. The constructor
 * resets the process-wide singletons, points each registered game at one of those names, starts
 * the application and then answers the client's handshake from the fake server. The join helpers
 * seat players directly through GameController, with no server reply involved, and the destructor
 * clears the shared state for the next test.
 */
#include "TablePopupsFlowTest.h"

#include "app/GameRegistry.h"
#include "app/ScreenRegistry.h"
#include "games/common/ui/CardTableIntents.h"
#include "platform/ui/View.h"

namespace {
// The constant exists only for its initialiser, and the name must match the string the constructor
// passes to setScreenClassForTesting.
[[maybe_unused]] const bool registeredPopupCardTable = ScreenRegistry::add("PopupCardTable", [] {
    auto table = std::make_shared<PopupCardTable>();
    // The intents are bound to this table, so the object has to exist before they can be made.
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    return std::shared_ptr<platform::ViewController>(table);
});
[[maybe_unused]] const bool registeredPopupTwoPlayerTable = ScreenRegistry::add<PopupTwoPlayerTable>("PopupTwoPlayerTable");
} // namespace

TablePopupsFlowTest::TablePopupsFlowTest()
{
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    Resources::resetForTesting();
    UIController::resetForTesting();
    GlobalService::resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GameController::resetForTesting();
    // Games are matched to a test table by family: TwoPlayerBoard games get the two-player one,
    // the rest the card table.
    for (const GameInfo* game : GameRegistry::games()) {
        const bool twoPlayer = game->family == GameFamily::TwoPlayerBoard;
        GameController::setScreenClassForTesting(
            game->id, twoPlayer ? "PopupTwoPlayerTable" : "PopupCardTable");
    }
    transport::MobileClient::resetForTesting();
    application = std::make_unique<Application>(driver.window());
    driver.runUntilIdle();

    GlobalService::setIP(server.host());
    GlobalService::setPORT(server.port());
    GlobalService::getInstance().connect();
    // These checks are EXPECT because googletest's ASSERT macros return from the function and
    // cannot be used in a constructor; setup goes on after a failure.
    EXPECT_TRUE(server.waitForClient());
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
    EXPECT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    EXPECT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
    me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(kMoney);
    UIController::setMyInfo(me);
}

TablePopupsFlowTest::~TablePopupsFlowTest()
{
    // The connection goes first and the loop is drained while the application still exists, so
    // work already queued runs before its targets are destroyed.
    transport::MobileClient::resetForTesting();
    runUntilIdle();
    GameController::resetForTesting();
    application.reset();
    UIController::resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalService::resetForTesting();
    platform::CredentialStore::setSharedForTesting(nullptr);
}

GameTableScreen::PlayerList TablePopupsFlowTest::seats(std::initializer_list<int32_t> ids)
{
    GameTableScreen::PlayerList players;
    for (int32_t id : ids) {
        auto player = std::make_shared<Player>();
        player->setIDDB(id);
        // Id 42 gets avatar 542 and the name "p42"; an empty seat gets avatar 0 and no name.
        player->setAvatar(id == -1 ? 0 : 500 + id);
        if (id != -1)
            player->setName("p" + std::to_string(id));
        players.push_back(player);
    }
    return players;
}

std::shared_ptr<PopupCardTable> TablePopupsFlowTest::joinCardTable(
    int game, int8_t room, int8_t board, int32_t owner, std::initializer_list<int32_t> ids)
{
    UIController::setGameType(game);
    EXPECT_TRUE(GameController::hasTable(game));
    GameController::showScreen(game, room, board, owner, 100, seats(ids));
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(game))
        seated->resetSeat();
    settle();
    // The cast gives null when there is no screen or it has another class, so a test must check
    // the result before using it.
    return std::dynamic_pointer_cast<PopupCardTable>(GameController::screenOfGameId(game));
}

std::shared_ptr<PopupTwoPlayerTable> TablePopupsFlowTest::joinTwoPlayerTable(
    int game, int8_t room, int8_t board, int32_t owner, std::initializer_list<int32_t> ids)
{
    UIController::setGameType(game);
    EXPECT_TRUE(GameController::hasTable(game));
    // The stake is 0 here, and no seat reset follows as it does for a card table.
    GameController::showScreen(game, room, board, owner, 0, seats(ids));
    settle();
    return std::dynamic_pointer_cast<PopupTwoPlayerTable>(GameController::screenOfGameId(game));
}

bool TablePopupsFlowTest::isOpen(const platform::ViewController& popup, const platform::ViewController& table)
{
    // The casts drop const so that view() can be called. Only a direct child of the table's view
    // counts as open; a popup nested deeper gives false.
    auto& layer = const_cast<platform::ViewController&>(popup).view();
    return layer.superview() == &const_cast<platform::ViewController&>(table).view();
}
