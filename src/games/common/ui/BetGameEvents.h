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

    // The end of a game applies to the open table whatever it names. The hands
    // are the reader's: each report takes its own copy before it is carried
    // over, and a copy that fails is logged and carries nothing.
    void onStopGameWithRoomId(int8_t, int8_t, int32_t countPlayer, const std::vector<Hand>& hands)
    {
        try {
            onGameScreen([countPlayer, cardsShow = std::vector<Hand>(hands)](CardTableScreen& table, GameScreen& screen) {
                table.setDisableReady(false);
                table.stopGame();
                screen.showCardsWithPlayers(countPlayer, cardsShow);
            });
        } catch (const std::exception& e) {
            platform::Log::format("Exception: %s", platform::NamedException::nameOf(e).c_str());
        }
    }

    void onPlayingWithRoomId(int8_t roomId, int8_t boardId, int8_t interval, int32_t countPlayer,
        const std::vector<Hand>& hands)
    {
        if (!isOpenTable(roomId, boardId))
            return;
        try {
            onGameScreen([interval, countPlayer, cards = std::vector<Hand>(hands)](CardTableScreen&, GameScreen& screen) {
                screen.playingWithInterval(interval, countPlayer, cards);
            });
        } catch (const std::exception& e) {
            platform::Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
        }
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
