#pragma once

#include "app/model/Player.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/CardInfo.h"
#include "lobby/OpenTable.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CardTableScreen;
class TienLenScreen;
class TienLenService;

// Carries what the southern Tiến lên message handler read to the table screen.
// Entry points run on the reading thread: they test the event against the open
// table where the game asks it there, and post the values to the main thread,
// where the screen is called. The northern handler is the same class with the
// differences its subclass gives.
class TienLenLogicHandler {
public:
    static TienLenLogicHandler& getInstance();
    virtual ~TienLenLogicHandler() = default;

    using PlayerList = std::vector<std::shared_ptr<Player>>;

    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int8_t seat, std::shared_ptr<Player> player);
    void onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithId(int32_t userId, bool ready);
    void onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money);
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards, int32_t interval,
        int32_t whoMoveFirst);
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<uint8_t> cards, int32_t nextMove);
    void onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t whoSkip, int32_t nextMove, bool clearCurrentCards);
    void onStopGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoShowCard, std::vector<uint8_t> cardsShow);
    void onSomeOneFinishWithRoomId(int8_t roomId, int8_t boardId, int32_t whoFinish, int8_t position, int32_t money,
        int32_t exp);
    void onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money, std::string des);
    void onForceFinishWithRoomId(int8_t roomId, int8_t boardId, CardInfo forceFinishCards);
    void onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info);
    void onBuzzWithContent(std::string text);

    // How long the reading thread waits for the main thread to empty a seat.
    static constexpr double kLeaveHandOffSeconds = 5.0;

protected:
    explicit TienLenLogicHandler(GameController::Game game);

    // The variant's differences.
    // Whether the first-match flag is raised when others join or leave and
    // cleared when a game stops (southern), or only raised when the user joins.
    virtual bool firstMatchFollowsTheTable() const { return true; }
    virtual bool checkForceFinish(std::span<const uint8_t> dealt, bool newGame) const;
    // Claims beyond the common instant win: none in the south.
    virtual int extraClaims(std::span<const uint8_t>, bool, int32_t) const { return 0; }
    virtual TienLenService& service() const;

private:
    struct Screens {
        std::shared_ptr<CardTableScreen> table;
        TienLenScreen* tienLen = nullptr;
        explicit operator bool() const { return table && tienLen; }
    };
    Screens screens() const;
    // Runs `step` with the screen on the main thread, when there is one.
    template <class Step>
    void onMain(Step step);

    void joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void startGame(std::vector<uint8_t> cards, int32_t interval, int32_t whoMoveFirst, int8_t roomId, int8_t boardId);
    void callKick(int32_t kickedId);

    GameController::Game m_game;
    // The table of the last join read on the reading thread; the events read
    // after it are tested against it there.
    OpenTable m_openTable;
};
