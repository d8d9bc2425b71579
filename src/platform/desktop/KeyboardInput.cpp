#include "platform/desktop/KeyboardInput.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Window.h"

namespace platform {

TextInput* KeyboardInput::textTarget() const { return dynamic_cast<TextInput*>(m_window.firstResponder()); }

View* KeyboardInput::textTargetView() const { return dynamic_cast<View*>(m_window.firstResponder()); }

void KeyboardInput::typed(std::string_view text)
{
    m_composition.clear();
    if (TextInput* target = textTarget(); target && !text.empty())
        target->insertText(text);
}

bool KeyboardInput::pressed(Key key)
{
    // While an input method composes, its keys edit the composition.
    if (!m_composition.empty() && key != Key::Escape)
        return false;
    switch (key) {
    case Key::Return:
        if (TextInput* target = textTarget()) {
            target->insertText("\n");
            return true;
        }
        return false;
    case Key::Backspace:
        if (TextInput* target = textTarget()) {
            target->deleteBackward();
            return true;
        }
        return false;
    case Key::Escape:
        if (AlertView* alert = m_window.visibleAlert()) {
            if (alert->cancelButtonIndex() < 0)
                return false;
            alert->pressButtonAtIndex(alert->cancelButtonIndex());
            return true;
        }
        if (m_back) {
            m_back();
            return true;
        }
        return false;
    }
    return false;
}

void KeyboardInput::composing(std::string text) { m_composition = std::move(text); }

} // namespace platform
