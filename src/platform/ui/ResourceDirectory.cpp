/*
 * Keeps one resource root for the whole process behind a mutex, and works it out on the first read
 * unless it was set before.
 */
#include "platform/ui/ResourceDirectory.h"

#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

std::mutex& guard()
{
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& configured()
{
    static std::filesystem::path root;
    return root;
}

} // namespace

std::filesystem::path ResourceDirectory::root()
{
    std::lock_guard lock(guard());
    if (configured().empty()) {
        const char* env = std::getenv("VURO_RESOURCES");
        // The choice is kept, so later changes to the variable have no effect; an empty variable
        // counts as unset.
        configured() = env && *env ? std::filesystem::path(env) : std::filesystem::path("resources");
    }
    return configured();
}

void ResourceDirectory::setRoot(std::filesystem::path root)
{
    std::lock_guard lock(guard());
    configured() = std::move(root);
}

} // namespace platform
