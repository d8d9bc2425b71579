/*
 * Opens a popup with the keyboard on its one field, and when typing is done releases the keyboard
 * before the subclass's confirm runs.
 */
#include "screens/community/TypingPopup.h"

#include "app/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

void TypingPopup::appearWithTitle(const char* titleKey)
{
    CustomUIActionSheetViewController::viewWillAppear(false);
    if (m_lblTitle)
        m_lblTitle->setText(Resources::getInstance().textOrEmpty(titleKey));
    if (m_field)
        m_field->becomeFirstResponder();
}

void TypingPopup::textFieldDoneEditting()
{
    if (m_field)
        m_field->resignFirstResponder();
    confirm();
}
