#pragma once

#include "app/model/Picture.h"
#include "app/model/Property.h"

#include <cstdint>
#include <string>

// Something the user owns outside the shop pages: an event item, a present or
// an entry of the asset list. No reply sets `price`, `expDate` or `buyDate`.
class Asset {
    VURO_VALUE(int32_t, assetId, setAssetId, 0)
    VURO_VALUE(int32_t, imgAssetId, setImgAssetId, 0)
    VURO_OBJECT(std::string, name, setName)
    VURO_OBJECT(Picture, icon, setIcon)
    VURO_OBJECT(std::string, description, setDescription)
    VURO_VALUE(int32_t, price, setPrice, 0)
    VURO_OBJECT(std::string, expDate, setExpDate)
    VURO_OBJECT(std::string, buyDate, setBuyDate)
    VURO_VALUE(int32_t, amount, setAmount, 0)
};
