#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Control;
class TextInput;
class View;
class Window;

// The desktop keyboard as the screens know it. Typed text and the Return and
// Delete keys go to the first responder when it takes text; Tab and Shift-Tab
// move the focus between the fields of its form in the order they are shown;
// Return presses the OK button of a visible alert; Escape presses the visible
// alert's cancel button, else closes the frontmost popup as its cancel would
// (when the program says how), else presses the screen's back button. Keys reach only what is shown and
// not covered (by an alert, a popup or another screen) at its centre. Text an
// input method is still composing is held here and shown over the field until
// it is committed.
class KeyboardInput {
public:
    enum class Key { Return, Backspace, Escape, Tab, BackTab };

    explicit KeyboardInput(Window& window) : m_window(window) {}

    // The screen's back button, for Escape; none while the screen has none.
    void setBackButton(std::function<Control*()> backButton) { m_backButton = std::move(backButton); }
    // Closes the frontmost popup as its cancel would, for Escape; false when
    // no popup is up or it has no cancel.
    void setPopupCloser(std::function<bool()> closePopup) { m_closePopup = std::move(closePopup); }

    // The field that takes typing now, if any: the first responder, when it
    // takes text and is shown and uncovered.
    TextInput* textTarget() const;
    // Its view, to place the input method's window and the composition by.
    View* textTargetView() const;

    // Committed text (a character typed, or an input method's result).
    void typed(std::string_view text);
    // Returns whether the key did something.
    bool pressed(Key key);
    // The input method's text in progress; empty when it ends.
    void composing(std::string text);
    const std::string& composition() const { return m_composition; }

private:
    bool moveFocus(bool forward);
    bool escape();

    Window& m_window;
    std::function<Control*()> m_backButton;
    std::function<bool()> m_closePopup;
    std::string m_composition;
};

} // namespace platform
