#include "games/tienlenMB/network/TienLenMBMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "games/tienlenMB/network/TienLenMBLogicHandler.h"

namespace {
constexpr int8_t kNorthernGame = 12;
}

TienLenMBMessageHandler::TienLenMBMessageHandler()
    : TienLenMessageHandler(TienLenMBLogicHandler::getInstance(), kNorthernGame)
{
}

std::shared_ptr<TienLenMBMessageHandler> TienLenMBMessageHandler::getInstance()
{
    static const std::shared_ptr<TienLenMBMessageHandler> instance(new TienLenMBMessageHandler());
    return instance;
}

void TienLenMBMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::TienLenMB, [] { return getInstance(); });
}

