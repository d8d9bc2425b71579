/*
 * Tries the screen on top against the card-table types in turn and turns the first match's hand
 * into JSON through one shared template, with the caller's function describing each card's view.
 */
#include "shell/HandAutomation.h"

#include "games/common/ui/BCCardView.h"
#include "games/common/ui/BetTableView.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "games/tienlen/ui/TienLenView.h"
#include "platform/ui/NavigationController.h"

#include <memory>
#include <vector>

namespace {

// Leaves the container open: it needs only to be iterable over pointers to views that have cardID
// and isSelected.
template <class Cards>
nlohmann::json listed(const char* table, const Cards& hand, const HandAutomation::Describe& describe)
{
    nlohmann::json cards = nlohmann::json::array();
    // Empty places are skipped, so positions in the array can differ from those in the hand: with
    // a null at 1, the card at 2 is listed at 1.
    for (const auto& card : hand) {
        if (card)
            cards.push_back({{"id", card->cardID()}, {"selected", card->isSelected()}, {"view", describe(*card)}});
    }
    return {{"table", table}, {"cards", cards}};
}

} // namespace

nlohmann::json HandAutomation::cardsInHand(const platform::NavigationController& navigation, const Describe& describe)
{
    // May be null; then each cast below fails and the empty answer at the end is returned.
    platform::ViewController* top = navigation.topViewController();
    // The northern table is a kind of the southern one.
    if (const auto* table = dynamic_cast<const TienLenView*>(top))
        return listed("TienLenView", table->myHand(), describe);
    if (const auto* table = dynamic_cast<const PhomNewView*>(top))
        return listed("PhomNewView", table->myHand(), describe);
    // Ba cây and Xì dách: the user's cards at the bottom seat.
    if (const auto* table = dynamic_cast<const BetTableView*>(top))
        return listed("BetTableView", table->cardsAtSeat(0), describe);
    return {{"cards", nlohmann::json::array()}};
}
