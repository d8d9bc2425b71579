#pragma once

#include <string_view>

namespace platform {

// What the keyboard types into: the first responder, when it takes text. The
// Return key arrives as insertText("\n").
class TextInput {
public:
    virtual ~TextInput() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual bool hasText() const = 0;
};

} // namespace platform
