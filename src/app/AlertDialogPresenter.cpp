#include "app/AlertDialogPresenter.h"

#include "app/UIController.h"

#include "platform/ui/AlertView.h"

AlertDialogPresenter::~AlertDialogPresenter()
{
    // The alerts must not call back into a presenter that is gone.
    for (auto& [view, entry] : m_shown)
        entry.second->setDelegate(nullptr);
    dismissAll();
}

void AlertDialogPresenter::present(const Dialog& dialog)
{
    std::vector<std::string> others;
    if (dialog.okTitle)
        others.push_back(*dialog.okTitle);
    auto alert = std::make_shared<platform::AlertView>("", dialog.message, this, dialog.cancelTitle, std::move(others));
    m_shown[alert.get()] = { dialog.id, alert };
    alert->show();
}

void AlertDialogPresenter::dismissAll()
{
    auto shown = std::move(m_shown);
    m_shown.clear();
    for (auto& [view, entry] : shown) {
        const auto& alert = entry.second;
        alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), true);
    }
}

void AlertDialogPresenter::alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex)
{
    auto found = m_shown.find(&alert);
    if (found == m_shown.end())
        return;
    const uint64_t id = found->second.first;
    auto keepAlive = std::move(found->second.second);
    m_shown.erase(found);
    UIController::getInstance().onDialogButton(id, buttonIndex == alert.cancelButtonIndex());
}
