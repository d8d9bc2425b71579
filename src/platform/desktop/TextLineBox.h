#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

namespace platform {

// A rendered line of text: the font's line box with a margin above and below.
// The font renderer draws a Vietnamese letter's stacked marks above the font's
// ascent and a tail (g, y, a dot under a letter) below its descent; squeezed
// into the bare line box, such a line came out shorter and lost its lowest row.
class TextLineBox {
public:
    // The margin above and below the line box, in pixels of a font of this size.
    static int marginPixels(int pixelSize) { return (pixelSize + 3) / 4; }
    // Where a line whose line box starts at `origin` is drawn: its box widened
    // by the margins, a font of `pointSize` rendered at `pixelSize` pixels.
    static Rect drawnRect(Point origin, double width, double lineHeight, double pointSize, int pixelSize);
};

} // namespace platform
