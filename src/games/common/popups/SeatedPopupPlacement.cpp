/*
 * Chooses a popup's resting top from the current table and device; passing no value also clears a
 * top set by an earlier placement of the same popup.
 */
#include "games/common/popups/SeatedPopupPlacement.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/popups/CurrentTable.h"

#include <optional>

void SeatedPopupPlacement::place(CustomUIActionSheetViewController& popup)
{
    const auto table = CurrentTable::ofCurrentGame();
    const bool seated = table && table->card && GameRegistry::isFamily(table->gameType, GameFamily::FourSeatCards);
    popup.setRestingTop(seated && !Util::isPad() ? std::optional<double>(kPhoneTop) : std::nullopt);
}
