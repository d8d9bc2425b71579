/*
 * Picks the resource root by trying candidates in order, and keeps with the path the words that
 * say which rule won. The choice is made afresh at each call, so a later setRoot() or a newly
 * created folder takes effect at the next one. The folder set by the program is the only state
 * kept, and guard() protects it.
 */
#include "platform/foundation/ResourceDirectory.h"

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

std::filesystem::path executableFolder()
{
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Empty when the link cannot be read; choose() then skips the folders near the program.
    return error ? std::filesystem::path() : self.parent_path();
}

struct Choice {
    std::filesystem::path root;
    const char* rule;
};

Choice choose()
{
    {
        std::lock_guard lock(guard());
        if (!configured().empty())
            return {configured(), "set by the program"};
    }
    // An empty variable counts as unset. The folder is not checked, so a wrong name is returned as
    // given.
    if (const char* fromEnvironment = std::getenv("VURO_RESOURCES"); fromEnvironment && *fromEnvironment)
        return {fromEnvironment, "from VURO_RESOURCES"};
    const auto folder = executableFolder();
    // For a program in /opt/vuro/bin: /opt/vuro/bin/resources, then /opt/vuro/resources.
    for (const auto& candidate : { folder / "resources", folder.parent_path() / "resources" }) {
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_directory(candidate, error))
            return {candidate, "found beside the program; VURO_RESOURCES names another"};
    }
    // Where `cmake --install` puts them: <prefix>/bin/vuro-online reads <prefix>/share/vuro-online.
    const auto installed = folder.parent_path() / "share" / "vuro-online";
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_directory(installed, error))
        return {installed, "installed with the program; VURO_RESOURCES names another"};
    return {VURO_SOURCE_RESOURCES, "the source tree's; VURO_RESOURCES names another"};
}

} // namespace

std::filesystem::path ResourceDirectory::root()
{
    return choose().root;
}

std::string ResourceDirectory::describe()
{
    const Choice choice = choose();
    return choice.root.string() + " (" + choice.rule + ")";
}

void ResourceDirectory::setRoot(std::filesystem::path root)
{
    std::lock_guard lock(guard());
    // Setting an empty path brings the other rules back.
    configured() = std::move(root);
}

} // namespace platform
