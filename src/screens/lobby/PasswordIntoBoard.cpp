/*
 * Asks for a board's password and sends the join request for the board selected in the grid that
 * opened the panel. The return key and the OK action both end in doOK, which checks the grid again
 * before sending and slides the panel out in either case. setBoardGrid must come first, since
 * without a grid nothing is sent.
 */
#include "screens/lobby/PasswordIntoBoard.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/BoardView.h"

#include <algorithm>
#include <optional>
#include <string>

const platform::InterfaceTable& PasswordIntoBoard::passwordInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PasswordIntoBoard", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblTitle", &PasswordIntoBoard::m_lblTitle)
              .outlet("txtPassword", &PasswordIntoBoard::m_txtPassword)
              .action("textFieldBeginEditting", &PasswordIntoBoard::textFieldBeginEditting)
              .action("textFieldDoneEditting", &PasswordIntoBoard::textFieldDoneEditting)
              .action("doOK", &PasswordIntoBoard::doOK);
    return table;
}

void PasswordIntoBoard::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    if (m_lblTitle)
        m_lblTitle->setText(texts.textOrEmpty("VURO_passForBoard"));
    if (m_txtPassword)
        m_txtPassword->becomeFirstResponder();
    moveUp();
}

void PasswordIntoBoard::textFieldBeginEditting() { moveUp(); }

// On the phone a panel at y 100 moves to 70 and one at 20 stops at 0. On the tablet the target is
// fixed, so repeated calls leave it in place.
void PasswordIntoBoard::moveUp()
{
    const auto& panel = actionSheetView();
    if (!panel)
        return;
    const platform::Rect frame = panel->frame();
    // Each start of editing lifts the phone's panel again; it stops at the
    // window's top rather than leave it.
    const double y = platform::Device::isPad() ? kTabletTop : std::max(0.0, frame.origin.y - kPhoneLift);
    platform::View::beginAnimations(kPresentAnimation);
    panel->setFrame({0, y, frame.size.width, frame.size.height});
    platform::View::commitAnimations();
}

void PasswordIntoBoard::textFieldDoneEditting(platform::Control& sender)
{
    sender.resignFirstResponder();
    doOK();
}

void PasswordIntoBoard::doOK()
{
    // The locked pointer keeps the grid alive until the request is sent.
    auto grid = m_grid.lock();
    auto* navigation = grid ? grid->navigationController() : nullptr;
    const auto board = grid ? grid->selectedBoard() : std::nullopt;
    // Null tests come first, so the comparison with the top screen is reached only with a live
    // grid and stack.
    if (!grid || !navigation || navigation->topViewController() != grid.get() || !board) {
        platform::Log::print("board password: the board grid that asked is no longer on top; nothing sent");
        slideOut();
        return;
    }
    // An empty field, or a missing one, sends an empty password; there is no check for it here.
    GlobalService::getInstance().joinBoardWithroomId(grid->roomId(), board->boardId(), m_txtPassword ? m_txtPassword->text() : "");
    slideOut();
}

VURO_REGISTER_SCREEN(PasswordIntoBoard)
