#include "GalleryPictures.h"

#include "app/Resources.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Far from the ids the game tables' sample players use, so a page of another
// area keeps its own look.
constexpr int32_t kFirstAvatarId = 7000;

} // namespace

void GalleryPictures::arrives(int32_t id, const char* file)
{
    std::ifstream in(std::string("tests/gallery/goods/") + file, std::ios::binary);
    const std::vector<uint8_t> bytes {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Resources::getInstance().setAssetWithImage(bytes, id);
}

int32_t GalleryPictures::avatar(int n)
{
    return kFirstAvatarId + (n - 1) % kAvatarCount + 1;
}

void GalleryPictures::avatarsArrive()
{
    for (int n = 1; n <= kAvatarCount; ++n)
        arrives(avatar(n), ("avatar_" + std::to_string(n) + ".png").c_str());
}
