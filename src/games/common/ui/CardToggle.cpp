/*
 * Wraps a table's selection hooks as callbacks that test the current game when called, not when
 * made. They hold the table by reference, so it must outlive every use of them.
 */
#include "games/common/ui/CardToggle.h"

#include "app/GameRegistry.h"
#include "app/UIController.h"
#include "games/common/ui/CardTableScreen.h"

namespace {

bool onFourSeatTable() { return GameRegistry::isFamily(UIController::gameType(), GameFamily::FourSeatCards); }

} // namespace

std::function<void()> CardToggle::checksSelection(CardTableScreen& table)
{
    return [&table] {
        if (onFourSeatTable())
            table.checkValidSelectedCards();
    };
}

std::function<void()> CardToggle::selects(CardTableScreen& table)
{
    return [&table] {
        if (onFourSeatTable())
            table.doSelect();
    };
}
