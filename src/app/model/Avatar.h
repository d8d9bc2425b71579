#pragma once

#include "app/model/Picture.h"
#include "app/model/Property.h"

#include <cstdint>
#include <string>

// An avatar offered in the avatar shop or owned by the user.
class Avatar {
    VURO_VALUE(int32_t, userId, setUserId, 0)
    VURO_VALUE(int32_t, avatarId, setAvatarId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_VALUE(int32_t, price, setPrice, 0)
    VURO_OBJECT(Picture, img, setImg)
    VURO_VALUE(int32_t, type, setType, 0)
    VURO_VALUE(int32_t, expireDay, setExpireDay, 0)
    VURO_OBJECT(std::string, desc, setDesc)
};
