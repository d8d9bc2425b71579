#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Label;
class TextField;
} // namespace platform

// A popup of one titled text field, centred over the dimmed screen: the
// feedback and add-friend popups. (A phone's keyboard would cover its lower
// half; the desktop's covers nothing, so the panel stays where it slid in.)
class TypingPopup : public CustomUIActionSheetViewController {
public:
    using CustomUIActionSheetViewController::CustomUIActionSheetViewController;

    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }
    const std::shared_ptr<platform::TextField>& typedField() const { return m_field; }

    // Slides in, titles itself with `titleKey`'s text and gives the field the keyboard.
    void appearWithTitle(const char* titleKey);
    void doBeginEditText() { }
    void textFieldDoneEditting();
    virtual void confirm() = 0;

protected:
    void bind(std::shared_ptr<platform::Label> title, std::shared_ptr<platform::TextField> field)
    {
        m_lblTitle = std::move(title);
        m_field = std::move(field);
    }

private:
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::TextField> m_field;
};
