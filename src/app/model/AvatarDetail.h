/*
 * Keeps the data of one shop item as typed properties, numbers starting at 0 and flags at false.
 */
#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// The full description of an avatar item of the shop.
class AvatarDetail {
    // The hours, level, position and z_index fields are 16 bits wide, so a value above 32,767 does
    // not fit them, unlike the 32-bit price.
    VURO_VALUE(int32_t, itemId, setItemId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_VALUE(int32_t, price, setPrice, 0)
    VURO_VALUE(int16_t, effected_hours, setEffected_hours, 0)
    VURO_VALUE(int16_t, level_req, setLevel_req, 0)
    VURO_VALUE(int32_t, score_of_fame, setScore_of_fame, 0)
    VURO_VALUE(int8_t, item_gender, setItem_gender, 0)
    VURO_VALUE(bool, is_buy_or_sell, setIs_buy_or_sell, false)
    VURO_VALUE(bool, is_give, setIs_give, false)
    VURO_VALUE(int16_t, avatar_x, setAvatar_x, 0)
    VURO_VALUE(int16_t, avatar_y, setAvatar_y, 0)
    VURO_VALUE(int32_t, category_id, setCategory_id, 0)
    VURO_VALUE(int16_t, z_index, setZ_index, 0)
};
