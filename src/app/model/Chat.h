#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// One line of a table chat or a private chat window.
class Chat {
    VURO_OBJECT(std::string, name, setName)
    VURO_OBJECT(std::string, content, setContent)
    VURO_VALUE(int8_t, isMe, setIsMe, 0)
    VURO_VALUE(int64_t, time, setTime, 0)
};
