#include "games/common/popups/KeyboardPanel.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/View.h"

double KeyboardPanel::openingY() { return GameRegistry::currentHas(&GameInfo::upright) ? 180 : editingY(); }

double KeyboardPanel::editingY() { return Util::isPad() ? 200 : kPhoneEditingY; }

void KeyboardPanel::moveTo(const std::shared_ptr<platform::View>& panel, double y)
{
    if (!panel)
        return;
    const platform::Size size = panel->frame().size;
    const double x = panel->superview() ? (panel->superview()->bounds().width() - size.width) / 2 : 0;
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    panel->setFrame({ { x, y }, size });
    platform::View::commitAnimations();
}
