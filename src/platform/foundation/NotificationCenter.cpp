/*
 * Keeps a list of registrations and hands each post to those whose name matches. A post copies the
 * matching ids and handlers under the mutex and calls them with the mutex free, so a handler may
 * add, remove or post without a deadlock. Before each call the id is looked up again, which skips
 * observers removed meanwhile.
 */
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler)
{
    std::lock_guard lock(m_mutex);
    // Shared, so a handler that removes its own registration is not destroyed while it runs.
    m_registrations.push_back({m_nextId++, observer, name, std::make_shared<Handler>(std::move(handler))});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_registrations, [&](const Registration& r) { return r.observer == observer && r.name == name; });
}

void NotificationCenter::removeObserver(const void* observer)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_registrations, [&](const Registration& r) { return r.observer == observer; });
}

void NotificationCenter::postNotificationName(const std::string& name, std::any object)
{
    // A handler registered during the post is not in this copy, so this post does not reach it.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> matching;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& registration : m_registrations)
            if (registration.name == name)
                matching.emplace_back(registration.id, registration.handler);
    }
    const Notification notification{name, std::move(object)};
    for (const auto& [id, handler] : matching) {
        if (isRegistered(id))
            (*handler)(notification);
    }
}

void NotificationCenter::resetForTesting()
{
    std::lock_guard lock(m_mutex);
    m_registrations.clear();
}

bool NotificationCenter::isRegistered(std::uint64_t id) const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_registrations.begin(), m_registrations.end(), [&](const Registration& r) { return r.id == id; });
}

} // namespace platform
