#pragma once

#include "platform/desktop/Vertex.h"

#include <SDL.h>

namespace platform {

// A rectangle of one colour blended over a window's pixels straight in their
// memory: the same pixels as the software renderer's blended fill (the same
// arithmetic: the colour weighted by its alpha and what lies under by the
// rest, each rounded down), four pixels at a time without a division, several
// times faster over a large area (the dim over the whole window under a
// popup). Only for the 32-bit pixels without alpha that windows have; others
// are left to SDL.
class BlendedFill {
public:
    // Blends `color` over the pixels of `rect` (cut to the surface); false,
    // having changed nothing, for a surface of another pixel format.
    static bool over(SDL_Surface* surface, const SDL_Rect& rect, Rgba color);
};

} // namespace platform
