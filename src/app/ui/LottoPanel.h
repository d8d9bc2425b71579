#pragma once

#include "app/model/MyLotto.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What every full screen passes on to its compact lottery panel when the
// lottery replies arrive.
class LottoPanel {
public:
    // The draw results as the server lists them: number, text, number, text, ...
    using LottoHistory = std::vector<std::variant<int32_t, std::string>>;

    virtual ~LottoPanel() = default;
    virtual void reloadDataLottoHistory(const LottoHistory& history) = 0;
    virtual void reloadDataMyHistory(const std::vector<MyLotto>& tickets) = 0;
    virtual void showRemainTimer(int32_t seconds) = 0;
};
