/*
 * Checks a typed password change on the device and, if it holds up, writes it to the user record
 * and sends it to the server. Showing the popup sets the hints, focuses the old password and moves
 * the panel to a fixed height. The done key and the panel's action both lead to doChangePass,
 * which closes the popup whatever the outcome.
 */
#include "screens/community/ChangePassView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

VURO_REGISTER_SCREEN(ChangePassView)

namespace {

std::string passwordText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// A missing field reads as empty text, so the checks in doChangePass need no null tests of their
// own.
std::string typedPassword(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : std::string(); }

} // namespace

const platform::InterfaceTable& ChangePassView::changePassViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ChangePassView", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblTitle", &ChangePassView::m_lblTitle)
              .outlet("txtOldPass", &ChangePassView::m_txtOldPass)
              .outlet("txtNewPass", &ChangePassView::m_txtNewPass)
              .outlet("txtConfirmNewPass", &ChangePassView::m_txtConfirmNewPass)
              .action("doChangePass", &ChangePassView::doChangePass)
              .action("textFieldDoneEditting", &ChangePassView::textFieldDoneEditting)
              .action("doBeginEditText", &ChangePassView::doBeginEditText)
              .action("onCancel", &ChangePassView::onCancel);
    return table;
}

void ChangePassView::viewDidLoad()
{
    CustomUIActionSheetViewController::viewDidLoad();
    if (m_lblTitle)
        m_lblTitle->setText(passwordText("VURO_changePass"));
    m_isModed = false;
}

void ChangePassView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    if (m_txtOldPass)
        m_txtOldPass->setPlaceholder(passwordText("VURO_typeOldPass"));
    if (m_txtNewPass)
        m_txtNewPass->setPlaceholder(passwordText("VURO_typeNewPass"));
    if (m_txtConfirmNewPass)
        m_txtConfirmNewPass->setPlaceholder(passwordText("VURO_reTypePass"));
    // If taking the focus sets off doBeginEditText, the panel is merely sent to the same place
    // twice, as its target is a fixed position.
    if (m_txtOldPass)
        m_txtOldPass->becomeFirstResponder();
    moveAboveKeyboard();
}

void ChangePassView::doBeginEditText()
{
    // Once the panel has moved the flag stays set, so going from one field to the next does not
    // animate it again.
    if (!m_isModed)
        moveAboveKeyboard();
}

void ChangePassView::moveAboveKeyboard()
{
    const auto& panel = actionSheetView();
    // Leaving here keeps m_isModed false, so the next start of editing tries again.
    if (!panel)
        return;
    platform::View::beginAnimations(kPresentAnimation);
    // Only the position changes: x becomes 0 and y becomes 30 on a phone or 200 on a tablet, while
    // the panel keeps its size.
    panel->setFrame({{0, Util::isPad() ? kTabletPanelY : kPhonePanelY}, panel->frame().size});
    platform::View::commitAnimations();
    m_isModed = true;
}

void ChangePassView::textFieldDoneEditting(platform::Control& sender)
{
    sender.resignFirstResponder();
    doChangePass();
}

void ChangePassView::doChangePass()
{
    const std::string oldPass = typedPassword(m_txtOldPass);
    const std::string newPass = typedPassword(m_txtNewPass);
    // With no old password typed the popup just closes, without a dialog, even if the new fields
    // are filled.
    if (oldPass.empty()) {
        slideOut();
        return;
    }
    // The old password is judged first, so when both parts are wrong only its message appears.
    // Having no stored copy counts as a mismatch. A new password "abcd" repeated as "abce" gets
    // the second message.
    const auto stored = platform::CredentialStore::shared().passwordForName(platform::CredentialStore::loginOldPass);
    std::string refusal;
    if (!stored || *stored != oldPass)
        refusal = passwordText("VURO_invalidOldPass");
    else if (newPass.empty() || newPass != typedPassword(m_txtConfirmNewPass))
        refusal = passwordText("VURO_invalidNewPass");
    if (!refusal.empty()) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(refusal);
        slideOut();
        return;
    }
    // The record is optional: without one the request still goes out. With one, it holds both
    // passwords before the request is made.
    if (m_userData) {
        m_userData->setIsChangePass(1);
        m_userData->setOldPass(oldPass);
        m_userData->setNewPass(newPass);
    }
    GlobalService::getInstance().updatePasswordWithOldPass(oldPass, newPass);
    slideOut();
}
