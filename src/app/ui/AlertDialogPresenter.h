#pragma once

#include "app/DialogPresenter.h"
#include "platform/ui/AlertViewDelegate.h"

#include <cstdint>
#include <map>
#include <memory>

class CustomAlertView;

// Puts UIController's dialogs on screen as alerts and reports their buttons
// back to it. Main thread only.
class AlertDialogPresenter : public DialogPresenter, public platform::AlertViewDelegate {
public:
    ~AlertDialogPresenter() override;

    void present(const Dialog& dialog) override;
    void dismissAll() override;

    void alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex) override;
    void alertViewDidDismissWithButtonIndex(platform::AlertView& alert, int buttonIndex) override;

private:
    // The alerts on screen and the dialog each shows.
    std::map<const platform::AlertView*, std::pair<std::shared_ptr<CustomAlertView>, uint64_t>> m_shown;
};
