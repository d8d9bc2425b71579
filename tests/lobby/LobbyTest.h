#pragma once

#include "RecordingGameHandler.h"
#include "RecordingPresenter.h"
#include "RecordingScreens.h"

#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <memory>
#include <string>

// The lobby singletons started afresh for each test, with a recording navigation
// stack, settings in a fresh folder and the main loop on the test's thread.
class LobbyTest : public testing_support::MainLoopTest {
protected:
    LobbyTest();
    ~LobbyTest() override;

    // Registers `handler` and makes it current, as a game choice does.
    void registerAndChoose(const std::shared_ptr<RecordingGameHandler>& handler);
    // The application's own version, which the store-review flags name.
    static std::string bundleVersion();
    // Makes a signed-in player and returns it.
    std::shared_ptr<Player> signedInPlayer(int32_t id, const std::string& name);

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    RecordingShell shell;
    RecordingPresenter dialogs;
};
