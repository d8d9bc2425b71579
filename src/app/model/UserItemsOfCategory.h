#pragma once

#include "app/model/Property.h"
#include "app/model/UserItemInfo.h"

#include <cstdint>
#include <vector>

// One page of the user's items of a category, items in the order received.
class UserItemsOfCategory {
    VURO_VALUE(int32_t, categoryId, setCategoryId, 0)
    VURO_VALUE(int8_t, gender, setGender, 0)
    VURO_VALUE(int32_t, totalPage, setTotalPage, 0)
    VURO_OBJECT(std::vector<UserItemInfo>, userItemsList, setUserItemsList)
};
