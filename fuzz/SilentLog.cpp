#include "platform/foundation/Log.h"

#include <string_view>

// Linked into every target. Log lines are the normal answer to bad input; writing
// millions of them to the terminal would only slow the search down.
namespace {

[[maybe_unused]] const bool silenced = (platform::Log::setSink([](std::string_view) {}), true);

} // namespace
