#pragma once

#include "app/model/Property.h"

#include <cstdint>

// One table of a room's board list.
class Board {
    VURO_VALUE(int8_t, boardId, setBoardId, 0)
    VURO_VALUE(int8_t, isPass, setIsPass, 0)
    VURO_VALUE(int32_t, money, setMoney, 0)
    VURO_VALUE(int8_t, nPlayer, setNPlayer, 0)
};
