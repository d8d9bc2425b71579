#pragma once

#include "games/common/ui/TienLenPlayer.h"

#include <cstdint>
#include <string>

// A seat of the Ba cây and Xì dách tables.
class BaiCaoPlayer : public TienLenPlayer {
public:
    VURO_VALUE(int64_t, tienCuoc, setTienCuoc, 0)
    VURO_VALUE(int32_t, nBaiChia, setNBaiChia, 0)
    VURO_OBJECT(std::string, diemSo, setDiemSo)
    // The dealer has examined this hand (Xì dách); a second look is refused.
    VURO_VALUE(bool, isDaXet, setIsDaXet, false)
};
