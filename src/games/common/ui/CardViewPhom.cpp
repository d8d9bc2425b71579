#include "games/common/ui/CardViewPhom.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/GameController.h"
#include "platform/ui/Image.h"

#include <string>

namespace {

constexpr int kPokerGame = 4;

bool isAceLowGame(int game) { return game == 2 || game == 4 || game == 7 || game == 11 || game == 13; }

std::shared_ptr<const platform::Image> aceLowPicture(int8_t cardID)
{
    const int game = UIController::gameType();
    if (!isAceLowGame(game))
        return nullptr;
    if (cardID == games::CardId::kHidden)
        return platform::Image::namedOrStandIn(game == kPokerGame && !Util::isPad() ? "p_baiti.png" : "baiti.png");
    return platform::Image::namedOrStandIn(std::to_string(games::CardId::mapToRealCardIdWithId(cardID)) + ".png");
}

double scaleForGame() { return UIController::gameType() == kPokerGame ? 0.5 : 1.0; }

} // namespace

CardViewPhom::CardViewPhom(int8_t cardID, bool withRankTable, int32_t playerID)
    : CardView(cardID, aceLowPicture(cardID), scaleForGame(), withRankTable), m_marks(cardID, playerID)
{
}

void CardViewPhom::didToggle()
{
    if (UIController::gameType() != GameController::gameId(GameController::Game::PhomNew))
        return;
    if (auto table = GameController::getPhomNewView())
        table->doSelect();
}
