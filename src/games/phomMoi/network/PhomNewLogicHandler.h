#pragma once

#include "app/model/Player.h"
#include "games/phomMoi/network/PhomNewScreen.h"
#include "lobby/OpenTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CardTableScreen;

// Carries what the Phỏm message handler read to the Phỏm table. Entry points run
// on the reading thread: the table events that name a room and a board are tested
// against the open table there or, for the game's own events, on the main thread
// after the hop; the screen is only called on the main thread.
class PhomNewLogicHandler {
public:
    static PhomNewLogicHandler& getInstance();

    using PlayerList = std::vector<std::shared_ptr<Player>>;

    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int8_t seat, std::shared_ptr<Player> player);
    void onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithId(int32_t userId, bool ready);
    void onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money);
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards, int32_t interval,
        int32_t whoMoveFirst, int32_t firstHa);
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t currentP, int32_t firstP, int8_t cardFire, int8_t numCard);
    void onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t curPlayer, int32_t firHa);
    void onFinish(int8_t roomId, int8_t boardId, int32_t userId, int32_t score, std::vector<int32_t> cardR);
    void onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money, std::string des);
    void onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info);
    void onPlaying(int8_t roomId, int8_t boardId, int32_t interval, int32_t curPlayer, int32_t firPlayer,
        PhomPlayingState state);
    void onGetCard(int8_t roomId, int8_t boardId, int32_t userId, int8_t cardGet);
    void onEatCard(int8_t roomId, int8_t boardId, bool isEat, int32_t numEat, int32_t firHa, int8_t nCard);
    void onHaPhom(int8_t roomId, int8_t boardId, bool isHa, PhomNewScreen::LaidDown mCard, bool isU,
        std::array<int32_t, 4> orderMoney, int32_t curID);
    void onUWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t u, PhomNewScreen::LaidDown cards,
        int32_t lenCard);
    void onAddCard(int8_t roomId, int8_t boardId, int32_t userAdd, int8_t cardId, std::vector<int32_t> cardAdd);
    void onDenBai(int8_t roomId, int8_t boardId, int32_t winId, int32_t orderMoney);
    void onOnceWin(int8_t roomId, int8_t boardId, int32_t money);
    void onBuzzWithContent(std::string text);

    // How long the reading thread waits for the main thread to empty a seat.
    static constexpr double kLeaveHandOffSeconds = 5.0;

private:
    PhomNewLogicHandler() = default;

    struct Screens {
        std::shared_ptr<CardTableScreen> table;
        PhomNewScreen* phom = nullptr;
        explicit operator bool() const { return table && phom; }
    };
    static Screens screens();
    // Runs `step` with the screen on the main thread, when there is one.
    template <class Step>
    void onMain(Step step);
    // The same, for an event of the open table only, tested after the hop.
    template <class Step>
    void onMainForTable(int8_t roomId, int8_t boardId, Step step);

    void joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void callKick(int32_t kickedId);

    // The table of the last join read on the reading thread.
    OpenTable m_openTable;
};
