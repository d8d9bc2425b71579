#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/EditableText.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextInputTraits.h"
#include "platform/ui/TextStyle.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Image;
class TextFieldDelegate;

// One line of editable text. A tap makes it the first responder (if its
// delegate agrees), which starts editing: editing-did-begin is sent and the
// delegate told. Each typed character or deletion is first offered to the
// delegate as a change of a UTF-16 range, then applied, and editing-changed is
// sent. The return key asks textFieldShouldReturn and, when it agrees, sends
// editing-did-end-on-exit, which also gives up the keyboard when someone
// listens for it. Giving up the keyboard ends editing: editing-did-end and
// the delegate's didEnd. Text set in code sends nothing.
class TextField : public Control, public TextInput {
public:
    enum class BorderStyle { None = 0, Line = 1, Bezel = 2, RoundedRect = 3 };
    enum class ViewMode { Never = 0, WhileEditing = 1, UnlessEditing = 2, Always = 3 };
    static constexpr double kClearButtonSize = 19;

    explicit TextField(const Rect& frame = {});
    ~TextField() override;

    std::string_view className() const override { return "TextField"; }
    std::optional<std::string> shownText() const override
    {
        return isSecureTextEntry() ? std::nullopt : std::optional<std::string>(text());
    }

    TextFieldDelegate* delegate() const { return m_delegate; }
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    std::string text() const { return m_text.text(); }
    void setText(std::string_view text);
    // The text's length in UTF-16 units, as ranges count.
    std::size_t textLength() const { return m_text.length(); }
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string placeholder);
    // What the renderer draws: the text (bullets while secure), or the
    // placeholder when there is no text.
    std::string displayText() const;
    bool showsPlaceholder() const { return m_text.empty(); }

    const Font& font() const { return m_font; }
    void setFont(const Font& font);
    const Color& textColor() const { return m_textColor; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    const std::shared_ptr<const Image>& background() const { return m_background; }
    void setBackground(std::shared_ptr<const Image> image);
    ViewMode clearButtonMode() const { return m_clearButtonMode; }
    void setClearButtonMode(ViewMode mode);
    bool showsClearButton() const;
    Rect clearButtonRect() const;
    bool clearsOnBeginEditing() const { return m_clearsOnBeginEditing; }
    void setClearsOnBeginEditing(bool clears) { m_clearsOnBeginEditing = clears; }
    // A box for a message: the text wraps onto as many lines as the box holds,
    // from its top, in place of one line across its middle.
    bool wrapsLines() const { return m_wrapsLines; }
    void setWrapsLines(bool wraps);

    TextInputTraits& traits() { return m_traits; }
    const TextInputTraits& traits() const { return m_traits; }
    bool isSecureTextEntry() const { return m_traits.secureTextEntry; }
    void setSecureTextEntry(bool secure);
    KeyboardType keyboardType() const { return m_traits.keyboardType; }
    void setKeyboardType(KeyboardType type) { m_traits.keyboardType = type; }
    ReturnKeyType returnKeyType() const { return m_traits.returnKeyType; }
    void setReturnKeyType(ReturnKeyType type) { m_traits.returnKeyType = type; }

    bool isEditing() const { return m_editing; }
    // The caret, in UTF-16 units from the start.
    std::size_t caret() const { return m_text.caret(); }
    void setCaret(std::size_t position) { m_text.setCaret(position); }

    // Keyboard input; ignored while not editing.
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    bool hasText() const override { return !m_text.empty(); }
    // The return key.
    void returnKey();
    // The clear button.
    void clear();

    // The background (picture or border), the text or placeholder, the caret
    // while editing and the clear button.
    void drawRect(GraphicsContext& context, const Rect& rect) override;

    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool canResignFirstResponder() const override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

protected:
    void endTracking(const Touch& touch) override;

private:
    // The text of a box that wraps its lines, and its caret.
    void drawWrapped(GraphicsContext& context, const Rect& rect, double padding, double width);
    void registerTextFieldProperties();
    // Offers the change to the delegate, then makes it. False when refused or
    // when the range is not in the text.
    bool change(TextRange range, const std::string& replacement);

    TextFieldDelegate* m_delegate = nullptr;
    EditableText m_text;
    std::string m_placeholder;
    Font m_font = Font::systemFont(17);
    Color m_textColor = Color::black();
    TextAlignment m_alignment = TextAlignment::Left;
    BorderStyle m_borderStyle = BorderStyle::None;
    std::shared_ptr<const Image> m_background;
    ViewMode m_clearButtonMode = ViewMode::Never;
    bool m_clearsOnBeginEditing = false;
    bool m_wrapsLines = false;
    TextInputTraits m_traits;
    bool m_editing = false;
};

} // namespace platform
