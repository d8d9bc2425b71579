#pragma once

#include "app/model/Property.h"

#include <string>

// One pending in-app purchase receipt as the pending-receipts panel lists it.
class TransactionMoneyInfo {
    VURO_OBJECT(std::string, info, setInfo)
    VURO_OBJECT(std::string, receiptContent, setReceiptContent)
    VURO_OBJECT(std::string, userName, setUserName)
    VURO_OBJECT(std::string, dateString, setDateString)
};
