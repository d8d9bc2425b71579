#include "games/common/popups/KeyboardPanel.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/popups/CurrentTable.h"
#include "games/common/ui/FramedPopup.h"
#include "platform/ui/View.h"

KeyboardPanel::Over KeyboardPanel::currentTable()
{
    if (FramedPopup::current())
        return Over::Board;
    const auto table = CurrentTable::ofCurrentGame();
    return table && table->card ? Over::CardTable : Over::Other;
}

std::optional<double> KeyboardPanel::openingY(Over over)
{
    if (over != Over::Board && GameRegistry::currentHas(&GameInfo::upright))
        return 180;
    return editingY(over);
}

std::optional<double> KeyboardPanel::editingY(Over over)
{
    if (over == Over::Board)
        return std::nullopt;
    if (Util::isPad())
        return 200;
    return over == Over::CardTable ? kPhoneCardTableY : kPhoneEditingY;
}

void KeyboardPanel::moveTo(const std::shared_ptr<platform::View>& panel, std::optional<double> y)
{
    if (!panel)
        return;
    const platform::Size size = panel->frame().size;
    const platform::View* screen = panel->superview();
    const double x = screen ? (screen->bounds().width() - size.width) / 2 : 0;
    const double top = y ? *y : screen ? (screen->bounds().height() - size.height) / 2 : 0;
    platform::View::beginAnimations(CustomUIActionSheetViewController::kPresentAnimation);
    panel->setFrame({ { x, top }, size });
    platform::View::commitAnimations();
}
