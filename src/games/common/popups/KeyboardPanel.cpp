#include "games/common/popups/KeyboardPanel.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/popups/CurrentTable.h"
#include "platform/ui/View.h"

KeyboardPanel::Over KeyboardPanel::currentTable()
{
    const auto table = CurrentTable::ofCurrentGame();
    return table && table->card ? Over::CardTable : Over::Other;
}

double KeyboardPanel::openingY(Over over) { return GameRegistry::currentHas(&GameInfo::upright) ? 180 : editingY(over); }

double KeyboardPanel::editingY(Over over)
{
    if (Util::isPad())
        return 200;
    return over == Over::CardTable ? kPhoneCardTableY : kPhoneEditingY;
}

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
