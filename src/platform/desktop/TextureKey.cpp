/*
 * Keys a picture by its file's path, name and size when it has a path, otherwise by a shared image
 * object, which compares by address.
 */
#include "platform/desktop/TextureKey.h"

#include "platform/ui/Image.h"

namespace platform {

TextureKey pictureKey(const std::shared_ptr<const Image>& image)
{
    if (!image)
        return {};
    if (!image->path().empty())
        return PictureFile{image->path(), image->name(), image->size()};
    return image;
}

TextureKey pictureKey(const Image& image)
{
    if (!image.path().empty())
        return PictureFile{image.path(), image.name(), image.size()};
    return std::make_shared<const Image>(image);
}

} // namespace platform
