/*
 * Runs a popup that takes two texts and sends them with the entry selected on its host screen.
 * Each appearance empties both fields, focuses the serial field and raises the sheet. The OK
 * action and the end of editing both arrive at doOK, which sends only while the host is on top and
 * slides the sheet out in either case. The host is held weakly, so it may be gone by then.
 */
#include "screens/shop/napGate.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/shop/MoneyView.h"
#include "screens/shop/SheetLift.h"

VURO_REGISTER_SCREEN(napGate)

const platform::InterfaceTable& napGate::napGateInterfaceTable()
{
    static const platform::InterfaceTable table = platform::InterfaceTable("napGate", &customUIActionSheetInterfaceTable())
                                                      .outlet("txfSerial", &napGate::m_txfSerial)
                                                      .outlet("txfID", &napGate::m_txfID)
                                                      .outlet("lblTitle", &napGate::m_lblTitle)
                                                      .outlet("btnOK", &napGate::m_btnOK)
                                                      .action("doOK", &napGate::doOK)
                                                      .action("textFieldDoneEditting", &napGate::textFieldDoneEditting)
                                                      .action("backGroundHidden", &napGate::backGroundHidden);
    return table;
}

void napGate::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    if (m_txfID) {
        m_txfID->setPlaceholder(texts.textOrEmpty("VURO_idSerial"));
        m_txfID->setText("");
    }
    if (m_txfSerial) {
        m_txfSerial->setPlaceholder(texts.textOrEmpty("VURO_serial"));
        m_txfSerial->setText("");
    }
    if (m_btnOK)
        m_btnOK->setTitle(texts.textOrEmpty("VURO_OK"));
    if (m_txfSerial)
        m_txfSerial->becomeFirstResponder();
    SheetLift::raise(actionSheetView().get(), 30, 200);
}

void napGate::doOK()
{
    // The popup may outlive its screen's turn on top: then the card is not sent.
    auto host = m_host.lock();
    // A host that is destroyed or in no navigation stack gives null here, and the test below then
    // fails before the host is dereferenced.
    auto* navigation = host ? host->navigationController() : nullptr;
    if (navigation && navigation->topViewController() == host.get()) {
        // With no entry selected nothing is sent, yet the popup still closes. A field that was not
        // connected goes out as an empty text.
        if (auto selected = host->selectedMoneyInfo())
            GlobalService::getInstance().sendChargeMoney(
                *selected, m_txfSerial ? m_txfSerial->text() : "", m_txfID ? m_txfID->text() : "");
    }
    slideOut();
}

// Gives up the focus first, then submits as OK does, even if the other field is still empty.
void napGate::textFieldDoneEditting(platform::Control& field)
{
    field.resignFirstResponder();
    doOK();
}

// Ends editing in whichever field has the focus, without sending or closing.
void napGate::backGroundHidden()
{
    if (m_txfSerial)
        m_txfSerial->resignFirstResponder();
    if (m_txfID)
        m_txfID->resignFirstResponder();
}
