#pragma once

#include "app/Resources.h"
#include "app/ui/EmoticonLine.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CustomTextFieldParent;

namespace platform {
class Image;
}

// A one-line entry field that shows what is typed with emoticon codes drawn as
// pictures, over the picture "textbox400.png". Layout files use it; it takes
// the keyboard when touched and gives it up at the return key.
class CustomTextField : public platform::View, public platform::TextInput {
public:
    CustomTextField();
    explicit CustomTextField(const platform::Rect& frame);

    std::string_view className() const override { return "CustomTextField"; }

    std::string text() const { return m_text; }
    void setText(std::string text);

    // Keyboard input.
    bool hasText() const override { return !m_text.empty(); }
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    bool canBecomeFirstResponder() const override { return true; }
    bool resignFirstResponder() override;
    void touchesBegan(const platform::Touches& touches, const platform::Event& event) override;
    bool isBecomeFirstResponder() const { return m_isBecomeFirstResponder; }

    CustomTextFieldParent* parentViewController() const { return m_parentViewController; }
    void setParentViewController(CustomTextFieldParent* parent) { m_parentViewController = parent; }

    // Keyboard traits, with the platform's values.
    int32_t autocapitalizationType() const { return m_autocapitalizationType; }
    void setAutocapitalizationType(int32_t type) { m_autocapitalizationType = type; }
    int32_t autocorrectionType() const { return m_autocorrectionType; }
    void setAutocorrectionType(int32_t type) { m_autocorrectionType = type; }
    int32_t keyboardType() const { return m_keyboardType; }
    void setKeyboardType(int32_t type) { m_keyboardType = type; }
    int32_t keyboardAppearance() const { return m_keyboardAppearance; }
    void setKeyboardAppearance(int32_t appearance) { m_keyboardAppearance = appearance; }
    int32_t returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(int32_t type) { m_returnKeyType = type; }
    bool enablesReturnKeyAutomatically() const { return m_enablesReturnKeyAutomatically; }
    void setEnablesReturnKeyAutomatically(bool on) { m_enablesReturnKeyAutomatically = on; }
    bool secureTextEntry() const { return m_secureTextEntry; }
    void setSecureTextEntry(bool on) { m_secureTextEntry = on; }

    static constexpr int32_t kAutocorrectionNo = 1;
    static constexpr int32_t kReturnKeyDone = 9;

    // The words and pictures as drawn: from x 10, words in bold 16 points,
    // pictures at their natural size with 3 points between.
    std::vector<EmoticonLine::Piece> drawnPieces() const;
    // The text box picture filling the field, then the text over it.
    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;

private:

    std::string m_text;
    const Resources::EmotionTable* m_xDictEmotions = nullptr;
    int32_t m_autocapitalizationType = 0;
    int32_t m_autocorrectionType = kAutocorrectionNo;
    int32_t m_keyboardType = 0;
    int32_t m_keyboardAppearance = 0;
    int32_t m_returnKeyType = kReturnKeyDone;
    bool m_enablesReturnKeyAutomatically = false;
    bool m_secureTextEntry = false;
    CustomTextFieldParent* m_parentViewController = nullptr;
    bool m_isBecomeFirstResponder = false;
    static constexpr int kBoxCapWidth = 10;
    static constexpr int kBoxCapHeight = 14;
    std::shared_ptr<const platform::Image> m_background;
};
