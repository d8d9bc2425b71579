#pragma once

#include "platform/foundation/CredentialStore.h"

namespace testing_support {

// A password store that keeps nothing, as the desktop's is where no Secret
// Service runs.
class ForgetfulCredentialStore final : public platform::CredentialStore {
public:
    bool setPassword(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> passwordForName(const std::string&) override { return std::nullopt; }
    void removePassword(const std::string&) override {}
};

} // namespace testing_support
