/*
 * Names the pictures of a page and deletes those whose page is no longer listed. Both functions
 * use the same two suffixes, so a picture is recognised later by the very ending it was written
 * with.
 */
#include "GalleryFolder.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <system_error>

namespace {

constexpr std::array<std::string_view, 2> kSuffixes = {"-phone.png", "-tablet.png"};

} // namespace

std::string GalleryFolder::pictureName(const std::string& page, bool tablet)
{
    return page + std::string(tablet ? kSuffixes[1] : kSuffixes[0]);
}

std::vector<std::filesystem::path> GalleryFolder::removeStalePictures(
    const std::filesystem::path& folder, const std::vector<std::string>& pages)
{
    std::set<std::string> current;
    for (const auto& page : pages) {
        current.insert(pictureName(page, false));
        current.insert(pictureName(page, true));
    }
    std::vector<std::filesystem::path> removed;
    // With an error code, a folder that cannot be opened yields an empty walk instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().string();
        const bool picture = std::any_of(kSuffixes.begin(), kSuffixes.end(), [&](std::string_view suffix) {
            return name.size() > suffix.size() && name.ends_with(suffix);
        });
        if (picture && !current.contains(name))
            removed.push_back(entry.path());
    }
    // Deleting waits until the walk is over, so the folder does not change under its iterator.
    for (const auto& path : removed)
        std::filesystem::remove(path, error);
    return removed;
}
