#pragma once

#include "platform/ui/EditableText.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInputTraits.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/WrappedText.h"

#include <string>
#include <vector>

namespace platform {

class TextViewDelegate;

// Text over several lines that scrolls when it is taller than the view. An
// editable one takes the keyboard on a tap (the return key types a new line);
// one that is not editable only shows and scrolls its text.
class TextView : public ScrollView, public TextInput {
public:
    enum DataDetectorTypes : unsigned { DetectNone = 0, DetectPhoneNumbers = 1, DetectLinks = 2, DetectAll = ~0u };

    explicit TextView(const Rect& frame = {});
    ~TextView() override;

    std::string_view className() const override { return "TextView"; }

    TextViewDelegate* textDelegate() const { return m_delegate; }
    void setTextDelegate(TextViewDelegate* delegate) { m_delegate = delegate; }

    std::string text() const { return m_text.text(); }
    void setText(std::string_view text);
    std::size_t textLength() const { return m_text.length(); }
    const Font& font() const { return m_font; }
    void setFont(const Font& font);
    const Color& textColor() const { return m_textColor; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment);
    bool isEditable() const { return m_editable; }
    // A text view that stops being editable while edited gives up the keyboard.
    void setEditable(bool editable);
    unsigned dataDetectorTypes() const { return m_detectors; }
    void setDataDetectorTypes(unsigned types);
    TextInputTraits& traits() { return m_traits; }

    bool isEditing() const { return m_editing; }

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    bool hasText() const override { return !m_text.empty(); }

    bool canBecomeFirstResponder() const override { return m_editable; }
    bool becomeFirstResponder() override;
    bool canResignFirstResponder() const override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

    void layoutSubviews() override;
    // The lines of text that cross the visible part, and the caret while editing.
    void drawRect(GraphicsContext& context, const Rect& rect) override;

    // Inner space between the view's edges and its text.
    static constexpr double kTextInset = 8;

protected:
    void tapEnded(const Touch& touch, const Event& event) override;

private:
    void textDidChange();
    // The text's lines at the view's width, wrapped again only after a change.
    const std::vector<TextLayout::Line>& lines();
    void change(TextRange range, const std::string& replacement);

    TextViewDelegate* m_delegate = nullptr;
    EditableText m_text;
    Font m_font = Font::systemFont(17);
    Color m_textColor = Color::black();
    TextAlignment m_alignment = TextAlignment::Left;
    bool m_editable = true;
    unsigned m_detectors = DetectNone;
    TextInputTraits m_traits;
    bool m_editing = false;
    WrappedText m_wrapped;
    bool m_wrapDue = true;
    double m_wrappedWidth = -1;
};

} // namespace platform
