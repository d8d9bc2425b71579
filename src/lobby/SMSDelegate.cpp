/*
 * Carries out what follows from a finished message composer, in a fixed order: report a sent plain
 * SMS, or forget the data of a registration that was not sent, then dismiss the composer and show
 * the result text. The mode is loaded once at the start, so a setMode call meanwhile cannot make
 * one outcome follow two modes.
 */
#include "lobby/SMSDelegate.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/MessageComposer.h"

const char* SMSDelegate::resultTextKey(Result result, int mode)
{
    switch (result) {
    case Sent:
        return mode == 1 ? "VURO_sendMessageRegistrySuccess"
            : mode == 0  ? "VURO_requestSendMessageSuccess"
                         : "VURO_sendMessageSuccess";
    case Failed: return "VURO_cantSendMessage";
    case Cancelled: break;
    }
    return "VURO_cancelSendMessage";
}

void SMSDelegate::messageComposeViewController(platform::MessageComposer& composer, Result result)
{
    const int mode = m_mode.load();
    // Only the first recipient is reported, or an empty string when the composer has none.
    if (result == Sent && mode != 0 && mode != 1) {
        const auto& recipients = composer.recipients();
        GlobalService::getInstance().sendSMSSuccessWithContent(
            composer.body(), recipients.empty() ? std::string() : recipients.front());
    }
    if (result != Sent && mode == 1) {
        // The registration did not go out: forget its saved name and password.
        platform::UserDefaults::standardUserDefaults().setString("", "uname");
        auto& credentials = platform::CredentialStore::shared();
        credentials.removePassword(platform::CredentialStore::password);
        credentials.removePassword(platform::CredentialStore::registerPassword);
    }
    GlobalLogicHandler::getInstance().dismissMessageComposer();
    const std::string text = Resources::getInstance().textOrEmpty(resultTextKey(result, mode));
    // The lambda owns a copy of the text and does not capture the delegate, so it can run after
    // this object is gone.
    platform::dispatchToMain([text] { showAlertViewWithMessage(text); });
}

void SMSDelegate::showAlertViewWithMessage(const std::string& text)
{
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(text);
}
