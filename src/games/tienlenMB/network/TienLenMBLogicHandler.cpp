/*
 * Gives the shared logic handler its northern parts: instant wins and the extra claim are judged
 * by CardMBUtils, and requests go out through TienLenMBService. The single instance is built on
 * first use.
 */
#include "games/tienlenMB/network/TienLenMBLogicHandler.h"

#include "app/UIController.h"
#include "games/tienlen/rules/TienLenIds.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "games/tienlenMB/network/TienLenMBService.h"
#include "games/tienlenMB/rules/CardMBUtils.h"

TienLenMBLogicHandler::TienLenMBLogicHandler() : TienLenLogicHandler(TienLenMBMessageHandler::kGameId, false) { }

TienLenMBLogicHandler& TienLenMBLogicHandler::getInstance()
{
    static TienLenMBLogicHandler instance;
    return instance;
}

bool TienLenMBLogicHandler::checkForceFinish(std::span<const uint8_t> dealt, bool newGame) const
{
    return games::CardMBUtils::checkForceFinishWithCards(dealt, newGame);
}

int TienLenMBLogicHandler::extraClaims(std::span<const uint8_t> dealt, bool firstMatch, int32_t whoMoveFirst) const
{
    const std::vector<uint8_t> ascending = games::TienLenIds::sortedCopy(dealt);
    if (!games::CardMBUtils::checkForceFinishWith3DoiThongCo3Bich(ascending))
        return 0;
    auto me = UIController::myInfo();
    // The whole || is the condition of ?:, so a first match gives 1 whoever leads. Otherwise the
    // user must be the one who moves first, and missing user info gives 0.
    return firstMatch || (me && me->IDDB() == whoMoveFirst) ? 1 : 0;
}

TienLenService& TienLenMBLogicHandler::service() const { return TienLenMBService::getInstance(); }
