#pragma once

#include "platform/foundation/Notification.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Named notifications within the program. A post calls, on the posting thread and
// before it returns, every observer registered for that name, in the order they
// registered. An observer may stop observing (itself or others) or post again
// from inside its handler; an observer removed before its turn is not called.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // `observer` identifies the registration for removal; it is never dereferenced.
    void addObserver(const void* observer, const std::string& name, Handler handler);
    void removeObserver(const void* observer, const std::string& name);
    void removeObserver(const void* observer);
    void postNotificationName(const std::string& name, std::any object = {});

    // Drops every registration. For tests, between cases.
    void resetForTesting();

private:
    struct Registration {
        std::uint64_t id;
        const void* observer;
        std::string name;
        std::shared_ptr<Handler> handler;
    };

    bool isRegistered(std::uint64_t id) const;

    mutable std::mutex m_mutex;
    std::vector<Registration> m_registrations;
    std::uint64_t m_nextId = 1;
};

} // namespace platform
