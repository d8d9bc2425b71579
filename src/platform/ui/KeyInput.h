#pragma once

#include <string>

namespace platform {

// A responder that takes typing: the keyboard (the renderer's, or a test's
// driver) sends the first responder one character at a time, the return key
// as "\n", and the delete key as deleteBackward().
class KeyInput {
public:
    virtual ~KeyInput() = default;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    virtual bool hasText() const = 0;
};

} // namespace platform
