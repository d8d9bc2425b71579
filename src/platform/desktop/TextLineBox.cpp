/*
 * Widens a line's box above and below by the pixel margin, converted to points.
 */
#include "platform/desktop/TextLineBox.h"

namespace platform {

Rect TextLineBox::drawnRect(Point origin, double width, double lineHeight, double pointSize, int pixelSize)
{
    // At 16 points in 32 pixels, 8 pixels of margin become 4 points.
    const double margin = pixelSize > 0 ? marginPixels(pixelSize) * pointSize / pixelSize : 0;
    return {origin.x, origin.y - margin, width, lineHeight + 2 * margin};
}

} // namespace platform
