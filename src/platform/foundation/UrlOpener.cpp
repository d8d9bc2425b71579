#include "platform/foundation/UrlOpener.h"

#include "platform/foundation/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// An absolute path to `program`, looked up in PATH unless it names a path already.
std::string findProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace

UrlOpener& UrlOpener::shared()
{
    static UrlOpener opener;
    return opener;
}

bool UrlOpener::canOpenURL(const std::string& url) const
{
    std::size_t rest = 0;
    if (startsWithNoCase(url, "http://"))
        rest = 7;
    else if (startsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    if (url.size() == rest || url[rest] == '/')
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool UrlOpener::openURL(const std::string& url)
{
    if (!canOpenURL(url))
        return false;
    if (m_launcher({"xdg-open", url}))
        return true;
    Log::format("Could not start the browser for %s", url.c_str());
    return false;
}

bool UrlOpener::launchDetached(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    // Everything the new process needs is prepared before fork: after it, only
    // calls that are safe in a child of a threaded program are made.
    const std::string program = findProgram(arguments[0]);
    if (program.empty())
        return false;
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    const pid_t child = ::fork();
    if (child < 0) {
        if (devNull >= 0)
            ::close(devNull);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the program; the child ends at once, so the program
        // is adopted by init and never left as a zombie of ours.
        if (::fork() == 0) {
            ::setsid();
            if (devNull >= 0) {
                ::dup2(devNull, 0);
                ::dup2(devNull, 1);
                ::dup2(devNull, 2);
            }
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (devNull >= 0)
        ::close(devNull);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform
