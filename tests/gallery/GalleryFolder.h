#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder the gallery writes its pictures to: one "<page>-phone.png" and one
// "<page>-tablet.png" per page. A page that leaves the gallery takes its
// pictures with it, so that nobody judges a screen from a picture of code that
// is gone; everything else in the folder (the contact sheets) stays.
class GalleryFolder {
public:
    static std::string pictureName(const std::string& page, bool tablet);

    // Removes the pictures of pages not in `pages` and returns what it removed.
    static std::vector<std::filesystem::path> removeStalePictures(
        const std::filesystem::path& folder, const std::vector<std::string>& pages);
};
