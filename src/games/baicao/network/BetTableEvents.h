#pragma once

#include "app/model/Player.h"
#include "games/common/ui/GameController.h"
#include "lobby/OpenTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BetTableScreen;
class CardTableScreen;

// The events the Ba cây and Xì dách tables share, carried from the reading
// thread to the table screen on the main thread: joining, seats, readiness,
// bets, chat, kicks, money, score texts and buzzes. Each game's logic handler
// adds its own game events. Events naming a table test it against the last join
// read on the reading thread.
class BetTableEvents {
public:
    virtual ~BetTableEvents() = default;

    using PlayerList = std::vector<std::shared_ptr<Player>>;

    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<Player> player);
    void onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithId(int32_t userId, bool ready);
    void onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money, int32_t who);
    void onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money, std::string des);
    void onDiemSoWithWho(int32_t who, std::string des);
    void onBuzzWithContent(std::string text);

    // How long the reading thread waits for the main thread to empty a seat.
    static constexpr double kLeaveHandOffSeconds = 5.0;

protected:
    explicit BetTableEvents(GameController::Game game) : m_game(game) { }

    bool isOpenTable(int8_t roomId, int8_t boardId) const { return m_openTable.isOpen(roomId, boardId); }
    GameController::Game game() const { return m_game; }

    struct Screens {
        std::shared_ptr<CardTableScreen> table;
        BetTableScreen* bets = nullptr;
        explicit operator bool() const { return table && bets; }
    };
    Screens screens() const;
    // Runs `step` with the screen on the main thread, when there is one.
    template <class Step>
    void onMain(Step step);

private:
    void joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void callKick(int32_t kickedId);

    GameController::Game m_game;
    OpenTable m_openTable;
};

#include "games/baicao/network/BetTableScreen.h"
#include "games/common/ui/CardTableScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

template <class Step>
void BetTableEvents::onMain(Step step)
{
    platform::dispatchToMain([this, step = std::move(step)]() mutable {
        const Screens found = screens();
        if (!found) {
            platform::Log::format("no table screen of game %d for a table event", GameController::gameId(m_game));
            return;
        }
        step(*found.table, *found.bets);
    });
}
