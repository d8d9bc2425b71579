/*
 * Makes a popup from an exactly named layout; showing it just slides it in.
 */
#include "app/ui/CustomUIMessageBox.h"

CustomUIMessageBox::CustomUIMessageBox(std::string interfaceName)
    : CustomUIActionSheetViewController(std::move(interfaceName), ExactName{})
{
}

void CustomUIMessageBox::viewWillAppear(bool)
{
    slideIn();
}
