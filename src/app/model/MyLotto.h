#pragma once

#include "app/model/Property.h"

#include <cstdint>

// One of the user's lottery tickets.
class MyLotto {
    VURO_VALUE(int32_t, number, setNumber, 0)
    VURO_VALUE(int32_t, money, setMoney, 0)
    VURO_VALUE(int8_t, isUsed, setIsUsed, 0)
};
