#pragma once

#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/MemoryCredentialStore.h"

#include <memory>

namespace platform {

// The program's passwords for the life of the process, over the store that
// remembers them between runs. Every password set is held in memory as well, so
// that sign-in and the password change work where the lasting store keeps
// nothing (no Secret Service: a plain X session, a container). The memory copy is
// never written anywhere and goes with the process.
class SessionCredentialStore final : public CredentialStore {
public:
    explicit SessionCredentialStore(std::unique_ptr<CredentialStore> lasting);

    // What the lasting store answers: false when the password will be gone after
    // this run.
    bool setPassword(const std::string& value, const std::string& name) override;
    // This run's copy first; else what the lasting store kept from an earlier run.
    std::optional<std::string> passwordForName(const std::string& name) override;
    void removePassword(const std::string& name) override;

private:
    MemoryCredentialStore m_session;
    const std::unique_ptr<CredentialStore> m_lasting;
};

} // namespace platform
