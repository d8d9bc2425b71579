#include "games/common/popups/CurrentTable.h"

#include "app/UIController.h"
#include "games/common/ui/GameController.h"

int8_t CurrentTable::roomId() const { return card ? card->roomId() : twoPlayer->roomID(); }

int8_t CurrentTable::boardId() const { return card ? card->boardId() : twoPlayer->boardID(); }

std::optional<CurrentTable> CurrentTable::ofCurrentGame()
{
    CurrentTable table;
    table.gameType = UIController::gameType();
    table.screen = GameController::screenOfGameId(table.gameType);
    if (!table.screen)
        return std::nullopt;
    table.card = std::dynamic_pointer_cast<CardTableScreen>(table.screen);
    if (!table.card)
        table.twoPlayer = std::dynamic_pointer_cast<TwoPlayerTableOperations>(table.screen);
    if (!table.card && !table.twoPlayer)
        return std::nullopt;
    return table;
}
