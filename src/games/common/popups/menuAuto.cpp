/*
 * Guards a message sheet against opening blank: the label's text must be set before the sheet
 * slides in.
 */
#include "games/common/popups/menuAuto.h"

#include "app/ScreenRegistry.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Label.h"

void menuAuto::slideIn()
{
    if (!m_lblColor || m_lblColor->text().empty()) {
        platform::Log::format("the sheet has no message to show; it stays closed");
        // Takes the view out of any parent it was already added to, so a refused sheet leaves no
        // layer over the table.
        view().removeFromSuperview();
        return;
    }
    CustomUIActionSheetViewController::slideIn();
}

const platform::InterfaceTable& menuAuto::menuAutoInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuAuto", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblColor", &menuAuto::m_lblColor)
              .action("doHideView", &menuAuto::doHideView);
    return table;
}

VURO_REGISTER_SCREEN(menuAuto)
