#pragma once

namespace platform {

class AlertView;

// Hears what happens to an alert. A button pressed by the user calls
// alertViewClickedButtonAtIndex first; a dismissal by code does not.
class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(AlertView& alert, int buttonIndex)
    {
        (void)alert;
        (void)buttonIndex;
    }
    virtual void alertViewWillDismissWithButtonIndex(AlertView& alert, int buttonIndex)
    {
        (void)alert;
        (void)buttonIndex;
    }
    virtual void alertViewDidDismissWithButtonIndex(AlertView& alert, int buttonIndex)
    {
        (void)alert;
        (void)buttonIndex;
    }
};

} // namespace platform
