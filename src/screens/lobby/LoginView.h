#pragma once

#include "app/ui/VuroViewController.h"

// The sign-in screen, the first screen of the navigation stack. For now an
// empty screen of its class: the form comes with the sign-in work.
class LoginView : public VuroViewController {
public:
    LoginView() : VuroViewController("LoginView") {}

    ShellTraits shellTraits() const override
    {
        return {.backButton = false, .mailBadge = false, .lottoEntry = !isExactly<LoginView>(), .bindsMenuButton = true};
    }
};
