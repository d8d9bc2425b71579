/*
 * Picks the picture and scale of an ace-low card from the current game at construction and leaves
 * the building to CardView.
 */
#include "games/common/ui/CardViewPhom.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "platform/ui/Image.h"

#include <string>

namespace {

std::shared_ptr<const platform::Image> aceLowPicture(int8_t cardID)
{
    // Under a game without ace-low cards the null picture makes CardView build a card with no
    // face.
    if (!GameRegistry::currentHas(&GameInfo::aceLowCards))
        return nullptr;
    // The hidden id is handled before the mapping below, which is for real cards.
    if (cardID == games::CardId::kHidden) {
        const bool poker = GameRegistry::currentIsFamily(GameFamily::Poker);
        return platform::Image::namedOrStandIn(poker && !Util::isPad() ? "p_baiti.png" : "baiti.png");
    }
    return platform::Image::namedOrStandIn(std::to_string(games::CardId::mapToRealCardIdWithId(cardID)) + ".png");
}

double scaleForGame() { return GameRegistry::currentIsFamily(GameFamily::Poker) ? CardView::kPokerScale : 1.0; }

} // namespace

CardViewPhom::CardViewPhom(int8_t cardID, bool withRankTable, int32_t playerID)
    : CardView(cardID, aceLowPicture(cardID), scaleForGame(), withRankTable), m_marks(cardID, playerID)
{
}
