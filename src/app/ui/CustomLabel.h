#pragma once

#include "app/Resources.h"
#include "app/ui/EmoticonLine.h"
#include "platform/ui/Label.h"

#include <optional>
#include <string>
#include <vector>

// A label that shows emoticon codes as small pictures inside the text: chat
// bubbles, chat and mail lists, ranking rows and status lines. The raw text is
// kept here; the label draws it as words and pictures on one line, whatever its
// number of lines, what passes its right edge cut off.
class CustomLabel : public platform::Label {
public:
    CustomLabel();
    explicit CustomLabel(const platform::Rect& frame);
    CustomLabel(std::string text, const platform::Rect& frame);

    std::string_view className() const override { return "CustomLabel"; }
    std::optional<std::string> shownText() const override { return m_text; }

    // The raw text, codes included.
    const std::string& text() const { return m_text; }
    void setText(std::string text);

    // How many emoticon codes the text holds; lists widen a line by 8 points for each.
    int numOfEmos() const { return m_numOfEmos; }
    void setNumOfEmos(int count) { m_numOfEmos = count; }

    // The words and pictures as drawn: from x 0, words in the label's font,
    // pictures a little smaller than they are.
    std::vector<EmoticonLine::Piece> drawnPieces() const;
    // How wide the line is drawn, pictures included.
    double drawnWidth() const;
    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;

private:
    void registerCustomLabelProperties();

    std::string m_text;
    const Resources::EmotionTable* m_xDictEmotions = nullptr;
    int m_numOfEmos = 0;
};
