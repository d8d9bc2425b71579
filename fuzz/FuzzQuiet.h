#pragma once

#include "platform/foundation/Log.h"

#include <string_view>

namespace fuzzing {

// Log lines are the normal answer to bad input; writing millions of them to the
// terminal would only slow the search down. A target calls this once.
inline void silenceLog()
{
    platform::Log::setSink([](std::string_view) {});
}

} // namespace fuzzing
