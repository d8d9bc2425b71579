/*
 * Takes a typed nick, turns away one that is too short with a dialog, and otherwise saves it and
 * starts the lobby's search for it. The interface table fills the title and the field, viewDidLoad
 * passes both to the base popup, and confirm() and the panel's action both end in doAddFriend.
 */
#include "screens/community/AddFriendView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "screens/community/TextLength.h"

VURO_REGISTER_SCREEN(AddFriendView)

const platform::InterfaceTable& AddFriendView::addFriendViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("AddFriendView", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblTitle", &AddFriendView::m_lblTitle)
              .outlet("txtName", &AddFriendView::m_txtName)
              .action("doBeginEditText", &AddFriendView::doBeginEditText)
              .action("textFieldDoneEditting", &AddFriendView::textFieldDoneEditting)
              .action("doAddFriend", &AddFriendView::doAddFriend)
              .action("onCancel", &AddFriendView::onCancel);
    return table;
}

void AddFriendView::viewDidLoad()
{
    TypingPopup::viewDidLoad();
    bind(m_lblTitle, m_txtName);
}

void AddFriendView::doAddFriend()
{
    // Closing comes first, so the popup slides away for a refused nick too.
    slideOut();
    const std::string nick = m_txtName ? m_txtName->text() : std::string();
    // A missing field counts as an empty nick and is refused here: three characters fail, four
    // pass.
    if (TextLength::characters(nick) < kMinimumNickLength) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_limit4Num"));
        return;
    }
    // Stored before the search starts, so the nick is already there whenever an answer comes.
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setString(nick, "REQUEST_ADD_FRIEND");
    settings.synchronize();
    GlobalService::getInstance().searchFriend(nick);
}
