#pragma once

#include "app/model/LottoResult.h"
#include "app/model/MyLotto.h"

#include <cstdint>
#include <vector>

// What every full screen passes on to its compact lottery panel when the
// lottery replies arrive.
class LottoPanel {
public:
    virtual ~LottoPanel() = default;
    // The past draws, in the order of the reply.
    virtual void reloadDataLottoHistory(std::vector<LottoResult> results) = 0;
    virtual void reloadDataMyHistory(std::vector<MyLotto> tickets) = 0;
    virtual void showRemainTimer(int32_t seconds) = 0;
};
