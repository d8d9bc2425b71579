/*
 * Takes a user's name and an amount in a popup and sends the transfer. Each appearance clears both
 * fields, focuses the name and raises the sheet above the keyboard. The OK button and the end of
 * editing both lead to doTransferMoney.
 */
#include "screens/shop/TransferMoneyView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "screens/shop/SheetLift.h"
#include "screens/shop/TypedAmount.h"

VURO_REGISTER_SCREEN(TransferMoneyView)

const platform::InterfaceTable& TransferMoneyView::transferMoneyInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TransferMoneyView", &customUIActionSheetInterfaceTable())
              .outlet("txtName", &TransferMoneyView::m_txtName)
              .outlet("txtMoney", &TransferMoneyView::m_txtMoney)
              .outlet("lblTitle", &TransferMoneyView::m_lblTitle)
              .outlet("btnOK", &TransferMoneyView::m_btnOK)
              .outlet("btnCancel", &TransferMoneyView::m_btnCancel)
              .action("doTransferMoney", &TransferMoneyView::doTransferMoney)
              .action("onCancel", &TransferMoneyView::onCancel)
              .action("textFieldDoneEditting", &TransferMoneyView::textFieldDoneEditting)
              .action("doBeginEditText", &TransferMoneyView::doBeginEditText);
    return table;
}

void TransferMoneyView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    if (m_txtName) {
        m_txtName->setText("");
        m_txtName->setPlaceholder(texts.textOrEmpty("VURO_transferredUser"));
    }
    if (m_txtMoney) {
        m_txtMoney->setText("");
        m_txtMoney->setPlaceholder(texts.textOrEmpty("VURO_transferredMoney"));
    }
    if (m_btnCancel)
        m_btnCancel->setTitle(texts.textOrEmpty("VURO_cancel"));
    if (m_btnOK)
        m_btnOK->setTitle(texts.textOrEmpty("VURO_OK"));
    if (m_txtName)
        m_txtName->becomeFirstResponder();
    raiseSheet();
}

// Keeps the sheet's earlier origin and marks it as raised. Heights are 20 on the phone and 200 on
// the tablet.
void TransferMoneyView::raiseSheet()
{
    m_oldOrigin = SheetLift::raise(actionSheetView().get(), 20, 200);
    m_isModed = true;
}

void TransferMoneyView::doBeginEditText()
{
    // A second raise would overwrite m_oldOrigin with the raised position, so the flag is checked
    // first.
    if (!m_isModed)
        raiseSheet();
}

// Finishing either bound field submits the form at once, after putting the keyboard away.
void TransferMoneyView::textFieldDoneEditting(platform::Control& field)
{
    field.resignFirstResponder();
    doTransferMoney();
}

void TransferMoneyView::doTransferMoney()
{
    // A missing field counts as 0. An amount equal to kLowestAmount is accepted, one below it
    // brings up the message instead of a transfer.
    const int32_t amount = m_txtMoney ? TypedAmount::intValue(m_txtMoney->text()) : 0;
    if (amount < kLowestAmount) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(kBadAmount);
    } else {
        GlobalService::getInstance().transferMoneyWithNick(m_txtName ? m_txtName->text() : "", amount);
    }
    // Runs in both cases, so after a refused amount the popup has to be opened again.
    slideOut();
}
