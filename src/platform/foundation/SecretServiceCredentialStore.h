#pragma once

#include "platform/foundation/CredentialStore.h"

#include <functional>
#include <mutex>
#include <string>
#include <variant>

typedef struct _GCancellable GCancellable;
typedef struct _GError GError;

namespace platform {

// Passwords in the desktop's Secret Service (through libsecret). Where no session
// bus offers one, or it does not answer within the time-out, nothing is kept: the
// log says so once and every later call returns at once.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    explicit SecretServiceCredentialStore(double timeoutSeconds = 3.0);

    bool setPassword(const std::string& value, const std::string& name) override;
    std::optional<std::string> passwordForName(const std::string& name) override;
    void removePassword(const std::string& name) override;

    // False once the service has been found missing.
    bool isAvailable();

private:
    // libsecret's functions, bound when the store is first used.
    struct Library;
    // The functions, or why they cannot be had.
    static const std::variant<Library, std::string>& library();

    // Runs one libsecret call with a cancellable that fires after the time-out.
    // Returns false (and gives up on the service) when the call failed.
    bool run(const std::function<void(const Library&, GCancellable*, GError**)>& call);
    void giveUp(const std::string& reason);

    std::mutex m_mutex;
    const double m_timeoutSeconds;
    enum class State { Unknown, Available, Missing } m_state = State::Unknown;
};

} // namespace platform
