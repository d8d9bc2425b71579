/*
 * Carries one room's numbers as independent int8_t fields.
 */
#pragma once

#include "app/model/Property.h"

#include <cstdint>

// One room of the room list.
class RoomInfo {
public:
    RoomInfo() = default;
    // The level comes last here but second among the fields; all are int8_t, so swapped arguments
    // still compile.
    RoomInfo(int8_t roomId, int8_t roomFree, int8_t roomWait, int8_t level)
        : m_roomId(roomId), m_lv(level), m_roomFree(roomFree), m_roomWait(roomWait)
    {
    }

    VURO_VALUE(int8_t, roomId, setRoomId, 0)
    VURO_VALUE(int8_t, lv, setLv, 0)
    VURO_VALUE(int8_t, roomFree, setRoomFree, 0)
    VURO_VALUE(int8_t, roomWait, setRoomWait, 0)
};
