#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <string_view>

namespace platform {

// Where a view with its own drawing (View::drawRect) draws, in the view's
// bounds coordinates. The desktop renderer provides one that paints the
// screen; tests record the calls.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual void fillRect(const Rect& rect, const Color& color) = 0;
    // Makes the area transparent again.
    virtual void clearRect(const Rect& rect) = 0;
    virtual void strokeRect(const Rect& rect, double lineWidth, const Color& color) = 0;
    virtual void strokeLine(Point from, Point to, double lineWidth, const Color& color) = 0;
    // One line of text with its top-left corner at `origin`.
    virtual void drawText(std::string_view text, Point origin, const Font& font, const Color& color) = 0;
    virtual void drawImage(const Image& image, const Rect& rect) = 0;
};

} // namespace platform
