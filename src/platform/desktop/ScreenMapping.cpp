/*
 * Fits the screen into the window with one scale and one offset, which both directions of
 * conversion share.
 */
#include "platform/desktop/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenMapping::ScreenMapping(Size screen, int pixelWidth, int pixelHeight) : m_screen(screen)
{
    // Without a usable size the scale stays 1, so toPoints() has no zero to divide by.
    if (screen.width <= 0 || screen.height <= 0 || pixelWidth <= 0 || pixelHeight <= 0)
        return;
    // The tighter side decides: 320 x 480 points in 1000 x 960 pixels gives scale 2 and an offset
    // of 180 across, 0 down.
    m_scale = std::min(pixelWidth / screen.width, pixelHeight / screen.height);
    // Whole-pixel bars keep one-point lines crisp at scale 1.
    m_offset = {std::floor((pixelWidth - screen.width * m_scale) / 2), std::floor((pixelHeight - screen.height * m_scale) / 2)};
}

Projection ScreenMapping::projection() const
{
    // Scaling comes first because the offset is already in pixels.
    return Projection::scale(m_scale, m_scale).then(Projection::translation(m_offset.x, m_offset.y));
}

Point ScreenMapping::toPoints(double pixelX, double pixelY) const
{
    return {(pixelX - m_offset.x) / m_scale, (pixelY - m_offset.y) / m_scale};
}

Point ScreenMapping::toPixels(Point point) const
{
    return {point.x * m_scale + m_offset.x, point.y * m_scale + m_offset.y};
}

} // namespace platform
