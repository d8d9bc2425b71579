#pragma once

#include "app/GameTables.h"
#include "games/common/ui/GameCardView.h"
#include "games/common/ui/GameController.h"

// The game tables as the dialog handler reaches them: each game's one table
// screen, made at a join and kept while it is open (GameController).
// The games' own requests are filled in as their tables land.
class GameControllerTables final : public GameTables {
public:
    std::optional<OpenTable> openTable(int gameId) override
    {
        const auto table = GameController::openTable(gameId);
        if (!table)
            return std::nullopt;
        return OpenTable { table->roomId, table->boardId };
    }

    bool pokerIsZoom() override
    {
        auto poker = pokerTable();
        return poker && poker->isZoom();
    }
    void pokerHideTimer() override
    {
        if (auto poker = pokerTable())
            poker->hideTimer();
    }
    // The open Poker table sends the answer with the room and board it shows.
    void doSendObserver(int8_t, int8_t, int8_t choice) override
    {
        if (auto poker = pokerTable())
            poker->doObserver(choice);
    }

    void setForceMove3Bich(int gameId, bool force) override
    {
        if (auto table = std::dynamic_pointer_cast<CardTableScreen>(GameController::screenOfGameId(gameId)))
            table->setForceMove3Bich(force);
    }
    // The skip the user confirmed, through the service of that table's variant.
    void skipWithRoomId(int gameId, int8_t roomId, int8_t boardId) override
    {
        if (auto table = std::dynamic_pointer_cast<GameCardView>(GameController::screenOfGameId(gameId)))
            table->skipConfirmedWithRoomId(roomId, boardId);
    }

    // The two-player tables answer through their own services.
    void answerDrawWithRoomId(int serviceGameId, int8_t roomId, int8_t boardId, bool accept) override
    {
        if (auto table = twoPlayerTable(serviceGameId))
            table->answerDrawWithRoomId(roomId, boardId, accept);
    }
    void setIsLosing(int gameId, bool losing) override
    {
        if (auto table = twoPlayerTable(gameId))
            table->setIsLosing(losing);
    }
    void requestLoseWithRoomId(int gameId, int8_t roomId, int8_t boardId) override
    {
        if (auto table = twoPlayerTable(gameId))
            table->requestLoseWithRoomId(roomId, boardId);
    }
    void setResignButtonTitle(int gameId, const std::string& title) override
    {
        if (auto table = twoPlayerTable(gameId))
            table->setResignButtonTitle(title);
    }

private:
    static std::shared_ptr<CardTableScreen> pokerTable()
    {
        return std::dynamic_pointer_cast<CardTableScreen>(GameController::screenOfFamily(GameFamily::Poker));
    }
    static std::shared_ptr<TwoPlayerTableOperations> twoPlayerTable(int gameId)
    {
        return GameController::twoPlayerScreenOfGameId(gameId);
    }
};
