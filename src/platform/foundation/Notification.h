#pragma once

#include <any>
#include <string>

namespace platform {

// What NotificationCenter hands to its observers: a name and the object the
// poster attached (a list of avatars, a receipt text, a transaction, ...).
struct Notification {
    std::string name;
    std::any object;

    // The object when it is a T; null otherwise.
    template <class T>
    const T* objectAs() const
    {
        return std::any_cast<T>(&object);
    }
};

} // namespace platform
