/*
 * Handles the ways off a table through objects the table does not own: the app delegate's labels,
 * the navigation stack and the shared OK and Cancel dialog. Nothing is remembered between calls.
 */
#include "games/common/ui/TableLeave.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/model/RoomInfo.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

void TableLeave::showWindowTitle(bool withoutNoticeLabel)
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (!delegate || !delegate->lblWindowTitle())
        return;
    const auto& notice = delegate->lblServerInfo();
    // A notice that is showing leaves the title as it was; this method can reveal the title but
    // does not hide it.
    if (notice ? notice->isHidden() : withoutNoticeLabel)
        delegate->lblWindowTitle()->setHidden(false);
}

void TableLeave::backToGrid(platform::NavigationController* navigation, std::optional<int8_t> roomId)
{
    if (!navigation)
        return;
    navigation->popViewController(true);
    // The cast comes after the pop so that it looks at the controller now on top; a screen of
    // another kind gives null and is left alone.
    if (auto* grid = dynamic_cast<IBoardGridScreen*>(navigation->topViewController()))
        grid->setRoomId(roomId.value_or(grid->roomInfo().roomId()));
}

void TableLeave::askToLeave()
{
    const auto text = [](const char* key) { return Resources::getInstance().textOrEmpty(key); };
    // The kind the dialog handler acts on when OK is pressed.
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg(text("VURO_doYouWantExit"), text("VURO_cancel"), text("VURO_OK"));
}
