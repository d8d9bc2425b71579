#pragma once

#include "platform/desktop/Painter.h"
#include "platform/ui/ContentMode.h"

namespace platform {

class Button;
class Image;
class ImageView;
class Label;
class View;

// Draws a view tree as it is presented at this moment (animations applied):
// each view's background colour or tiled picture, its own content (text,
// picture), its subviews back to front, then its border; clipping, corner
// radii, opacity and transforms (3-D turns included) carried down the tree.
class ViewRenderer {
public:
    explicit ViewRenderer(Painter& painter) : m_painter(painter) {}

    void draw(View& view);
    // Something drawn is moving (an animation or a cycling picture), so the
    // next frame will differ even if nothing else changes.
    bool sawMotion() const { return m_sawMotion; }

    // Where a picture of `imageSize` goes inside `bounds` for a content mode.
    static Rect placeImage(Size imageSize, const Rect& bounds, ContentMode mode);

private:
    void drawContent(View& view, const Rect& bounds);
    void drawLabel(const Label& label);
    void drawImageView(const ImageView& view, const Rect& bounds);
    void drawButton(const Button& button, const Rect& bounds);
    // A picture stretched over `dest`, keeping its caps unstretched when it has them.
    void drawImage(const std::shared_ptr<const Image>& image, const Rect& dest, const Color& tint = Color::white());
    void drawTiled(const std::shared_ptr<const Image>& image, const Rect& bounds);

    Painter& m_painter;
    bool m_sawMotion = false;
};

} // namespace platform
