/*
 * Draws a progress bar as a track with a filled part over it. The setters store a value and
 * request a redraw when it differs, and drawRect() works out the filled part from m_progress.
 */
#include "platform/ui/ProgressView.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(ProgressView)

ProgressView::ProgressView(const Rect& frame, Style style) : View(frame), m_style(style)
{
    setUserInteractionEnabled(false);
    registerProperty<ProgressView>("progress", [](ProgressView& v, const nlohmann::json& j) { v.setProgress(LayoutValue::number(j)); });
    registerProperty<ProgressView>("progressTintColor", [](ProgressView& v, const nlohmann::json& j) { v.setProgressTintColor(LayoutValue::color(j)); });
    registerProperty<ProgressView>("trackTintColor", [](ProgressView& v, const nlohmann::json& j) { v.setTrackTintColor(LayoutValue::color(j)); });
}

void ProgressView::setProgress(double progress) { setProgress(progress, false); }

void ProgressView::setProgress(double progress, bool animated)
{
    // NaN is handled separately because std::clamp would let it through. Otherwise 1.7 becomes 1
    // and -0.2 becomes 0.
    progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    // Stored before the early return, so it reflects the latest call even when the progress is
    // unchanged.
    m_animated = animated;
    if (progress == m_progress)
        return;
    m_progress = progress;
    setNeedsDisplay();
}

void ProgressView::setProgressTintColor(std::optional<Color> color)
{
    // An empty optional brings back the default colour used in drawRect().
    if (color == m_progressTint)
        return;
    m_progressTint = color;
    setNeedsDisplay();
}

void ProgressView::setTrackTintColor(std::optional<Color> color)
{
    if (color == m_trackTint)
        return;
    m_trackTint = color;
    setNeedsDisplay();
}

Rect ProgressView::filledRect() const
{
    Rect b = bounds();
    // At progress 0.25, a bar 200 wide is filled for 50 from its left edge.
    return {b.minX(), b.minY(), b.width() * m_progress, b.height()};
}

void ProgressView::drawRect(GraphicsContext& context, const Rect& rect)
{
    // The track goes first, since the fill is painted over it.
    context.fillRect(rect, m_trackTint.value_or(Color::white(0.85)));
    if (m_progress > 0)
        context.fillRect(filledRect(), m_progressTint.value_or(Color::rgb(0, 122, 255)));
}

} // namespace platform
