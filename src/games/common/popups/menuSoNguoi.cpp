/*
 * The three button actions end in setMaxPlayers, which sends the chosen number to the server with
 * the room and board ids of the current table. Nothing is changed here on the client.
 */
#include "games/common/popups/menuSoNguoi.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "games/common/popups/CurrentTable.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"

const platform::InterfaceTable& menuSoNguoi::menuSoNguoiInterfaceTable()
{
    // Built once, at the first call, on top of the base sheet's own table.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuSoNguoi", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("btn4Nguoi", &menuSoNguoi::m_btn4Nguoi)
              .outlet("btn3Nguoi", &menuSoNguoi::m_btn3Nguoi)
              .outlet("btn2nguoi", &menuSoNguoi::m_btn2nguoi)
              .action("doSet4Players", &menuSoNguoi::doSet4Players)
              .action("doSet3Players", &menuSoNguoi::doSet3Players)
              .action("doSetSoloPlayers", &menuSoNguoi::doSetSoloPlayers);
    return table;
}

void menuSoNguoi::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    auto& texts = Resources::getInstance();
    if (m_btn4Nguoi)
        m_btn4Nguoi->setTitle(texts.textOrEmpty("VURO_player_4"));
    if (m_btn3Nguoi)
        m_btn3Nguoi->setTitle(texts.textOrEmpty("VURO_player_3"));
    if (m_btn2nguoi)
        m_btn2nguoi->setTitle(texts.textOrEmpty("VURO_solo"));
}

void menuSoNguoi::setMaxPlayers(int8_t max)
{
    auto table = CurrentTable::ofCurrentGame();
    // Without a table the game falls back to 0; the request below still tests the table itself, so
    // this value alone cannot let one out.
    const int game = table ? table->gameType : 0;
    const bool cardGame
        = GameRegistry::isFamily(game, GameFamily::FourSeatCards) || GameRegistry::isFamily(game, GameFamily::BetTable);
    if (table && table->card && cardGame)
        GlobalService::getInstance().setMaxPlayerWithRoomId(table->roomId(), table->boardId(), max);
    // The sheet closes whether or not a request went out, so a tap at an unsuitable table ends
    // quietly.
    slideOut();
}

VURO_REGISTER_SCREEN(menuSoNguoi)
