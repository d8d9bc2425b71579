#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Puts the dialogs of UIController on screen. A dialog has an empty title, the
// message and at most two buttons, Cancel and one other (OK); a press comes back
// through UIController::onDialogButton with the dialog's id.
class DialogPresenter {
public:
    struct Dialog {
        uint64_t id = 0;
        std::string message;
        std::optional<std::string> cancelTitle;
        std::optional<std::string> okTitle;
    };

    virtual ~DialogPresenter() = default;
    virtual void present(const Dialog& dialog) = 0;
    // Closes every open dialog as if by program: no button action runs.
    virtual void dismissAll() = 0;
};
