/*
 * Each handler closes the sheet first and then asks the current card table to open the next
 * dialog. The table is looked up anew on every tap instead of being kept, so a table that has gone
 * since the sheet opened yields null and the tap merely closes the sheet. Titles are set again at
 * each appearance.
 */
#include "games/common/popups/menuSetup.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "games/common/popups/CurrentTable.h"
#include "platform/ui/Button.h"

namespace {

bool isBetOwnGame(int game) { return GameRegistry::isFamily(game, GameFamily::BetTable); }
bool isStakeOwnerGame(int game) { return GameRegistry::isFamily(game, GameFamily::FourSeatCards); }

// The card table of the current game when it is one the set-up leads on from.
std::shared_ptr<CardTableScreen> setUpTable()
{
    auto table = CurrentTable::ofCurrentGame();
    // The null test on the record must come first, because the later tests read through it. A
    // record that holds no card table, or one of a game outside both families, counts as no table.
    if (!table || !table->card || !(isBetOwnGame(table->gameType) || isStakeOwnerGame(table->gameType)))
        return nullptr;
    return table->card;
}

} // namespace

const platform::InterfaceTable& menuSetup::menuSetupInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuSetup", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("btnCuoc", &menuSetup::m_btnCuoc)
              .outlet("btnSoNguoi", &menuSetup::m_btnSoNguoi)
              .outlet("btnPass", &menuSetup::m_btnPass)
              .action("doSetupMoney", &menuSetup::doSetupMoney)
              .action("doSetupPlayer", &menuSetup::doSetupPlayer)
              .action("doSetupPassword", &menuSetup::doSetupPassword);
    return table;
}

void menuSetup::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    auto& texts = Resources::getInstance();
    if (m_btnCuoc) {
        m_btnCuoc->setTitle(texts.textOrEmpty("VURO_setMoney"));
        // Bet tables get the button greyed out; the other family keeps it enabled. It is set both
        // ways at each appearance, so a former state does not linger.
        m_btnCuoc->setEnabled(!isBetOwnGame(UIController::gameType()));
    }
    if (m_btnSoNguoi)
        m_btnSoNguoi->setTitle(texts.textOrEmpty("VURO_setNumPlayers"));
    if (m_btnPass)
        m_btnPass->setTitle(texts.textOrEmpty("VURO_setPass"));
}

void menuSetup::doSetupMoney()
{
    slideOut();
    auto table = setUpTable();
    // setUpTable() accepts both families, so this second test narrows the stake dialog to the
    // four-seat card games.
    if (table && isStakeOwnerGame(UIController::gameType()))
        table->showCuoc();
}

void menuSetup::doSetupPlayer()
{
    slideOut();
    if (auto table = setUpTable())
        table->showSetupSoNguoi();
}

void menuSetup::doSetupPassword()
{
    slideOut();
    if (auto table = setUpTable())
        table->showSetupPassword();
}

VURO_REGISTER_SCREEN(menuSetup)
