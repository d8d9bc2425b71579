#include "GalleryPage.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::multimap<int, std::vector<GalleryPage>>& sections()
{
    static std::multimap<int, std::vector<GalleryPage>> all;
    return all;
}

} // namespace

GallerySection::GallerySection(int order, std::vector<GalleryPage> pages)
{
    sections().emplace(order, std::move(pages));
}

const std::vector<GalleryPage>& galleryPages()
{
    // GoogleTest asks for the pages after static initialisation, when every
    // section has been added.
    static const std::vector<GalleryPage> pages = [] {
        std::vector<GalleryPage> all;
        for (const auto& [order, section] : sections())
            all.insert(all.end(), section.begin(), section.end());
        return all;
    }();
    return pages;
}
