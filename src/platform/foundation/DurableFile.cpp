/*
 * Works on plain POSIX descriptors, since a commit needs fsync on the file and on its folder. Both
 * writers write every byte, fsync and close the file, then flush the folder so that the new name
 * lasts too. createNew works under the final name and removes it when writing fails; replace works
 * beside the target and renames. errno carries the reason for a failure, so it is saved or read
 * before clean-up calls can change it.
 */
#include "platform/foundation/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Settings can hold user names and the picture cache: the owner alone reads them.
constexpr mode_t fileMode = 0600;

bool writeAll(int fd, std::string_view content)
{
    const char* at = content.data();
    std::size_t left = content.size();
    // A write may take only part of what it is given: when 4 of 10 bytes go out, `at` moves on by
    // 4 and 6 are left. Empty content skips the loop and succeeds.
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeAndSync(int fd, std::string_view content)
{
    const bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // close can change errno, and replace turns it into the failure text.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok;
}

void syncFolder(const fs::path& folder)
{
    // The parent path of a bare file name is empty; its folder is the current one.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool DurableFile::read(const fs::path& path, std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Cleared only after the open, so a file that cannot be opened leaves the caller's string
    // alone, while a later read error leaves the part read so far.
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

DurableFile::CreateResult DurableFile::createNew(const fs::path& path, std::string_view content)
{
    // O_EXCL makes the check and the creation one step, so two creators of the same path cannot
    // both succeed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, fileMode);
    if (fd < 0)
        return errno == EEXIST ? AlreadyExists : Failed;
    // A partly written file must give up the name, or the next attempt would get AlreadyExists.
    if (!writeAndSync(fd, content)) {
        const int savedErrno = errno;
        ::unlink(path.c_str());
        errno = savedErrno;
        return Failed;
    }
    syncFolder(path.parent_path());
    return Created;
}

bool DurableFile::replace(const fs::path& path, std::string_view content, const std::function<void()>& beforeCommit,
    std::string& failure)
{
    const fs::path temporary = temporaryPathFor(path);
    // O_TRUNC lets a temporary file left by a crash be reused.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, fileMode);
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    if (!writeAndSync(fd, content)) {
        failure = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (beforeCommit)
        beforeCommit();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

fs::path DurableFile::temporaryPathFor(const fs::path& path)
{
    // The suffix is added, not swapped: "a.json" gives "a.json.tmp" in the same folder, which
    // keeps the rename within one folder.
    return fs::path(path).concat(".tmp");
}

} // namespace platform
