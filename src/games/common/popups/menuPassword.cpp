/*
 * Takes a password for the current table in one text field and sends it with the table's room and
 * board ids. The field gets the focus as the panel appears, and the panel is moved to suit the
 * keyboard, first at opening and again when editing begins. Finishing the text and pressing save
 * both end in doSave, which closes the panel.
 */
#include "games/common/popups/menuPassword.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "games/common/popups/CurrentTable.h"
#include "games/common/popups/KeyboardPanel.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

const platform::InterfaceTable& menuPassword::menuPasswordInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuPassword", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("txtPassword", &menuPassword::m_txtPassword)
              .outlet("lblTitle", &menuPassword::m_lblTitle)
              .outlet("imgBg", &menuPassword::m_imgBg)
              .outlet("imgTextField", &menuPassword::m_imgTextField)
              .action("doBeginEditText:", &menuPassword::doBeginEditText)
              .action("textFieldDoneEditting:", &menuPassword::textFieldDoneEditting)
              .action("doSave", &menuPassword::doSave)
              .action("doCancel", &menuPassword::doCancel);
    return table;
}

void menuPassword::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    if (m_lblTitle)
        m_lblTitle->setText(Resources::getInstance().textOrEmpty("VURO_dat_pass"));
    if (m_imgBg)
        m_imgBg->setImage(platform::Image::namedOrStandIn(GameRegistry::currentHas(&GameInfo::paperPopups) ? "caro-bg-menu.png" : "bg_submenu.png"));
    if (m_txtPassword) {
        m_txtPassword->becomeFirstResponder();
        // Cleared at each appearance, so text from an earlier opening does not remain.
        m_txtPassword->setText("");
    }
    // Comes after the base class has handled the appearance, so this position is the later one to
    // be applied.
    KeyboardPanel::moveTo(actionSheetView(), KeyboardPanel::openingY());
}

void menuPassword::doBeginEditText(platform::Control&)
{
    KeyboardPanel::moveTo(actionSheetView(), KeyboardPanel::editingY());
}

// Gives up the focus and then saves, so ending the edit needs no separate tap on save.
void menuPassword::textFieldDoneEditting(platform::Control& field)
{
    field.resignFirstResponder();
    doSave();
}

// With no current table nothing is sent, yet the panel still closes. A layout without the text
// field sends an empty text.
void menuPassword::doSave()
{
    if (auto table = CurrentTable::ofCurrentGame())
        GlobalService::getInstance().setPasswordWithRoomId(
            table->roomId(), table->boardId(), m_txtPassword ? m_txtPassword->text() : std::string {});
    slideOut();
}

VURO_REGISTER_SCREEN(menuPassword)
