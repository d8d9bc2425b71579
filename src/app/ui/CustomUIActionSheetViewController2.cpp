/*
 * Guards the popup's closing with a flag that slideIn sets and slideOut clears, so a second
 * slideOut in a row starts no new animation.
 */
#include "app/ui/CustomUIActionSheetViewController2.h"

#include "app/GameRegistry.h"

CustomUIActionSheetViewController2::CustomUIActionSheetViewController2(std::string interfaceName)
    : CustomUIActionSheetViewController(std::move(interfaceName))
{
}

void CustomUIActionSheetViewController2::viewWillAppear(bool animated)
{
    // Goes past the direct base, whose version calls slideIn itself; the panel would otherwise be
    // moved in twice per showing.
    ViewController::viewWillAppear(animated);
    m_isSliding = false;
    slideIn();
}

void CustomUIActionSheetViewController2::slideIn()
{
    m_isSliding = true;
    CustomUIActionSheetViewController::slideIn();
}

void CustomUIActionSheetViewController2::slideOut()
{
    if (!m_isSliding)
        return;
    m_isSliding = false;
    CustomUIActionSheetViewController::slideOut();
}

double CustomUIActionSheetViewController2::slideInStartY() const
{
    // The same start on the phone and the tablet; upright it starts under the top bar.
    return GameRegistry::currentHas(&GameInfo::upright) ? 30 : 320;
}
