/*
 * Hands the start, a move and the winning move over to the table screen. Each handler copies its
 * arguments into a main-thread task, and the task asks for the screen only when it runs, because
 * the table may have closed since the event was read; without a screen the event is dropped.
 * Player quotas are written before the screen is told.
 */
#include "games/cotuong/network/CoTuongLogicHandler.h"

#include "app/PlaySound.h"
#include "app/Util.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "platform/foundation/RunLoop.h"

namespace {

// Passed as the next mover after a winning move, when no turn follows.
constexpr int32_t kNobody = -1;

} // namespace

CoTuongLogicHandler& CoTuongLogicHandler::getInstance()
{
    static CoTuongLogicHandler instance;
    return instance;
}

CoTuongLogicHandler::CoTuongLogicHandler() : TwoPlayerTableEvents(CoTuongCommand::kGameId, true) { }

void CoTuongLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
    int32_t ownerQuotaTime, int32_t clientQuotaTime)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoMoveFirst, interval, ownerQuotaTime, clientQuotaTime] {
        auto screen = table();
        if (!screen)
            return;
        // Quotas depend on ownership, not on who moves first: with owner 7, an owner quota of 600
        // and a client quota of 300, player 7 gets 600 and any other ChessPlayer 300.
        for (const auto& entry : screen->players()) {
            if (auto player = std::dynamic_pointer_cast<ChessPlayer>(entry))
                player->setQuotaTime(player->IDDB() == screen->ownerID() ? ownerQuotaTime : clientQuotaTime);
        }
        screen->startWithMoveFirst(whoMoveFirst, interval);
    });
}

void CoTuongLogicHandler::onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t from, int8_t to,
    int32_t nextMove, int32_t remainTime)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoMove, from, to, nextMove, remainTime] {
        auto screen = table();
        if (!screen)
            return;
        // A mover not found at the table only loses the quota update; the move itself still goes
        // to the screen.
        if (auto mover = screen->getPlayerWithID(whoMove))
            mover->setQuotaTime(remainTime);
        screen->moveWithWho(whoMove, from, to, nextMove);
    });
}

void CoTuongLogicHandler::onMoveAndWinWithRoomId(int8_t, int8_t, int32_t whoWin, int8_t from, int8_t to)
{
    // The winning move ends the open table whatever table it names.
    platform::dispatchToMain([this, whoWin, from, to] {
        auto screen = table();
        if (!screen)
            return;
        // The move goes to the screen before the board closes, so the closing message follows the
        // final position.
        screen->moveWithWho(whoWin, from, to, kNobody);
        if (whoWin == myUserId())
            PlaySound::playSoundWin();
        screen->closeBoardWithInfo(Util::format(text("VURO_whoWin"), { screen->findNameWithId(whoWin) }));
    });
}
