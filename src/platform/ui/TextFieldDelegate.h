#pragma once

#include "platform/ui/TextRange.h"

#include <string>

namespace platform {

class TextField;

// What a text field asks of and tells its delegate; every call has the
// platform's default.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) {}
    // Whether typing may replace `range` (UTF-16 units of the current text)
    // with `replacement`; "" is a deletion. Refusing leaves the text as it was.
    virtual bool textFieldShouldChangeCharactersInRange(TextField&, TextRange /*range*/, const std::string& /*replacement*/)
    {
        return true;
    }
    virtual bool textFieldShouldClear(TextField&) { return true; }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

} // namespace platform
