/*
 * Checks the room and board numbers typed into a panel and sends a join request for them. Bad
 * input brings up an alert and leaves the panel open for correction; good input sets the game
 * type, joins and slides the panel out. The game id must be given through setSelectedGameId
 * beforehand, as it is 0 until then. The panel rises by a field's lift when editing begins and
 * sinks by the same amount when it ends, so the two events must come in pairs.
 */
#include "screens/lobby/IntoBoard.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalService.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/EntryNumber.h"
#include "screens/lobby/GameView.h"

namespace {

constexpr double kLiftDuration = 0.3;

} // namespace

const platform::InterfaceTable& IntoBoard::intoBoardInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("IntoBoard", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblTitle", &IntoBoard::m_lblTitle)
              .outlet("txtRoom", &IntoBoard::m_txtRoom)
              .outlet("txtBoard", &IntoBoard::m_txtBoard)
              .outlet("txtPass", &IntoBoard::m_txtPass)
              .outlet("btnOK", &IntoBoard::m_btnOK)
              .action("ok", &IntoBoard::ok)
              .action("textFieldDidBeginEditing", &IntoBoard::textFieldDidBeginEditing)
              .action("textFieldDidEndEditing", &IntoBoard::textFieldDidEndEditing)
              .action("textFieldDone", &IntoBoard::textFieldDone)
              .action("backGroundHidden", &IntoBoard::backGroundHidden);
    return table;
}

void IntoBoard::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    if (m_lblTitle)
        m_lblTitle->setText(texts.textOrEmpty("VURO_InputInfo"));
    if (m_txtRoom)
        m_txtRoom->setPlaceholder(texts.textOrEmpty("VURO_WhatRoom"));
    if (m_txtBoard)
        m_txtBoard->setPlaceholder(texts.textOrEmpty("VURO_WhatBoard"));
    if (m_txtPass)
        m_txtPass->setPlaceholder(texts.textOrEmpty("VURO_OptionPassword"));
    if (m_btnOK)
        m_btnOK->setTitle(texts.textOrEmpty("VURO_OK"));
    if (m_txtRoom)
        m_txtRoom->becomeFirstResponder();
}

void IntoBoard::refuse(const std::string& message)
{
    auto alert = std::make_shared<platform::AlertView>("", message, nullptr, "OK");
    alert->show();
}

void IntoBoard::ok()
{
    // The room and board fields are required, but the password field is not: without it an empty
    // password is sent.
    if (!m_txtRoom || !m_txtBoard)
        return;
    const std::string roomText = m_txtRoom->text();
    const std::string boardText = m_txtBoard->text();
    if (roomText.empty() || boardText.empty()) {
        refuse(kMissingInput);
        return;
    }
    const int32_t board = EntryNumber::integerValue(boardText);
    // The full 32-bit value is checked before it is narrowed to a byte. Checked afterwards, 300
    // would already have become 44 and passed as a different board.
    if (board < 0 || board > kHighestBoard) {
        refuse(kBadNumber);
        return;
    }
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    auto* navigation = delegate ? delegate->navigationController().get() : nullptr;
    // The cast yields null when another kind of screen is on top, and then the join goes ahead
    // without touching a list.
    if (auto* list = navigation ? dynamic_cast<GameView*>(navigation->topViewController()) : nullptr)
        list->setToRoomList(false);
    auto& service = GlobalService::getInstance();
    service.setGameType(m_selectedGameId);
    // Any room number is taken: its low 8 bits go out ("300" is room 44).
    const auto room = static_cast<int8_t>(static_cast<uint8_t>(EntryNumber::integerValue(roomText)));
    // A room above 127 travels as a negative byte with the same bits: 200 goes out as -56.
    service.joinBoardWithroomId(room, static_cast<int8_t>(board), m_txtPass ? m_txtPass->text() : "");
    slideOut();
}

// Fields are told apart by address, not by content. An unknown control gets 0, which moveBy treats
// as no move.
double IntoBoard::liftFor(const platform::Control& field) const
{
    if (&field == m_txtRoom.get())
        return 30;
    if (&field == m_txtBoard.get())
        return 60;
    if (&field == m_txtPass.get())
        return 90;
    return 0;
}

void IntoBoard::moveBy(double dy)
{
    const auto& panel = actionSheetView();
    if (!panel || dy == 0)
        return;
    // The block captures dy by reference, so it has to run before moveBy returns.
    platform::View::animateWithDuration(kLiftDuration, [&] {
        auto centre = panel->center();
        centre.y += dy;
        panel->setCenter(centre);
    });
}

// The y axis points down, so a negative step raises the panel: the board field moves it by -60
// here and by +60 when its editing ends.
void IntoBoard::textFieldDidBeginEditing(platform::Control& field) { moveBy(-liftFor(field)); }

void IntoBoard::textFieldDidEndEditing(platform::Control& field)
{
    field.resignFirstResponder();
    moveBy(liftFor(field));
}

void IntoBoard::backGroundHidden()
{
    for (const auto& field : {m_txtRoom, m_txtBoard, m_txtPass}) {
        if (field)
            field->resignFirstResponder();
    }
}

VURO_REGISTER_SCREEN(IntoBoard)
