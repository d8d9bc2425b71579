#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Where the program keeps passwords: never in the settings, a log or any file in
// the clear. Each call is one whole operation, safe from any thread.
class CredentialStore {
public:
    // The entries the program keeps.
    static constexpr const char* password = "password";
    static constexpr const char* loginOldPass = "VURO_LOGIN_OLDPASS";
    static constexpr const char* loginNewPass = "VURO_LOGIN_NEWPASS";
    static constexpr const char* registerPassword = "VURO_REGISTER_PASSWORD";

    virtual ~CredentialStore() = default;

    // False when the password could not be kept (then the user signs in by hand).
    virtual bool setPassword(const std::string& value, const std::string& name) = 0;
    virtual std::optional<std::string> passwordForName(const std::string& name) = 0;
    virtual void removePassword(const std::string& name) = 0;

    // The program's store: this run's copies over the desktop's Secret Service.
    static CredentialStore& shared();
    // Replaces the program's store (tests put an in-memory one); null restores the default.
    static void setSharedForTesting(std::unique_ptr<CredentialStore> store);
};

} // namespace platform
