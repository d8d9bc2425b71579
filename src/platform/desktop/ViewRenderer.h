#pragma once

#include "platform/desktop/Painter.h"
#include "platform/desktop/ViewDrawCache.h"
#include "platform/ui/ContentMode.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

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
    // `now` is the main loop's clock, which animations run on. With a `cache`,
    // views that drew the same in an earlier frame are taken from it, and what
    // views draw now is kept in it.
    ViewRenderer(Painter& painter, double now, ViewDrawCache* cache = nullptr) : m_painter(painter), m_now(now), m_cache(cache) {}

    void draw(View& view);
    // When something drawn will next look different with nothing else
    // changing: now for an animation or a cycling picture (every frame), the
    // next notch of a turning spinner; nothing when all is still.
    std::optional<double> motionDue() const { return m_motionDue; }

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

    void moving(double due)
    {
        m_motionDue = m_motionDue ? std::min(*m_motionDue, due) : due;
        ++m_changing;
    }
    void drawView(View& view);

    Painter& m_painter;
    double m_now;
    std::optional<double> m_motionDue;
    ViewDrawCache* m_cache;
    // What the view being drawn records, to be kept in the cache.
    ViewDrawCache::Recording* m_recording = nullptr;
    // Counts what was drawn that will look different with time alone: what
    // draws such a thing is not kept.
    std::uint64_t m_changing = 0;
};

} // namespace platform
