#pragma once

#include "transport/Message.h"
#include "transport/OutOfRangeException.h"

#include <cstdint>

// Reads one Byte field of a lobby or table reply. Unlike Message::readByte, which
// gives 0 past the end, a reply cut short here throws like every other field, so
// the handler's guard drops it whole instead of acting on invented zeros.
inline int8_t readByteField(transport::Message& message)
{
    if (!message.available())
        throw transport::OutOfRangeException("a Byte field past the end of the message");
    return message.readByte();
}
