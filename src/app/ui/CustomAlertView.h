#pragma once

#include "platform/ui/AlertView.h"

// The dialog view of every dialog the client raises through UIController: the
// platform's alert, made with a title, a message, a delegate and button titles,
// and answered the same way.
class CustomAlertView : public platform::AlertView {
public:
    using AlertView::AlertView;

    std::string_view className() const override { return "CustomAlertView"; }
};
