#pragma once

#include "app/model/Property.h"

#include <cstdint>

// One item the user's avatar wears.
class UsingAvatar {
    VURO_VALUE(int32_t, itemId, setItemId, 0)
    VURO_VALUE(int32_t, categoryId, setCategoryId, 0)
};
