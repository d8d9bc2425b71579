#pragma once

#include "platform/desktop/Vertex.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// A picture turned off the screen's axes, drawn without the screen's help.
// The screen samples a turned picture at the one texel nearest each pixel:
// a picture much larger than it shows loses thin lines along its edges (a
// card's rim) and its edges step. Here it is read from a copy scaled to its
// size on screen as an upright picture is (which keeps the rim), each pixel
// at 4 x 4 points, each point between the four texels around it, so the rim
// stays whole and a slanted edge covers each pixel by as much as it does.
// Each point takes the tint of the last triangle over it, as drawing the
// triangles would.
class TurnedPicture {
public:
    // Where the triangles show the texture: the texels (of a texture of
    // `textureWidth` x `textureHeight`) they reach, and the size of the copy
    // of those to read: their size on screen, or their own when they grow.
    struct Reach {
        int x = 0, y = 0, width = 0, height = 0;
        int copyWidth = 0, copyHeight = 0;
    };
    // The texture's part `reach` as a copy of its size there, pixels as ARGB8888.
    struct Copy {
        const std::uint32_t* pixels = nullptr;
        Reach reach;
        int textureWidth = 0, textureHeight = 0;
    };

    // Whether the triangles (by `indices`) show a texture turned off the
    // screen's axes, by one turn for all of them (not in perspective, not
    // mirrored), and what they reach of it.
    static std::optional<Reach> reachOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
        int textureHeight);
    // A turned picture that is all of `reach`, a rectangle turned about its
    // centre (not stretched aslant) in one tint: where it stands and how.
    struct Turn {
        double centreX = 0, centreY = 0;
        double width = 0, height = 0;
        double degrees = 0; // clockwise on screen
        Rgba tint;
    };
    static std::optional<Turn> turnOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Reach& reach,
        int textureWidth, int textureHeight);
    // Draws the triangles into `out`, `width` x `height` ARGB8888 pixels (not
    // premultiplied, clear where nothing is drawn) whose top left is window
    // pixel (`x0`, `y0`).
    static void draw(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Copy& copy, int x0, int y0,
        int width, int height, std::vector<std::uint32_t>& out);
};

} // namespace platform
