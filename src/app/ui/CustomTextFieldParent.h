#pragma once

class CustomTextField;

// The screen that an emoticon text field tells when editing begins and ends.
// Both calls are optional: a screen overrides the ones it answers.
class CustomTextFieldParent {
public:
    virtual ~CustomTextFieldParent() = default;
    virtual void beginEdit(CustomTextField& field) { (void)field; }
    virtual void endEditing(bool force) { (void)force; }
};
