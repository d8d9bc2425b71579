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
    const platform::Size size = panel->frame().size;
    const platform::View* screen = panel->superview();
    const double x = screen ? (screen->bounds().width() - size.width) / 2 : 0;
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    panel->setFrame({ { x, y }, size });
    platform::View::commitAnimations();
}
