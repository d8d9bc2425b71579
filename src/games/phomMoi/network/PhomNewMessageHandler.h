#pragma once

#include "games/common/ui/CardTableMessageHandler.h"

#include <cstdint>
#include <memory>

class PhomNewLogicHandler;

// Reads the commands of a Phỏm table (game 13) on the reading thread and hands
// the values to the logic handler. A command cut short is dropped whole with one
// log line. Every list the server sends is read into slots of a fixed size; what
// lies beyond them is logged and left out, never written past them.
class PhomNewMessageHandler : public CardTableMessageHandler {
public:
    static std::shared_ptr<PhomNewMessageHandler> getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static void registerWithGameController();

    static constexpr int8_t kGameId = 13;
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_MOVE = 21;
    static constexpr int16_t SC_SKIP = 49;
    static constexpr int16_t SC_FINISH = 51;
    static constexpr int16_t SC_PLAYING = 62;
    static constexpr int16_t SC_GET_CARD = 63;
    static constexpr int16_t SC_EAT_CARD = 64;
    static constexpr int16_t SC_HA_PHOM = 65;
    static constexpr int16_t SC_U = 66;
    static constexpr int16_t SC_ADD_CARD = 67;
    static constexpr int16_t SC_DEN_BAI = 69;
    static constexpr int16_t SC_ONCE_WIN = 70;
    // A Phỏm hand holds at most ten cards.
    static constexpr size_t kHandSize = 10;

private:
    explicit PhomNewMessageHandler(PhomNewLogicHandler& logic);

    void onGameMessage(transport::Message& message) override;
    void onStartGame(transport::Message& message);
    void onMove(transport::Message& message);
    void onSkip(transport::Message& message);
    void onFinish(transport::Message& message);
    void onPlaying(transport::Message& message);
    void onGetCard(transport::Message& message);
    void onEatCard(transport::Message& message);
    void onHaPhom(transport::Message& message);
    void onU(transport::Message& message);
    void onAddCard(transport::Message& message);
    void onDenBai(transport::Message& message);
    void onOnceWin(transport::Message& message);

    PhomNewLogicHandler& phomNewLogicHandler;
};
