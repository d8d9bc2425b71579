/*
 * Carries one owned item for display, icon included. The Picture is a member by value, so its full
 * definition is needed here and copying an item copies it too.
 */
#pragma once

#include "app/model/Picture.h"
#include "app/model/Property.h"

#include <cstdint>
#include <string>

// An item that the user owns.
class UserItemInfo {
    VURO_VALUE(int32_t, userItemId, setUserItemId, 0)
    VURO_VALUE(int32_t, itemId, setItemId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_VALUE(int32_t, price, setPrice, 0)
    VURO_OBJECT(std::string, short_desc, setShort_desc)
    VURO_VALUE(int8_t, is_using, setIs_using, 0)
    VURO_OBJECT(Picture, imageIcon, setImageIcon)
};
