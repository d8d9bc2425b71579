#pragma once

#include "AppFakes.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "platform/foundation/Pasteboard.h"
#include "platform/foundation/UrlOpener.h"
#include "platform/foundation/UserDefaults.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

// The application state on a fresh settings folder, with recording fakes for
// everything above it, Vietnamese texts and English number grouping.
class AppStateTest : public testing_support::MainLoopTest {
protected:
    AppStateTest()
    {
        platform::UserDefaults::setStandardDirectory(m_settings.path());
        Resources::resetForTesting();
        UIController::resetForTesting();
        Util::setNumberLocale("en_US");
        install();
        platform::UrlOpener::shared().setLauncherForTesting([this](const std::vector<std::string>& arguments) {
            fakes.log("browser " + arguments.back());
            return true;
        });
        platform::Pasteboard::generalPasteboard().setChangeHandler(
            [this](const std::string& text) { fakes.log("pasteboard " + text); });
    }
    ~AppStateTest() override
    {
        UIController::resetForTesting();
        Resources::resetForTesting();
        Util::setNumberLocale("");
        platform::UrlOpener::shared().setLauncherForTesting(&platform::UrlOpener::launchDetached);
        platform::Pasteboard::generalPasteboard().setChangeHandler(nullptr);
        // The settings stay pointed at this test's folder, never at the user's.
        platform::UserDefaults::setStandardDirectory(m_settings.path());
    }

    void install()
    {
        UIController::setLobbyLink(&fakes);
        UIController::setGameTables(&fakes);
        UIController::setScreenStack(&fakes);
        UIController::setDialogPresenter(&fakes);
    }

    // Runs `step` as a task of its own on the main loop, as screens and handlers do.
    void inTurn(const std::function<void()>& step)
    {
        loop().post(step);
        runUntilIdle();
    }

    void press(bool cancel) { UIController::getInstance().onDialogButton(fakes.lastDialog().id, cancel); }
    void pressOK() { press(false); }
    void pressCancel() { press(true); }

    static std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

    AppFakes fakes;

private:
    testing_support::TemporaryDirectory m_settings;
};
