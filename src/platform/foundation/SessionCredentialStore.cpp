/*
 * Writes go to memory first and then to the lasting store, and reads try them in the same order,
 * so a value set in this run hides an older lasting one.
 */
#include "platform/foundation/SessionCredentialStore.h"

#include <utility>

namespace platform {

SessionCredentialStore::SessionCredentialStore(std::unique_ptr<CredentialStore> lasting)
    : m_lasting(std::move(lasting))
{
}

bool SessionCredentialStore::setPassword(const std::string& value, const std::string& name)
{
    m_session.setPassword(value, name);
    // A null lasting store counts as one that keeps nothing, so the answer is false.
    return m_lasting && m_lasting->setPassword(value, name);
}

std::optional<std::string> SessionCredentialStore::passwordForName(const std::string& name)
{
    if (auto held = m_session.passwordForName(name))
        return held;
    return m_lasting ? m_lasting->passwordForName(name) : std::nullopt;
}

void SessionCredentialStore::removePassword(const std::string& name)
{
    m_session.removePassword(name);
    if (m_lasting)
        m_lasting->removePassword(name);
}

} // namespace platform
