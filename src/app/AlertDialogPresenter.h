#pragma once

#include "app/DialogPresenter.h"

#include "platform/ui/AlertViewDelegate.h"

#include <map>
#include <memory>

namespace platform {
class AlertView;
}

// Shows UIController's dialogs as alerts of the key window: an empty title, the
// message, a Cancel button and one other. A press goes back to UIController with
// the dialog's id.
class AlertDialogPresenter final : public DialogPresenter, public platform::AlertViewDelegate {
public:
    AlertDialogPresenter() = default;
    ~AlertDialogPresenter() override;

    void present(const Dialog& dialog) override;
    void dismissAll() override;

    void alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex) override;

private:
    std::map<const platform::AlertView*, std::pair<uint64_t, std::shared_ptr<platform::AlertView>>> m_shown;
};
