/*
 * Keeps the one process-wide store, built on first request under a mutex so that two threads
 * cannot both create it.
 */
#include "platform/foundation/CredentialStore.h"

#include "platform/foundation/SecretServiceCredentialStore.h"
#include "platform/foundation/SessionCredentialStore.h"

#include <mutex>

namespace platform {

namespace {

std::mutex& sharedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<CredentialStore>& sharedStore()
{
    static std::unique_ptr<CredentialStore> store;
    return store;
}

} // namespace

CredentialStore& CredentialStore::shared()
{
    std::lock_guard lock(sharedMutex());
    auto& store = sharedStore();
    if (!store)
        store = std::make_unique<SessionCredentialStore>(std::make_unique<SecretServiceCredentialStore>());
    return *store;
}

void CredentialStore::setSharedForTesting(std::unique_ptr<CredentialStore> store)
{
    std::lock_guard lock(sharedMutex());
    // Destroys the previous store, so references taken earlier from shared() must be out of use;
    // the lock does not cover them.
    sharedStore() = std::move(store);
}

} // namespace platform
