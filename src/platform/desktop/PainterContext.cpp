/*
 * Turns a view's drawing calls into calls on the shared painter, which applies the projection,
 * clip and opacity in force, so coordinates pass through in the view's own space.
 */
#include "platform/desktop/PainterContext.h"

#include "platform/desktop/Painter.h"
#include "platform/desktop/TextLineBox.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace platform {

void PainterContext::fillRect(const Rect& rect, const Color& color) { m_painter.fillRect(rect, color); }

// With a width of 2, a rectangle from 0 to 10 grows to run from -1 to 11, and the inside border
// then covers -1 to 1.
void PainterContext::strokeRect(const Rect& rect, double lineWidth, const Color& color)
{
    // The line is centred on the rectangle's edge, as a path stroke is.
    m_painter.strokeRect(rect.insetBy(-lineWidth / 2, -lineWidth / 2), lineWidth, color);
}

void PainterContext::strokeLine(Point from, Point to, double lineWidth, const Color& color)
{
    // A zero length must leave here, as the direction below divides by it.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length <= 0 || lineWidth <= 0)
        return;
    // A thin rectangle along the line: its length on x, then turned into place.
    const double c = (to.x - from.x) / length, s = (to.y - from.y) / length;
    // The turn must not outlast this line. From (10, 20) to (10, 50), c is 0 and s is 1, so local
    // (30, 0) lands on (10, 50).
    m_painter.save();
    m_painter.concat(Projection::fromTransform3D(Transform3D::fromAffine({c, s, -s, c, from.x, from.y})));
    m_painter.fillRect({0, -lineWidth / 2, length, lineWidth}, color);
    m_painter.restore();
}

void PainterContext::drawText(std::string_view text, Point origin, const Font& font, const Color& color)
{
    if (text.empty())
        return;
    // One pixel size serves both the texture's key and its rectangle, so the two agree.
    const int pixelSize = m_painter.textPixelSize(font.pointSize());
    m_painter.drawTexture(TextKey{std::string(text), font.isBold(), pixelSize},
        TextLineBox::drawnRect(origin, font.widthOf(text), font.lineHeight(), font.pointSize(), pixelSize), {0, 0, 1, 1},
        color);
}

void PainterContext::drawImage(const Image& image, const Rect& rect)
{
    m_painter.drawStretched(pictureKey(image), image.size(), image.leftCapWidth(), image.topCapHeight(), rect);
}

} // namespace platform
