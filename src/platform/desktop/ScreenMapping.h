#pragma once

#include "platform/desktop/Projection.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

namespace platform {

// How the device's screen (in points) sits in the desktop window (in pixels):
// scaled to fit, keeping its shape, and centred with bars on the sides left over.
class ScreenMapping {
public:
    ScreenMapping(Size screen, int pixelWidth, int pixelHeight);

    double scale() const { return m_scale; }
    Point offset() const { return m_offset; }
    Size screen() const { return m_screen; }
    // Points to window pixels.
    Projection projection() const;
    // Window pixels to points (outside the screen when on a bar).
    Point toPoints(double pixelX, double pixelY) const;
    Point toPixels(Point point) const;

private:
    Size m_screen;
    double m_scale = 1;
    Point m_offset;
};

} // namespace platform
