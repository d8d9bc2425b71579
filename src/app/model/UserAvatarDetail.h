/*
 * Carries one owned avatar item as independent fields that start at zero, false or empty.
 */
#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// The description of an avatar item that the user owns.
class UserAvatarDetail {
    // The narrow fields hold 16 or 8 bits: a larger number passed to setAvatar_x or setZ_index is
    // cut to fit before it is stored.
    VURO_VALUE(int32_t, userItemId, setUserItemId, 0)
    VURO_VALUE(int32_t, itemId, setItemId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_OBJECT(std::string, expire_date, setExpire_date)
    VURO_VALUE(int8_t, is_buy_give, setIs_buy_give, 0)
    VURO_VALUE(bool, is_using, setIs_using, false)
    VURO_VALUE(int16_t, time_used, setTime_used, 0)
    VURO_VALUE(int16_t, avatar_x, setAvatar_x, 0)
    VURO_VALUE(int16_t, avatar_y, setAvatar_y, 0)
    VURO_VALUE(int32_t, category_id, setCategory_id, 0)
    VURO_VALUE(int16_t, z_index, setZ_index, 0)
};
