#include "games/common/popups/menuAuto.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/Label.h"

const platform::InterfaceTable& menuAuto::menuAutoInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuAuto", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblColor", &menuAuto::m_lblColor)
              .action("doHideView", &menuAuto::doHideView);
    return table;
}

VURO_REGISTER_SCREEN(menuAuto)
