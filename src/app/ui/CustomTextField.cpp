#include "app/ui/CustomTextField.h"

#include "app/ui/CustomTextFieldParent.h"
#include "platform/ui/Image.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/InterfaceLoader.h"

using platform::Rect;

CustomTextField::CustomTextField() : CustomTextField(Rect{}) {}

CustomTextField::CustomTextField(const Rect& frame)
    : View(frame), m_xDictEmotions(&Resources::getInstance().xDictEmotion())
{
    setBackgroundColor(platform::Color::clear());
    setClipsToBounds(true);
    // The box keeps its rounded rim at any size: only its middle stretches.
    if (auto box = platform::Image::named("textbox400.png"))
        m_background = box->stretchable(kBoxCapWidth, kBoxCapHeight);
}

void CustomTextField::setText(std::string text)
{
    m_text = std::move(text);
    setNeedsDisplay();
}

void CustomTextField::insertText(std::string_view text)
{
    if (text == "\n") {
        resignFirstResponder();
        if (m_parentViewController)
            m_parentViewController->endEditing(true);
        return;
    }
    m_text.append(text);
    setNeedsDisplay();
}

void CustomTextField::deleteBackward()
{
    if (m_text.empty())
        return;
    // The last character, not its last byte: a Vietnamese letter is several bytes.
    std::size_t cut = m_text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_text[cut]) & 0xC0) == 0x80)
        --cut;
    m_text.erase(cut);
    setNeedsDisplay();
}

bool CustomTextField::resignFirstResponder()
{
    m_isBecomeFirstResponder = false;
    return View::resignFirstResponder();
}

void CustomTextField::touchesBegan(const platform::Touches&, const platform::Event&)
{
    if (m_isBecomeFirstResponder)
        return;
    m_isBecomeFirstResponder = true;
    becomeFirstResponder();
    if (m_parentViewController)
        m_parentViewController->beginEdit(*this);
}

std::vector<EmoticonLine::Piece> CustomTextField::drawnPieces() const
{
    // Unlike the label's, the field's pictures keep their size and stand apart.
    const EmoticonLine::Style style{10, platform::Font::systemFont(16), platform::Font::boldSystemFont(16), 0, 3};
    return EmoticonLine::layOut(m_text, m_xDictEmotions, bounds().size.height, style);
}

void CustomTextField::drawRect(platform::GraphicsContext& context, const Rect& rect)
{
    context.clearRect(rect);
    // The text box lies behind everything the field shows.
    if (m_background)
        context.drawImage(*m_background, {{0, 0}, bounds().size});
    EmoticonLine::draw(context, drawnPieces(), platform::Font::boldSystemFont(16), platform::Color::black());
}

VURO_REGISTER_VIEW_CLASS(CustomTextField)
