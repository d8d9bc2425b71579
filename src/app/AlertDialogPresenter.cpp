/*
 * Maps the pointer of each alert to its owner and dialog id, so that a callback, which brings only
 * the alert, can be traced to its dialog. An entry ends at a button press, at a dismissal or in
 * dismissAll.
 */
#include "app/AlertDialogPresenter.h"

#include "app/UIController.h"
#include "app/ui/CustomAlertView.h"

#include <vector>

AlertDialogPresenter::~AlertDialogPresenter()
{
    dismissAll();
}

void AlertDialogPresenter::present(const Dialog& dialog)
{
    std::vector<std::string> others;
    if (dialog.okTitle)
        others.push_back(*dialog.okTitle);
    auto alert = std::make_shared<CustomAlertView>("", dialog.message, this, dialog.cancelTitle, std::move(others));
    m_shown[alert.get()] = {alert, dialog.id};
    alert->show();
}

void AlertDialogPresenter::dismissAll()
{
    // The map is emptied, and each delegate cleared before its alert is dismissed, so closing by
    // program reports no button and disturbs no entry being walked.
    auto shown = std::move(m_shown);
    m_shown.clear();
    for (auto& [key, entry] : shown) {
        entry.first->setDelegate(nullptr);
        entry.first->dismissWithClickedButtonIndex(entry.first->cancelButtonIndex(), true);
    }
}

void AlertDialogPresenter::alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex)
{
    auto found = m_shown.find(&alert);
    if (found == m_shown.end())
        return;
    // Answered: a dialog raised by the answer may close every alert, this one too.
    const auto [kept, id] = found->second;
    m_shown.erase(found);
    const bool cancel = alert.cancelButtonIndex() >= 0 && buttonIndex == alert.cancelButtonIndex();
    UIController::getInstance().onDialogButton(id, cancel);
}

void AlertDialogPresenter::alertViewDidDismissWithButtonIndex(platform::AlertView& alert, int)
{
    m_shown.erase(&alert);
}
