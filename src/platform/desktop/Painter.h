#pragma once

#include "platform/desktop/ClipRegion.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Projection.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <cstdint>
#include <vector>

namespace platform {

// Turns shapes in a view's own points into screen triangles: the current
// projection carries them to window pixels, the current clip cuts them, and the
// current opacity fades them. save() and restore() bracket a view's changes.
// Knows nothing of SDL, so what a view tree draws can be checked in tests.
class Painter {
public:
    // `base` maps the window's points to window pixels; `pixelScale` is how many
    // pixels a point covers there (for text sharpness and curve smoothness).
    Painter(DrawList& list, const Projection& base, double pixelScale);

    void save();
    void restore();

    // Points of the new space are mapped by `toCurrent` into the current space.
    void concat(const Projection& toCurrent);
    void multiplyOpacity(double factor);
    // Keeps later drawing inside `rect` of the current space, rounded by `cornerRadius`.
    void clipTo(const Rect& rect, double cornerRadius = 0);

    // Where drawing starts from: the projection, clip and opacity in force.
    struct Placement {
        Projection projection;
        ClipRegion clip = ClipRegion::unbounded();
        double opacity = 1;
    };
    Placement placement() const { return {m_state.projection, m_state.clip, m_state.opacity}; }
    // Draws from `placement` on, as if the drawing around it had led there.
    void place(const Placement& placement) { m_state = {placement.projection, placement.clip, placement.opacity}; }

    double opacity() const { return m_state.opacity; }
    double pixelScale() const { return m_pixelScale; }
    // How many window pixels a point of the current space covers, for text: a
    // text in a view scaled up (the upright falling-block table on a tablet) is
    // drawn from glyphs of the size it shows, not from small ones stretched. The
    // scale is kept to quarter steps, at most four times the window's, so that a
    // zoom under way makes few textures; a turn in perspective keeps the window's.
    double textPixelScale() const;
    // The pixel size of text of `pointSize` points at textPixelScale(), at least 1.
    int textPixelSize(double pointSize) const;
    const Projection& projection() const { return m_state.projection; }
    const ClipRegion& clip() const { return m_state.clip; }
    // Nothing drawn now would show.
    bool isInvisible() const { return m_state.opacity <= 0 || m_state.clip.isEmpty(); }

    void fillRect(const Rect& rect, const Color& color, double cornerRadius = 0);
    // A border inside the edge of `rect`, as a layer draws it.
    void strokeRect(const Rect& rect, double width, const Color& color, double cornerRadius = 0);
    void fillEllipse(const Rect& rect, const Color& color);
    // The sides of a picture that are the outer edges of what shows (the pieces
    // of a stretched or tiled picture meet their neighbours along the others).
    static constexpr int kLeftSide = 1, kTopSide = 2, kRightSide = 4, kBottomSide = 8;
    static constexpr int kAllSides = kLeftSide | kTopSide | kRightSide | kBottomSide;
    // `source` is the part of the texture to show, in 0..1 across it; `tint`
    // multiplies its colours. Turned off the screen's axes, its outer `edges`
    // are smoothed.
    void drawTexture(const TextureKey& texture, const Rect& dest, const Rect& source = {0, 0, 1, 1},
        const Color& tint = Color::white(), int edges = kAllSides);
    // A picture of `size` stretched by its middle to `dest`: `leftCap` columns
    // and `topCap` rows stay as they are on each side (none: stretched whole).
    void drawStretched(const TextureKey& texture, const Size& size, int leftCap, int topCap, const Rect& dest,
        const Color& tint = Color::white());

    // What is drawn until endPart() is the drawer `id`'s own (see DrawList::beginPart).
    void beginPart(std::uint64_t id) { m_list.beginPart(id); }
    void endPart() { m_list.endPart(); }
    // The list drawn into.
    DrawList& drawList() { return m_list; }

    // The outline of a rounded rectangle, clockwise on screen, with enough
    // corner points to look round at `pixelScale`.
    static std::vector<Point> roundedOutline(const Rect& rect, double radius, double pixelScale);

private:
    static std::vector<Point> arcOutline(const Rect& rect, double radius, int steps);

    struct State {
        Projection projection;
        ClipRegion clip = ClipRegion::unbounded();
        double opacity = 1;
    };

    // Whether the current projection turns the plane off the screen's axes (no perspective).
    bool isTurned() const;
    void drawTurnedPicture(const TextureKey& texture, const Rect& d, const Rect& source, Rgba rgba, int edges);
    Rgba faded(const Color& color) const;
    bool project(const std::vector<Point>& local, std::vector<Vertex>& out, Rgba color) const;
    void addPolygon(const TextureKey& texture, std::vector<Vertex> polygon);
    void addBand(const std::vector<Vertex>& from, const std::vector<Vertex>& to);
    void fillSmooth(const std::vector<Vertex>& outline, Rgba color);

    DrawList& m_list;
    double m_pixelScale;
    State m_state;
    std::vector<State> m_saved;
};

} // namespace platform
