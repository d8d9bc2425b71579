#pragma once

#include "games/common/ui/BetTableEvents.h"
#include "games/common/ui/CardTableScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NamedException.h"

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

// The events of one bet table game (Ba cây, Xì dách) beyond the bet tables'
// shared ones that both games take alike: a player's shown cards, the end of a
// game and a running game met on joining. `GameScreen` is the game's own screen
// interface; its reports list the hands as `Hand`s. The game's logic handler
// adds its start and its other moves.
template <class GameScreen, class Hand>
class BetGameEvents : public BetTableEvents {
public:
    // Shown cards anywhere tell the table a game is under way; they are shown
    // when they are of the table the screen shows.
    template <class Cards>
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, Cards cards)
    {
        onGameScreen([roomId, boardId, whoMove, cards = std::move(cards)](CardTableScreen& table, GameScreen& screen) {
            table.setDisableReady(true);
            if (table.roomId() != roomId || table.boardId() != boardId)
                return;
            screen.moveWithPlayerId(whoMove, cards);
        });
    }

    // The end of a game applies to the open table whatever it names.
    void onStopGameWithRoomId(int8_t, int8_t, int32_t countPlayer, std::vector<Hand> hands)
    {
        onGameScreen([countPlayer, hands = std::move(hands)](CardTableScreen& table, GameScreen& screen) {
            table.setDisableReady(false);
            table.stopGame();
            screen.showCardsWithPlayers(countPlayer, hands);
        });
    }

    void onPlayingWithRoomId(int8_t roomId, int8_t boardId, int8_t interval, int32_t countPlayer,
        std::vector<Hand> hands)
    {
        if (!isOpenTable(roomId, boardId))
            return;
        onGameScreen([interval, countPlayer, hands = std::move(hands)](CardTableScreen&, GameScreen& screen) {
            screen.playingWithInterval(interval, countPlayer, hands);
        });
    }

protected:
    using BetTableEvents::BetTableEvents;

    // Main thread: runs `step(table, screen)` when the game's screen is there; a
    // step that fails is logged and goes no further.
    template <class Step>
    void onGameScreen(Step step)
    {
        onGame<GameScreen>([step = std::move(step)](CardTableScreen& table, GameScreen& screen) mutable {
            try {
                step(table, screen);
            } catch (const std::exception& e) {
                platform::Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
            }
        });
    }

    // Main thread: a game starts, and no seat is ready any more.
    static void clearReadiness(CardTableScreen& table)
    {
        for (const auto& record : table.players()) {
            if (record)
                record->setIsReady(false);
        }
    }
};
