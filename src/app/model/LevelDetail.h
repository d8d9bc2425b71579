#pragma once

#include "app/model/Property.h"

#include <cstdint>

// A player's progress inside his level, derived from his experience by
// Player::setExp. Every field is 0 until experience has been set once.
class LevelDetail {
    VURO_VALUE(int32_t, expRemain, setExpRemain, 0)
    VURO_VALUE(int32_t, expRequire, setExpRequire, 0)
    VURO_VALUE(int32_t, lv, setLv, 0)
    VURO_VALUE(int32_t, percent, setPercent, 0)
};
