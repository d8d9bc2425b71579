#pragma once

#include "games/common/ui/CardTableMessageHandler.h"

#include <cstdint>
#include <memory>

class PokerLogicHandler;

// Reads the commands of a Poker table (game 4) on the reading thread and hands
// the values to the logic handler. A command cut short, or one carrying a card
// id outside the deck or a count the message cannot hold, is dropped whole with
// one log line; nothing of it reaches the logic handler.
class PokerMessageHandler : public CardTableMessageHandler {
public:
    static std::shared_ptr<PokerMessageHandler> getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static void registerWithGameController();

    static constexpr int8_t kPokerGame = 4;
    static constexpr int16_t SC_LEAVE_BOARD = 15;
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_MOVE = 21;
    static constexpr int16_t SC_STOP_GAME = 50;
    static constexpr int16_t SC_POKER_COMMAND = 82;

    // Sub-commands of 21.
    static constexpr int8_t SC_SUB_POKER_BET = 1;
    static constexpr int8_t SC_SUB_POKER_RAISE = 2;
    static constexpr int8_t SC_SUB_POKER_CALL = 3;
    static constexpr int8_t SC_SUB_POKER_CHECK = 4;
    static constexpr int8_t SC_SUB_POKER_FOLD = 5;
    static constexpr int8_t SC_SUB_POKER_ALLIN = 6;
    static constexpr int8_t SC_SUB_POKER_FLOP = 7;
    static constexpr int8_t SC_SUB_POKER_TURN = 8;
    static constexpr int8_t SC_SUB_POKER_RIVER = 9;
    static constexpr int8_t SC_SUB_POKER_STACK = 10;
    static constexpr int8_t SC_SUB_POKER_PLAYING = 11;
    static constexpr int8_t SC_SUB_POKER_SHOWDOWN = 14;
    static constexpr int8_t SC_SUB_POKER_JOIN_BOARD = 28;
    static constexpr int8_t SC_SUB_POKER_SELF_RESULT = 29;
    static constexpr int8_t SC_SUB_POKER_LASTPOT = 35;
    // Sub-commands of 82.
    static constexpr int8_t SC_SUB_POKER_OBSERVER = 12;
    static constexpr int8_t SC_SUB_POKER_FULLBOARD = 18;
    static constexpr int8_t SC_SUB_POKER_SIT = 19;
    static constexpr int8_t SC_SUB_POKER_STANDUP = 30;
    static constexpr int8_t SC_SUB_POKER_OVERMONEY = 32;
    static constexpr int8_t SC_SUB_POKER_RESULT = 34;

private:
    explicit PokerMessageHandler(PokerLogicHandler& logic);

    void onGameMessage(transport::Message& message) override;
    void onStartGame(transport::Message& message);
    void onMove(transport::Message& message);
    void onPokerCommand(transport::Message& message);

    PokerLogicHandler& pokerLogicHandler;
};
