#include "LobbyTest.h"

#include "app/Resources.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TemporaryDirectory.h"

LobbyTest::LobbyTest()
{
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    Resources::resetForTesting();
    UIController::resetForTesting();
    UIController::setDialogPresenter(&dialogs);
    VuroOnlineAppDelegate::setSwitchOnSMS(false);
    GlobalService::resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GlobalLogicHandler::getInstance().setShell(&shell);
}

LobbyTest::~LobbyTest()
{
    UIController::resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalService::resetForTesting();
    platform::CredentialStore::setSharedForTesting(nullptr);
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
