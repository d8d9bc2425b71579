#pragma once

#include "app/DialogPresenter.h"
#include "platform/ui/AlertViewDelegate.h"

#include <cstdint>
#include <map>
#include <memory>

class CustomAlertView;

// Puts UIController's dialogs on screen as alerts of the key window (an empty
// title, the message, a Cancel button and one other) and reports their buttons
// back to it with the dialog's id. Main thread only.
class AlertDialogPresenter final : public DialogPresenter, public platform::AlertViewDelegate {
public:
    AlertDialogPresenter() = default;
    ~AlertDialogPresenter() override;

    void present(const Dialog& dialog) override;
    void dismissAll() override;

    void alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex) override;
    void alertViewDidDismissWithButtonIndex(platform::AlertView& alert, int buttonIndex) override;

private:
    // The alerts on screen and the dialog each shows.
    std::map<const platform::AlertView*, std::pair<std::shared_ptr<CustomAlertView>, uint64_t>> m_shown;
};
