/*
 * Ties game 12's message handling to the northern logic handler through one shared instance.
 */
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "games/tienlenMB/network/TienLenMBLogicHandler.h"

TienLenMBMessageHandler::TienLenMBMessageHandler()
    : TienLenMessageHandler(TienLenMBLogicHandler::getInstance(), kGameId)
{
}

std::shared_ptr<TienLenMBMessageHandler> TienLenMBMessageHandler::getInstance()
{
    // Uses new because make_shared cannot reach the private constructor.
    static const std::shared_ptr<TienLenMBMessageHandler> instance(new TienLenMBMessageHandler());
    return instance;
}

void TienLenMBMessageHandler::registerWithGameController()
{
    // Passes a function, so the handler need not exist at registration.
    GameController::setMessageHandler(kGameId, [] { return getInstance(); });
}

