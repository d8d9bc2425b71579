#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

namespace platform {
class KeyedCoder;
}

// One mailbox entry. `type`: 0 a chat from a stranger (also any chat that
// arrives while no chat screen is open), 2 a chat from a friend, 3 a service
// notice or a friend request, 4 an advertisement.
class VuroMessage {
public:
    VuroMessage() = default;
    // Reads an archived entry; a missing field reads as zero, off or empty.
    explicit VuroMessage(const platform::KeyedCoder& coder);
    void encodeWithCoder(platform::KeyedCoder& coder) const;

    VURO_VALUE(int32_t, fromID, setFromID, 0)
    VURO_OBJECT(std::string, fromName, setFromName)
    VURO_OBJECT(std::string, message, setMessage)
    VURO_VALUE(bool, isRead, setIsRead, false)
    VURO_VALUE(bool, isReply, setIsReply, false)
    VURO_VALUE(int32_t, type, setType, 0)
    VURO_VALUE(int64_t, time, setTime, 0)
    VURO_VALUE(bool, isRequestAddFriend, setIsRequestAddFriend, false)
    VURO_VALUE(bool, isSee, setIsSee, false)
};
