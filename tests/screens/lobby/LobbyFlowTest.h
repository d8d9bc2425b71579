#pragma once

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReplyBytes.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "shell/Application.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The whole client on the manual clock, connected to the fake game server and
// signed in as a player with `kMoney`, ready to walk the lobby's screens.
class LobbyFlowTest : public testing_support::MainLoopTest {
protected:
    static constexpr int64_t kMoney = 5000;

    LobbyFlowTest()
    {
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
        Resources::resetForTesting();
        UIController::resetForTesting();
        GlobalService::resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        transport::MobileClient::resetForTesting();
        platform::PaymentQueue::defaultQueue().resetForTesting();
        application = std::make_unique<Application>(driver.window());
        driver.runUntilIdle();
    }

    ~LobbyFlowTest() override
    {
        transport::MobileClient::resetForTesting();
        runUntilIdle();
        application.reset();
        platform::PaymentQueue::defaultQueue().resetForTesting();
        UIController::resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalService::resetForTesting();
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    // Connects and takes the player as signed in.
    void signIn()
    {
        GlobalService::setIP(server.host());
        GlobalService::setPORT(server.port());
        GlobalService::getInstance().connect();
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
        // Every connection asks for new mail at once; taken here so that the
        // tests' own checks see only what their screens send.
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_NEW_MESSAGE));
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
        ASSERT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
        auto me = std::make_shared<Player>();
        me->setMoney(kMoney);
        UIController::setMyInfo(me);
    }

    void push(std::shared_ptr<platform::ViewController> screen)
    {
        application->navigation()->pushViewController(std::move(screen), true);
        driver.advance(1.0);
    }

    // Lets replies from the server's thread reach the screens and their animations end.
    void settle(double seconds = 1.0)
    {
        runUntilIdle();
        driver.advance(seconds);
    }

    static std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    testing_support::UiDriver driver;
    testing_support::FakeGameServer server;
    std::unique_ptr<Application> application;
};
