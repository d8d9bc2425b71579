/*
 * Each store, lookup and erase in this password map runs under one mutex, so calls from several
 * threads take turns.
 */
#include "platform/foundation/MemoryCredentialStore.h"

namespace platform {

bool MemoryCredentialStore::setPassword(const std::string& value, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    // Overwrites the entry when the name is already present, so the last value set wins.
    m_passwords[name] = value;
    return true;
}

std::optional<std::string> MemoryCredentialStore::passwordForName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    auto found = m_passwords.find(name);
    if (found == m_passwords.end())
        return std::nullopt;
    return found->second;
}

void MemoryCredentialStore::removePassword(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_passwords.erase(name);
}

} // namespace platform
