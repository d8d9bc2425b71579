/*
 * Collects a user name in a popup and hands it on through the user defaults. Appearing sets the
 * title, gives the field the keyboard and places the panel. Ending the edit and pressing OK both
 * finish in doOK, which slides the panel out, stores the name and opens a yes/no question.
 * Cancelling drops the keyboard and slides out without storing anything.
 */
#include "screens/lobby/InputDialog.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

VURO_REGISTER_SCREEN(InputDialog)

const platform::InterfaceTable& InputDialog::inputDialogInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("InputDialog", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("txtInput", &InputDialog::m_txtInput)
              .outlet("lblTitle", &InputDialog::m_lblTitle)
              .outlet("btnCancel", &InputDialog::m_btnCancel)
              .action("doOK", &InputDialog::doOK)
              .action("onCancel", &InputDialog::onCancel)
              .action("textFieldDoneEditting", &InputDialog::textFieldDoneEditting)
              .action("doBeginEditText", &InputDialog::doBeginEditText);
    return table;
}

void InputDialog::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    if (m_lblTitle)
        m_lblTitle->setText(text("VURO_forgetPass"));
    if (m_txtInput)
        m_txtInput->becomeFirstResponder();
    doBeginEditText();
}

// The panel stands at the left edge, high enough to stay above a keyboard.
void InputDialog::doBeginEditText()
{
    const auto& panel = actionSheetView();
    if (!panel)
        return;
    // The size is read back from the current frame, so only the origin changes: x becomes 0, and y
    // becomes 30 on a phone or 200 on a tablet.
    const platform::Rect frame = panel->frame();
    platform::View::beginAnimations("presentWithSuperview");
    panel->setFrame({0, platform::Device::isPad() ? kTabletTop : kPhoneTop, frame.size.width, frame.size.height});
    platform::View::commitAnimations();
}

void InputDialog::textFieldDoneEditting()
{
    if (m_txtInput)
        m_txtInput->resignFirstResponder();
    doOK();
}

void InputDialog::doOK()
{
    slideOut();
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // Without a text field an empty name is stored, replacing one left by an earlier request.
    settings.setString(m_txtInput ? m_txtInput->text() : std::string(), "VURO_FORGET_PASSWORD_USERNAME");
    settings.synchronize();
    // The kind is set before the dialog opens, the same order LoginView keeps for its own dialogs.
    UIController::setOkValue(DLG_GET_PASSWORD);
    UIController::startCancelOkDlg(text("VURO_confirmGetPassword"), text("VURO_no"), text("VURO_yes"));
}

void InputDialog::onCancel()
{
    if (m_txtInput)
        m_txtInput->resignFirstResponder();
    slideOut();
}
