#pragma once

#include "games/common/ui/BetGameMessageHandler.h"
#include "games/xizach/network/ShownHand.h"
#include "games/xizach/network/XiZachLogicHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

// Reads the commands of a Xì dách table (game 2) on the reading thread and
// hands the values to the logic handler: the game-over and running-game reports
// as every bet table reads them, each hand a user id, a card count and the
// cards; the start and the moves its own. A command cut short is dropped whole
// with one log line.
class XiZachMessageHandler : public BetGameMessageHandler<XiZachLogicHandler, ShownHand> {
public:
    static std::shared_ptr<XiZachMessageHandler> getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static void registerWithGameController();

    static constexpr int8_t kGameId = 2;
    using BetTableMessageHandler::SC_MOVE;
    using BetTableMessageHandler::SC_PLAYING;
    using BetTableMessageHandler::SC_START;
    using BetTableMessageHandler::SC_STOP_GAME;
    // The kinds of SC_MOVE.
    static constexpr int8_t kCardDrawn = 0;
    static constexpr int8_t kTurnBegins = 1;
    static constexpr int8_t kCardsShown = 2;

    // A signed count (128 and up counts as none), then that many hands, each a
    // user id, a signed card count and the cards. A hand naming more than five
    // cards is read whole, so the entries after it stay in step, and keeps its
    // first five.
    static std::vector<ShownHand> readShownHands(transport::Message& message, int32_t count);

private:
    explicit XiZachMessageHandler(XiZachLogicHandler& logic);

    void onStartGame(transport::Message& message) override;
    void onMove(transport::Message& message) override;
};
