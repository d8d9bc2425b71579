#include "games/cotuong/network/CoTuongLogicHandler.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "platform/foundation/RunLoop.h"

using C = CoTuongCommand;

namespace {

constexpr int32_t kNobody = -1;

std::string coTuongText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

int32_t myUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

} // namespace

CoTuongLogicHandler& CoTuongLogicHandler::getInstance()
{
    static CoTuongLogicHandler instance;
    return instance;
}

CoTuongLogicHandler::CoTuongLogicHandler()
    : m_tableEvents(GameController::Game::CoTuong, CoTuongCommand::kGameId,
          { { C::SC_JOINBOARD_SUCCESS, "SC_JOINBOARD_SUCCESS" }, { C::SC_CHAT_FROM_BOARD, "SC_CHAT_FROM_BOARD" },
              { C::SC_KICK, "SC_KICK" }, { C::SC_SOMEONE_JOINBOARD, "SC_SOMEONE_JOINBOARD" },
              { C::SC_SOMEONE_LEAVEBOARD, "SC_SOMEONE_LEAVEBOARD" }, { C::SC_SOMEONE_READY, "SC_SOMEONE_READY" },
              { C::SC_SET_MONEY, "SC_SET_MONEY" }, { C::SC_FORCE_LOSE, "SC_FORCE_LOSE" },
              { C::SC_OPPONENT_WANT_DRAW, "SC_OPPONENT_WANT_DRAW" }, { C::SC_DRAW, "SC_DRAW" },
              { C::SC_DENY_DRAW, "SC_DENY_DRAW" }, { C::SC_WANT_LOSE, "SC_WANT_LOSE" },
              { C::SC_GAME_RESULT, "SC_GAME_RESULT" } },
          TwoPlayerTableEvents::JoinedNames::LowerCase)
{
}

std::shared_ptr<TwoPlayerTableOperations> CoTuongLogicHandler::table()
{
    return GameController::twoPlayerScreen(GameController::Game::CoTuong);
}

void CoTuongLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    std::vector<std::shared_ptr<ChessPlayer>> players)
{
    m_tableEvents.onJoinGameSuccessWithRoomId(roomId, boardId, ownerId, money, std::move(players));
}

void CoTuongLogicHandler::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId)
{
    m_tableEvents.onChatFromBoardWithRoomId(roomId, boardId, text, fromId);
}

void CoTuongLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
    int32_t ownerQuotaTime, int32_t clientQuotaTime)
{
    if (!m_tableEvents.isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([whoMoveFirst, interval, ownerQuotaTime, clientQuotaTime] {
        auto screen = table();
        if (!screen)
            return;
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
    if (!m_tableEvents.isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([whoMove, from, to, nextMove, remainTime] {
        auto screen = table();
        if (!screen)
            return;
        if (auto mover = screen->getPlayerWithID(whoMove))
            mover->setQuotaTime(remainTime);
        screen->moveWithWho(whoMove, from, to, nextMove);
    });
}

void CoTuongLogicHandler::onMoveAndWinWithRoomId(int8_t, int8_t, int32_t whoWin, int8_t from, int8_t to)
{
    // The winning move ends the open table whatever table it names.
    platform::dispatchToMain([whoWin, from, to] {
        auto screen = table();
        if (!screen)
            return;
        screen->moveWithWho(whoWin, from, to, kNobody);
        if (whoWin == myUserId())
            PlaySound::playSoundWin();
        screen->closeBoardWithInfo(Util::format(coTuongText("VURO_whoWin"), { screen->findNameWithId(whoWin) }));
    });
}
