/*
 * Finds the table screen of the current game, whichever of two kinds it is, and works out where a
 * panel can rest beside a seat.
 */
#include "games/common/popups/CurrentTable.h"

#include "app/UIController.h"
#include "games/common/ui/GameController.h"

// Needs card or twoPlayer to be set, which ofCurrentGame ensures for the tables it returns.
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

std::optional<platform::Rect> CurrentTable::tappedSeatFrame() const
{
    const auto tapped = screen ? screen->CurrentControlPlayer() : nullptr;
    return tapped ? screen->seatFrameOfPlayer(tapped->IDDB()) : std::nullopt;
}

std::optional<double> CurrentTable::restingTopBeside(
    const platform::Rect& seat, const platform::Rect& background, double panelHeight, double screenHeight, double gap)
{
    // The background is given relative to the panel, so it is shifted to the centred position
    // before the overlap test.
    const double centred = (screenHeight - panelHeight) / 2;
    if (!background.offsetBy(0, centred).intersects(seat))
        return std::nullopt;
    const bool above = seat.midY() < screenHeight / 2;
    // With a seat from 20 to 80, a gap of 5 and a background starting at 0, the top is 85.
    const double top = above ? seat.maxY() + gap - background.minY() : seat.minY() - gap - background.maxY();
    if (top < 0 || top + panelHeight > screenHeight)
        return std::nullopt;
    return top;
}
