#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextInput;
class View;
class Window;

// The desktop keyboard as the screens know it: typed text and its Return and
// Delete keys go to the first responder when it takes text; Escape presses the
// visible alert's cancel button, or else the screen's back button when the
// screen has one. Text an input method is still composing is held here and
// shown over the field until it is committed.
class KeyboardInput {
public:
    enum class Key { Return, Backspace, Escape };

    explicit KeyboardInput(Window& window) : m_window(window) {}

    // The screen's back button, for Escape.
    void setBackHandler(std::function<void()> handler) { m_back = std::move(handler); }

    // The field that takes typing now, if any.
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
    Window& m_window;
    std::function<void()> m_back;
    std::string m_composition;
};

} // namespace platform
