#pragma once

#include "app/model/Picture.h"
#include "app/model/Property.h"

#include <cstdint>
#include <string>

// An item offered in the shop or as a gift.
class ItemInfo {
    VURO_VALUE(int32_t, itemId, setItemId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_VALUE(int32_t, price, setPrice, 0)
    VURO_OBJECT(std::string, function_desc, setFunction_desc)
    VURO_VALUE(int8_t, is_bought, setIs_bought, 0)
    VURO_OBJECT(Picture, imageIcon, setImageIcon)
};
