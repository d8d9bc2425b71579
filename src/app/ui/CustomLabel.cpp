#include "app/ui/CustomLabel.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/LayoutValue.h"

#include <algorithm>

using platform::Rect;

CustomLabel::CustomLabel() : CustomLabel(Rect{}) {}

CustomLabel::CustomLabel(const Rect& frame) : Label(frame), m_xDictEmotions(&Resources::getInstance().xDictEmotion())
{
    setBackgroundColor(platform::Color::clear());
    setClipsToBounds(true);
    registerCustomLabelProperties();
}

CustomLabel::CustomLabel(std::string text, const Rect& frame) : CustomLabel(frame)
{
    setText(std::move(text));
}

void CustomLabel::registerCustomLabelProperties()
{
    registerProperty<CustomLabel>("text",
        [](CustomLabel& label, const nlohmann::json& value) { label.setText(platform::LayoutValue::text(value)); });
}

void CustomLabel::setText(std::string text)
{
    m_text = std::move(text);
    m_numOfEmos = m_xDictEmotions ? EmoticonText::count(m_text, *m_xDictEmotions) : 0;
    setNeedsDisplay();
}

namespace {

// The pictures of a label are drawn smaller than they are and close up behind.
constexpr double kPictureShrink = 6;
constexpr double kPictureAdvance = -3;
// The line the pen is centred on is as tall as an "a" of this system font, whatever the label's font.
constexpr double kLineFontSize = 14;

} // namespace

std::vector<EmoticonLine::Piece> CustomLabel::drawnPieces() const
{
    const EmoticonLine::Style style{
        0, platform::Font::systemFont(kLineFontSize), font(), kPictureShrink, kPictureAdvance};
    return EmoticonLine::layOut(m_text, m_xDictEmotions, bounds().size.height, style);
}

double CustomLabel::drawnWidth() const
{
    double width = 0;
    for (const auto& piece : drawnPieces())
        width = std::max(width, piece.frame.maxX());
    return width;
}

void CustomLabel::drawRect(platform::GraphicsContext& context, const Rect& rect)
{
    context.clearRect(rect);
    EmoticonLine::draw(context, drawnPieces(), font(), platform::Color::black());
}

VURO_REGISTER_VIEW_CLASS(CustomLabel)
