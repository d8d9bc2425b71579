/*
 * Holds a map from class name to maker that add fills during static initialisation; make looks the
 * name up and runs its maker on each call.
 */
#include "app/ScreenRegistry.h"

#include "platform/foundation/Log.h"

#include <map>

namespace {

std::map<std::string, ScreenRegistry::Maker, std::less<>>& makers()
{
    // A local static, because add runs before main from other source files, when a namespace-level
    // map might not be constructed yet.
    static std::map<std::string, ScreenRegistry::Maker, std::less<>> all;
    return all;
}

} // namespace

bool ScreenRegistry::add(std::string className, Maker maker)
{
    // The name is copied rather than moved because the log line still needs it after a refusal.
    if (!makers().try_emplace(className, std::move(maker)).second) {
        platform::Log::format("Two screens registered as %s", className.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> ScreenRegistry::classNames()
{
    std::vector<std::string> names;
    for (const auto& [name, maker] : makers())
        names.push_back(name);
    return names;
}

bool ScreenRegistry::isBuilt(std::string_view className)
{
    if (makers().contains(className))
        return true;
    platform::Log::format("No %.*s screen is built", static_cast<int>(className.size()), className.data());
    return false;
}

std::shared_ptr<platform::ViewController> ScreenRegistry::make(std::string_view className)
{
    if (!isBuilt(className))
        return nullptr;
    return makers().find(className)->second();
}
