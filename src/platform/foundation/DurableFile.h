#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and writes that survive a crash: what a writer commits is on
// the disk (fsync'd) before anyone can see it, and a replacement is either all of
// the new content or all of the old one.
class DurableFile {
public:
    static bool read(const std::filesystem::path& path, std::string& content);

    enum CreateResult { Created, AlreadyExists, Failed };
    // Writes a file that must not exist yet, and flushes it to the disk.
    static CreateResult createNew(const std::filesystem::path& path, std::string_view content);

    // Writes `content` to a temporary file beside `path`, flushes it, calls
    // `beforeCommit` (when set), renames it over `path` and flushes the folder.
    // On failure `failure` says why and `path` is unchanged.
    static bool replace(const std::filesystem::path& path, std::string_view content,
        const std::function<void()>& beforeCommit, std::string& failure);

    static std::filesystem::path temporaryPathFor(const std::filesystem::path& path);
};

} // namespace platform
