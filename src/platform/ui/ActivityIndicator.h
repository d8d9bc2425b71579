#pragma once

#include "platform/ui/View.h"

namespace platform {

// The spinning wheel shown while something loads. The renderer turns it while
// it animates; stopped, it hides itself unless told otherwise.
class ActivityIndicator : public View {
public:
    enum class Style { WhiteLarge = 0, White = 1, Gray = 2 };

    explicit ActivityIndicator(Style style = Style::White);
    ActivityIndicator(const Rect& frame, Style style);

    std::string_view className() const override { return "ActivityIndicator"; }

    Style style() const { return m_style; }
    void setStyle(Style style);
    // 37 points square for the large style, 20 for the others.
    Size sizeThatFits(Size) const override;

    void drawRect(GraphicsContext& context, const Rect& rect) override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

private:
    void registerActivityIndicatorProperties();

    Style m_style;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
};

} // namespace platform
