#pragma once

#include "games/tienlen/network/TienLenLogicHandler.h"

// The northern twin of TienLenLogicHandler: its own screen and service, the
// northern instant wins with the extra claim of the black 3-4-5 pairs, and a
// first-match flag raised only when the user joins.
class TienLenMBLogicHandler : public TienLenLogicHandler {
public:
    static TienLenMBLogicHandler& getInstance();

protected:
    bool firstMatchFollowsTheTable() const override { return false; }
    bool checkForceFinish(std::span<const uint8_t> dealt, bool newGame) const override;
    int extraClaims(std::span<const uint8_t> dealt, bool firstMatch, int32_t whoMoveFirst) const override;
    TienLenService& service() const override;

private:
    TienLenMBLogicHandler();
};
