#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// One top-up option of the money screen. `type`: 0 SMS, 1 charge after a
// confirmation, 2 scratch card, 3 no action, 4 phone call after a confirmation,
// 5 in-app purchase. `subId` is -1 unless the server gives one.
class ChargeMoneyInfo {
public:
    ChargeMoneyInfo() = default;
    static ChargeMoneyInfo initWithType(int8_t type)
    {
        ChargeMoneyInfo info;
        info.setType(type);
        info.setSubId(-1);
        return info;
    }

    VURO_OBJECT(std::string, info, setInfo)
    VURO_OBJECT(std::string, smsContent, setSmsContent)
    VURO_OBJECT(std::string, smsTo, setSmsTo)
    VURO_VALUE(int8_t, subId, setSubId, 0)
    VURO_VALUE(int8_t, type, setType, 0)
};
