/*
 * Fills a temporary folder with pictures and other files, runs the clean-up and checks both what
 * it reports and what is left on disk.
 */
#include "GalleryFolder.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

TEST(GalleryFolderTest, RemovesOnlyThePicturesOfPagesThatAreGone)
{
    testing_support::TemporaryDirectory folder;
    std::filesystem::create_directories(folder / "sheets");
    for (const char* name : {"BoardView-phone.png", "BoardView-tablet.png", "AssetsView-phone.png",
             "AssetsView-tablet.png", "TienLenView-menuAuto-tablet.png", "notes.txt", "sheets/sheet-01.png"})
        touch(folder / name);

    // Pages are compared by their whole name: "TienLenView" is listed but "TienLenView-menuAuto"
    // is not, so its picture goes along with the two of AssetsView, three in all.
    const auto removed = GalleryFolder::removeStalePictures(folder.path(), {"BoardView", "TienLenView"});

    EXPECT_EQ(removed.size(), 3U);
    for (const char* gone : {"AssetsView-phone.png", "AssetsView-tablet.png", "TienLenView-menuAuto-tablet.png"})
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    for (const char* kept : {"BoardView-phone.png", "BoardView-tablet.png", "notes.txt", "sheets/sheet-01.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
}

TEST(GalleryFolderTest, AFolderNotYetMadeIsLeftAlone)
{
    testing_support::TemporaryDirectory folder;
    // Must neither throw nor report a removal.
    EXPECT_TRUE(GalleryFolder::removeStalePictures(folder / "missing", {"BoardView"}).empty());
}

} // namespace
