/*
 * Drives the sheet of choices for one game: each button closes the sheet and either steers the
 * game list beneath it, sends a request through GlobalService, or pushes a ranking screen. The
 * chosen game id must be set before a button is pressed, since most handlers pass it on. The game
 * list is looked up at each press and is skipped when another screen is on top. The play-now flag
 * is shared by all menus and outlives any one of them.
 */
#include "screens/lobby/menuGame.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalService.h"
#include "lobby/ISubRankingScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/LobbyTitle.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Null while there is no application delegate or it has no navigation controller, so callers test
// the result before use.
platform::NavigationController* navigation()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    return delegate ? delegate->navigationController().get() : nullptr;
}

// The game list, when it is the screen on top.
GameView* gameListOnTop()
{
    auto* stack = navigation();
    return stack ? dynamic_cast<GameView*>(stack->topViewController()) : nullptr;
}

} // namespace

std::atomic<bool>& menuGame::autoPress()
{
    // A function-local static is initialised once, even when two threads arrive together, and all
    // callers get the same flag.
    static std::atomic<bool> pressed {false};
    return pressed;
}

const platform::InterfaceTable& menuGame::menuInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuGame", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("btnJoinBoard", &menuGame::m_btnJoinBoard)
              .outlet("btnAuto", &menuGame::m_btnAuto)
              .outlet("btnIntoBoard", &menuGame::m_btnIntoBoard)
              .outlet("btnTopLevel", &menuGame::m_btnTopLevel)
              .outlet("btnTopRich", &menuGame::m_btnTopRich)
              .action("joinBoard", &menuGame::joinBoard)
              .action("findAuto", &menuGame::findAuto)
              .action("intoBoard", &menuGame::intoBoard)
              .action("getTopLevel", &menuGame::getTopLevel)
              .action("getTopRich", &menuGame::getTopRich);
    return table;
}

void menuGame::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    // Showing the menu again ends the previous play-now attempt, which lifts the hold on table
    // invitations.
    setFindAutoPress(false);
    const auto& texts = Resources::getInstance();
    const std::array<std::pair<platform::Button*, const char*>, 5> titles = {{
        {m_btnJoinBoard.get(), "VURO_JoinBoard"},
        {m_btnAuto.get(), "VURO_playNow"},
        {m_btnIntoBoard.get(), "VURO_IntoBoard"},
        {m_btnTopLevel.get(), "VURO_strongest"},
        {m_btnTopRich.get(), "VURO_richest"},
    }};
    for (const auto& [button, key] : titles) {
        // A button the layout did not bind is null and is skipped.
        if (button)
            button->setTitle(texts.textOrEmpty(key));
    }
}

void menuGame::joinBoard()
{
    if (auto* list = gameListOnTop())
        list->setToRoomList(true);
    GlobalService::getInstance().setGameType(m_selectedGameId);
    slideOut();
}

void menuGame::findAuto()
{
    // Raised before the join request goes out, so the reading thread already sees it when an
    // answer arrives.
    setFindAutoPress(true);
    if (auto* list = gameListOnTop())
        list->setToRoomList(false);
    GlobalService::getInstance().setGameType(m_selectedGameId);
    GlobalService::getInstance().joinAnyBoard();
    slideOut();
}

void menuGame::intoBoard()
{
    slideOut();
    if (auto* list = gameListOnTop())
        list->showIntoBoard();
}

void menuGame::getTopLevel() { openRanking(m_selectedGameId, "VURO_strongest"); }

// Passes 0 instead of the selected game id, so this ranking does not depend on the game the menu
// was opened for.
void menuGame::getTopRich() { openRanking(0, "VURO_richest"); }

void menuGame::openRanking(int32_t rankingType, const char* titleKey)
{
    slideOut();
    auto screen = ScreenRegistry::make(ISubRankingScreen::kScreenClass);
    auto ranking = std::dynamic_pointer_cast<ISubRankingScreen>(screen);
    auto* stack = navigation();
    // The cast gives null both for a screen that was not made and for one of another type. Only
    // the second case is logged here.
    if (screen && !ranking)
        platform::Log::print("SubRankingView takes no ranking type; not shown");
    if (!ranking || !stack)
        return;
    // The type is set before the push, so the screen already knows it when it appears.
    ranking->setSubRankingType(rankingType);
    stack->pushViewController(screen, true);
    LobbyTitle::show(Resources::getInstance().textOrEmpty(titleKey), false);
}

VURO_REGISTER_SCREEN(menuGame)
