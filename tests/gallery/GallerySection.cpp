/*
 * Gathers the gallery's pages from GallerySection objects and hands them out as flat lists, all of
 * them or those of one page file. Each list is built on its first request and then kept, so a
 * section added later would not appear in it.
 */
#include "GalleryPage.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>

namespace {

struct Section {
    std::string file; // the page file's name alone
    std::vector<GalleryPage> pages;
};

// The map is made on first use, so sections in other source files can register during static
// initialisation in whatever order those files come. Entries with equal order stay as added.
std::multimap<int, Section>& sections()
{
    static std::multimap<int, Section> all;
    return all;
}

} // namespace

GallerySection::GallerySection(int order, std::vector<GalleryPage> pages, const char* file)
{
    // The stem drops folder and extension: "pages/TienLenPages.cpp" is kept as "TienLenPages".
    sections().emplace(order, Section { std::filesystem::path(file).stem().string(), std::move(pages) });
}

const std::vector<GalleryPage>& galleryPages()
{
    // GoogleTest asks for the pages after static initialisation, when every
    // section has been added.
    static const std::vector<GalleryPage> pages = [] {
        std::vector<GalleryPage> all;
        for (const auto& [order, section] : sections())
            all.insert(all.end(), section.pages.begin(), section.pages.end());
        return all;
    }();
    return pages;
}

const std::vector<GalleryPage>& galleryPagesToDraw()
{
    static const std::vector<GalleryPage> pages = [] {
        const char* chosen = std::getenv("VURO_GALLERY_PAGES");
        if (!chosen || !*chosen)
            return galleryPages();
        std::vector<GalleryPage> drawn;
        for (const auto& [order, section] : sections())
            if (section.file == chosen)
                drawn.insert(drawn.end(), section.pages.begin(), section.pages.end());
        if (drawn.empty()) {
            // A misspelt name would otherwise pass, drawing nothing.
            std::cerr << "gallery: VURO_GALLERY_PAGES names " << chosen << ", which is no page file with pages\n";
            std::exit(1);
        }
        return drawn;
    }();
    return pages;
}
