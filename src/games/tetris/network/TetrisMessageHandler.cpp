#include "games/tetris/network/TetrisMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/GameController.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "transport/NamedException.h"

#include <algorithm>

using platform::Log;
using transport::Message;
using C = TetrisCommand;

namespace {

// The bytes of a list whose length came first; a list cut short throws, so
// nothing of it is handed on.
std::vector<int8_t> readBytes(Message& message, int8_t count)
{
    const auto raw = message.readDataWithLength(count);
    return { raw.begin(), raw.end() };
}

} // namespace

const std::shared_ptr<TetrisMessageHandler>& TetrisMessageHandler::getInstance()
{
    static const std::shared_ptr<TetrisMessageHandler> instance = std::make_shared<TetrisMessageHandler>();
    return instance;
}

bool TetrisMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::Tetris, [] { return getInstance(); });
    return true;
}

TetrisMessageHandler::TetrisMessageHandler() : gameLogicHandler(TetrisLogicHandler::getInstance()) { }

bool TetrisMessageHandler::isGameType(int8_t gameId) const { return gameId == C::kGameId; }

void TetrisMessageHandler::onPostSetupGameType()
{
    GlobalMessageHandler::getInstance().setGameMessageHandler(getInstance());
    UIController::setGameTitle(Util::format("%@", { Resources::getInstance().textOrEmpty("VURO_tetris") }));
    IBoardGridScreen::setType(IBoardGridScreen::kTwoPlayers);
}

void TetrisMessageHandler::onMessage(Message& message)
{
    const int command = message.commandId();
    Log::format("message id: %d", command);
    try {
        switch (command) {
        case C::SC_JOINBOARD_SUCCESS:
        case C::SC_CHAT_FROM_BOARD:
        case C::SC_KICK:
        case C::SC_SOMEONE_JOINBOARD:
        case C::SC_SOMEONE_LEAVEBOARD:
        case C::SC_SOMEONE_READY:
        case C::SC_SET_MONEY:
        case C::SC_FORCE_LOSE:
        case C::SC_OPPONENT_WANT_DRAW:
        case C::SC_GAME_RESULT:
        case C::SC_BUZZ:
            gameLogicHandler.onSharedTableMessage(message);
            break;
        case C::SC_START:
            Log::print("SC_START");
            readStart(message);
            break;
        case C::SC_TETRIS_COMMAND:
            readTetrisCommand(message);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void TetrisMessageHandler::readStart(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t length = message.readByte();
    // A game cannot be dealt from no pieces, and a shape the board does not know
    // cannot fall: such a start is refused before it reaches the table.
    if (length < 1) {
        Log::format("tetris start with %d shapes refused", length);
        return;
    }
    const std::vector<int8_t> bricks = readBytes(message, length);
    for (int8_t shape : bricks)
        Log::format("++++ %d", shape);
    if (std::any_of(bricks.begin(), bricks.end(), [](int8_t shape) { return shape < 0 || shape >= C::kShapes; })) {
        Log::print("tetris start naming an unknown shape refused");
        return;
    }
    gameLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, bricks);
}

void TetrisMessageHandler::readTetrisCommand(Message& message)
{
    const int8_t sub = message.readByte();
    Log::format("SC_TETRIS_COMMAND %d", sub);
    switch (sub) {
    case C::SC_TETRIS_ADD_ROWS: {
        const int8_t rowsCleared = message.readByte();
        const int32_t userId = message.readInt();
        const int8_t count = message.readByte();
        const std::vector<int8_t> holes = count < 1 ? std::vector<int8_t> {} : readBytes(message, count);
        gameLogicHandler.setRowsOfOpponentWithnDel(userId, rowsCleared);
        gameLogicHandler.readRowAddWithUserId(userId, holes);
        break;
    }
    case C::SC_TETRIS_HEIGHT:
        gameLogicHandler.getHeightFromServerWithHeight(message.readByte());
        break;
    default:
        gameLogicHandler.ReadLevelFromServerWithSpeed(message.readByte());
        break;
    }
}
