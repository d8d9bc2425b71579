/*
 * Gives each lobby test its fixture: a fresh settings folder and text table, singletons wired to
 * the recording shell and presenter, and shortcuts for choosing a game handler or signing a player
 * in.
 */
#include "LobbyTest.h"
#include "LobbySingletons.h"

#include "app/Resources.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TemporaryDirectory.h"

LobbyTest::LobbyTest()
{
    // The singletons start last, once settings already go to this test's folder.
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    Resources::resetForTesting();
    LobbySingletons::start(shell, dialogs);
}

LobbyTest::~LobbyTest()
{
    // This body runs before the members are destroyed, so the shell and dialogs outlive the
    // singletons' use of them.
    LobbySingletons::finish();
}

void LobbyTest::registerAndChoose(const std::shared_ptr<RecordingGameHandler>& handler)
{
    GlobalLogicHandler::getInstance().addGameMessageHandler(handler);
    GlobalMessageHandler::getInstance().setGameMessageHandler(handler);
}

std::shared_ptr<Player> LobbyTest::signedInPlayer(int32_t id, const std::string& name)
{
    auto player = std::make_shared<Player>();
    player->setIDDB(id);
    player->setName(name);
    UIController::setMyInfo(player);
    return player;
}

std::string LobbyTest::bundleVersion()
{
    return Resources::getInstance().infoText("CFBundleVersion").value_or("");
}
