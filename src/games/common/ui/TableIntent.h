#pragma once

#include "platform/foundation/Log.h"

#include <functional>
#include <utility>

// Carries out what a table's user asked for through what the game wired at the
// table's making. A table made without its game (a bench, a gallery page) has
// nothing wired: the request is logged by name and nothing is sent.
template <class... Params, class... Args>
void performIntent(const char* name, const std::function<void(Params...)>& intent, Args&&... args)
{
    if (!intent) {
        platform::Log::format("table request \"%s\" has nothing wired to it", name);
        return;
    }
    intent(std::forward<Args>(args)...);
}
