#pragma once

#include "app/DialogPresenter.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/ILobbyShell.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/MemoryCredentialStore.h"

#include <memory>

// The lobby's singletons as each lobby test, and the dispatcher's fuzz target,
// starts and leaves them. The settings folder and the text tables are the caller's.
class LobbySingletons {
public:
    // Forgets what an earlier case left, and wires the lobby to `shell` and
    // `dialogs` with a password store in memory.
    static void start(ILobbyShell& shell, DialogPresenter& dialogs)
    {
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
        UIController::resetForTesting();
        UIController::setDialogPresenter(&dialogs);
        VuroOnlineAppDelegate::setSwitchOnSMS(false);
        GlobalService::resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        GlobalLogicHandler::getInstance().setShell(&shell);
    }

    static void finish()
    {
        UIController::resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalService::resetForTesting();
        platform::CredentialStore::setSharedForTesting(nullptr);
    }
};
