#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/View.h"

#include <optional>

namespace platform {

// A bar filled from the left to its progress (0..1), in a tint colour when one
// is set (the tables' turn bars go green, orange, red).
class ProgressView : public View {
public:
    enum class Style { Default = 0, Bar = 1 };

    explicit ProgressView(const Rect& frame = {}, Style style = Style::Default);

    std::string_view className() const override { return "ProgressView"; }

    Style style() const { return m_style; }
    double progress() const { return m_progress; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setProgress(double progress);
    // The renderer moves the fill over 0.25 s when animated.
    void setProgress(double progress, bool animated);
    bool isProgressAnimated() const { return m_animated; }

    const std::optional<Color>& progressTintColor() const { return m_progressTint; }
    void setProgressTintColor(std::optional<Color> color);
    const std::optional<Color>& trackTintColor() const { return m_trackTint; }
    void setTrackTintColor(std::optional<Color> color);

    // The filled part, in the view's coordinates.
    Rect filledRect() const;

    void drawRect(GraphicsContext& context, const Rect& rect) override;

private:
    Style m_style;
    double m_progress = 0;
    bool m_animated = false;
    std::optional<Color> m_progressTint;
    std::optional<Color> m_trackTint;
};

} // namespace platform
