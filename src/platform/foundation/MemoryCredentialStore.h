/*
 * Declares a credential store that owns its passwords in a map, so they vanish with the object.
 */
#pragma once

#include "platform/foundation/CredentialStore.h"

#include <map>
#include <mutex>

namespace platform {

// Passwords kept in memory only, for tests.
class MemoryCredentialStore final : public CredentialStore {
public:
    bool setPassword(const std::string& value, const std::string& name) override;
    std::optional<std::string> passwordForName(const std::string& name) override;
    void removePassword(const std::string& name) override;

private:
    std::mutex m_mutex;
    // Keyed by password name; read and changed only with m_mutex held.
    std::map<std::string, std::string> m_passwords;
};

} // namespace platform
