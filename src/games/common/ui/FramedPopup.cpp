/*
 * True for two-player board games whose entry has no paperPopups.
 */
#include "games/common/ui/FramedPopup.h"

#include "app/GameRegistry.h"

bool FramedPopup::current()
{
    return GameRegistry::currentIsFamily(GameFamily::TwoPlayerBoard) && !GameRegistry::currentHas(&GameInfo::paperPopups);
}
