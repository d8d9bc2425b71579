#pragma once

#include "platform/foundation/NamedException.h"

namespace transport {

// A read past the end of a message's payload (or a malformed count). Every
// reader but Message::readByte raises it; the handler's guard drops the rest of
// the message.
class OutOfRangeException : public platform::NamedException {
public:
    explicit OutOfRangeException(const std::string& reason) : NamedException(kName, reason) {}
    static constexpr const char* kName = "OutOfRangeException";
};

} // namespace transport
