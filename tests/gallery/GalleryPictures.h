#pragma once

#include <cstdint>

// Pictures the server sends (goods and players' avatars), as the gallery's
// sample players and goods have them: test data from tests/gallery/goods/.
class GalleryPictures {
public:
    // The picture in `file` arrives from the server as picture `id`.
    static void arrives(int32_t id, const char* file);

    // The picture id of sample avatar `n` (1 to kAvatarCount), and every sample
    // avatar's picture arriving, as when their players have been seen before.
    static constexpr int kAvatarCount = 8;
    static int32_t avatar(int n);
    static void avatarsArrive();
};
