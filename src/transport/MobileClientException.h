#pragma once

#include "platform/foundation/NamedException.h"

namespace transport {

// A misuse of the connection by the program itself (connecting without a
// listener, or while a connection exists).
class MobileClientException : public platform::NamedException {
public:
    explicit MobileClientException(const std::string& reason) : NamedException(kName, reason) {}
    static constexpr const char* kName = "MobileClientException";
};

} // namespace transport
