#pragma once

#include "platform/ui/GraphicsContext.h"

namespace platform {

class Painter;

// A view's own drawing (View::drawRect) onto the screen, in the view's bounds
// coordinates, through the painter that draws the rest of the tree.
//
// clearRect draws nothing: the screen is painted in one pass, so there is no
// separate picture of the view to make transparent. Views clear only to paint
// over the cleared area at once, which shows the same.
class PainterContext final : public GraphicsContext {
public:
    explicit PainterContext(Painter& painter) : m_painter(painter) {}

    void fillRect(const Rect& rect, const Color& color) override;
    void clearRect(const Rect&) override {}
    void strokeRect(const Rect& rect, double lineWidth, const Color& color) override;
    void strokeLine(Point from, Point to, double lineWidth, const Color& color) override;
    void drawText(std::string_view text, Point origin, const Font& font, const Color& color) override;
    void drawImage(const Image& image, const Rect& rect) override;

private:
    Painter& m_painter;
};

} // namespace platform
