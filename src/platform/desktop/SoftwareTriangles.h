#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// SDL's software renderer finds a textured triangle's texture coordinates with
// 32-bit products of the triangle's area and its texel coordinates. For a
// triangle large both on the screen and in its texture (a whole-window
// background drawn as triangles while it slides in) those products overflow and
// the renderer reads far outside the texture. Such triangles are cut in halves
// until each is small enough.
class SoftwareTriangles {
public:
    // The triangles of `vertices` (taken three by three, or by `indices` when
    // there are any) as a plain list, none too large for a texture of that size.
    static std::vector<SDL_Vertex> split(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
        int textureWidth, int textureHeight);
    // The same into `out` (emptied first), which keeps its room from frame to frame.
    static void split(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
        int textureHeight, std::vector<SDL_Vertex>& out);
    // Whether the software renderer can draw this triangle of such a texture.
    static bool fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth, int textureHeight);
};

} // namespace platform
