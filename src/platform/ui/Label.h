#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Read-only text: one line by default, or wrapped over a number of lines (0: as
// many as fit). Takes no touches unless told to.
class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    std::string_view className() const override { return "Label"; }
    std::optional<std::string> shownText() const override { return m_text; }

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const Font& font() const { return m_font; }
    void setFont(const Font& font);
    const Color& textColor() const { return m_textColor; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment);
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);
    // No shadow while the colour is clear.
    const Color& shadowColor() const { return m_shadowColor; }
    void setShadowColor(const Color& color);
    Point shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(Point offset);

    Size sizeThatFits(Size size) const override;
    // The text's size on one line in the label's font (Font::sizeOf), measured
    // once and kept while the text and the font stay as they are.
    Size textSize() const;

    // What the renderer draws: each line with its top-left corner in the label's
    // bounds, aligned, and the block centred vertically as the platform does.
    struct DrawnLine {
        std::string text;
        Point origin;
        double width = 0;
    };
    std::vector<DrawnLine> drawnLines() const;

private:
    void registerLabelProperties();

    std::string m_text;
    Font m_font = Font::systemFont(17);
    Color m_textColor = Color::black();
    TextAlignment m_alignment = TextAlignment::Left;
    int m_numberOfLines = 1;
    LineBreakMode m_lineBreakMode = LineBreakMode::TruncateTail;
    Color m_shadowColor = Color::clear();
    Point m_shadowOffset{0, -1};
    mutable std::optional<Size> m_textSize;
};

} // namespace platform
