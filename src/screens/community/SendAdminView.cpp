/*
 * Sends the typed feedback line as a private chat to a fixed user id, then thanks the player.
 * Sending and cancelling both empty the field and slide the popup out, so no old draft is left for
 * the next opening.
 */
#include "screens/community/SendAdminView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

VURO_REGISTER_SCREEN(SendAdminView)

const platform::InterfaceTable& SendAdminView::sendAdminViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("SendAdminView", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblTitle", &SendAdminView::m_lblTitle)
              .outlet("txtContent", &SendAdminView::m_txtContent)
              .action("doBeginEditText", &SendAdminView::doBeginEditText)
              .action("textFieldDoneEditting", &SendAdminView::textFieldDoneEditting)
              .action("doSendMail", &SendAdminView::doSendMail)
              .action("onCancel", &SendAdminView::onCancel);
    return table;
}

void SendAdminView::viewDidLoad()
{
    TypingPopup::viewDidLoad();
    bind(m_lblTitle, m_txtContent);
}

void SendAdminView::doSendMail()
{
    // The popup closes before the text is tested, so an empty line just dismisses it, with no
    // request and no thanks.
    slideOut();
    if (!m_txtContent || m_txtContent->text().empty())
        return;
    GlobalService::getInstance().chatToWithIDDB(kFeedbackUserId, m_txtContent->text());
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_thankComment"));
    m_txtContent->setText("");
}

void SendAdminView::onCancel()
{
    if (m_txtContent)
        m_txtContent->setText("");
    slideOut();
}
