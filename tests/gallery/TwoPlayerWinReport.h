#pragma once

#include "app/Resources.h"
#include "app/model/MatchResultInfo.h"
#include "games/common/ui/TwoPlayerTableEvents.h"
#include "support/UiDriver.h"

#include <cstdint>

// The server's result after a two-player game the user won: the stake goes to
// the winner (less the house's share).
inline void sendTwoPlayerWin(TwoPlayerTableEvents& events, int32_t winner, int32_t loser)
{
    MatchResultInfo mine;
    mine.setResult(1);
    mine.setID(winner);
    mine.setD_exp(12);
    mine.setD_money(4750);
    MatchResultInfo hers;
    hers.setResult(-1);
    hers.setID(loser);
    hers.setD_exp(2);
    hers.setD_money(-5000);
    events.onMatchResult({ mine, hers });
}

// The result as above, and the user closes the report it shows,
// `settleSeconds` after it came.
inline void reportTwoPlayerWin(TwoPlayerTableEvents& events, testing_support::UiDriver& driver, int32_t winner, int32_t loser,
    double settleSeconds = 0.3)
{
    sendTwoPlayerWin(events, winner, loser);
    driver.advance(settleSeconds);
    driver.tapAlertButton(Resources::getInstance().textOrEmpty("VURO_OK"));
    driver.advance(0.2);
}
