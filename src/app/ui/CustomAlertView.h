#pragma once

#include "platform/ui/AlertView.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The dialog view of every dialog the client raises through UIController: the
// platform's alert, made with a title, a message, a delegate and button titles,
// and shown and answered the same way, in the platform alert's own look.
// Defined here, as the dialog presenter of the application's core makes it
// without the widgets' library.
class CustomAlertView : public platform::AlertView {
public:
    CustomAlertView(std::string title, std::string message, platform::AlertViewDelegate* delegate,
        std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {})
        : AlertView(std::move(title), std::move(message), delegate, std::move(cancelButtonTitle),
              std::move(otherButtonTitles))
    {
    }

    std::string_view className() const override { return "CustomAlertView"; }
};
