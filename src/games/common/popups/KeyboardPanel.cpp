/*
 * Picks the height for a popup's panel and animates it there. The opening lift differs from the
 * editing lift only for upright games; a null panel is left alone.
 */
#include "games/common/popups/KeyboardPanel.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/View.h"

double KeyboardPanel::openingY()
{
    return GameRegistry::currentHas(&GameInfo::upright) ? kUprightY : editingY();
}

double KeyboardPanel::editingY() { return Util::isPad() ? kTabletY : kPhoneY; }

void KeyboardPanel::moveTo(const std::shared_ptr<platform::View>& panel, double y)
{
    if (!panel)
        return;
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    // Set between begin and commit so that the move is animated, not a jump.
    panel->setFrame({ { 0, y }, panel->frame().size });
    platform::View::commitAnimations();
}
