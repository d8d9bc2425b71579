#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// One player's result of a two-player game: 1 won, -1 lost, 0 draw.
class MatchResultInfo {
    VURO_VALUE(int8_t, result, setResult, 0)
    VURO_VALUE(int32_t, ID, setID, 0)
    VURO_VALUE(int32_t, d_exp, setD_exp, 0)
    VURO_VALUE(int32_t, d_money, setD_money, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_VALUE(int16_t, avatar, setAvatar, 0)
    VURO_VALUE(int32_t, d_exp_percent, setD_exp_percent, 0)
};
