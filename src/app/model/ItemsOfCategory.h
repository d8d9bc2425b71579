#pragma once

#include "app/model/ItemInfo.h"
#include "app/model/Property.h"

#include <cstdint>
#include <vector>

// One page of gift items of a category, items in the order received.
class ItemsOfCategory {
    VURO_VALUE(int32_t, categoryId, setCategoryId, 0)
    VURO_VALUE(int8_t, gender, setGender, 0)
    VURO_VALUE(int32_t, totalPage, setTotalPage, 0)
    VURO_OBJECT(std::vector<ItemInfo>, itemList, setItemList)
};
