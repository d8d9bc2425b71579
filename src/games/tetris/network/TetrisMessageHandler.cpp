/*
 * Decodes a start and command 80 and hands the values to TetrisLogicHandler, which posts them on.
 * The constructor gives both readers to the base class in a command table. Each read moves on
 * through the message, so the order of the reads is the wire format and must stay as it is.
 */
#include "games/tetris/network/TetrisMessageHandler.h"

#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisLogicHandler.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

#include <algorithm>
#include <vector>

using platform::Log;
using transport::Message;
using C = TetrisCommand;

namespace {

// The bytes of a list whose length came first; a list cut short throws, so
// nothing of it is handed on.
std::vector<int8_t> readBytes(Message& message, int8_t count)
{
    // Both callers pass a count of at least 1, so a negative byte is not used as a length.
    const auto raw = message.readDataWithLength(count);
    return { raw.begin(), raw.end() };
}

void readStart(Message& message)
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
    // One shape outside 0 to 6 refuses the whole sequence, not just its own entry.
    if (std::any_of(bricks.begin(), bricks.end(), [](int8_t shape) { return shape < 0 || shape >= C::kShapes; })) {
        Log::print("tetris start naming an unknown shape refused");
        return;
    }
    TetrisLogicHandler::getInstance().onStartGameWithRoomId(table.roomId, table.boardId, bricks);
}

void readTetrisCommand(Message& message)
{
    const auto& logic = TetrisLogicHandler::getInstance();
    const int8_t sub = message.readByte();
    Log::format("SC_TETRIS_COMMAND %d", sub);
    switch (sub) {
    case C::SC_TETRIS_ADD_ROWS: {
        const int8_t rowsCleared = message.readByte();
        const int32_t userId = message.readInt();
        const int8_t count = message.readByte();
        // A count of zero or less gives an empty list without a read; the cleared rows are still
        // reported below.
        const std::vector<int8_t> holes = count < 1 ? std::vector<int8_t> {} : readBytes(message, count);
        // Handed on only after the hole columns are read, so a list cut short leaves the
        // opponent's count unchanged too.
        logic.setRowsOfOpponentWithnDel(userId, rowsCleared);
        logic.readRowAddWithUserId(userId, holes);
        break;
    }
    case C::SC_TETRIS_HEIGHT:
        logic.getHeightFromServerWithHeight(message.readByte());
        break;
    // Sub-commands other than 0 and 1 are read as a level, so a new one needs its own case or its
    // first byte would set the speed.
    default:
        logic.ReadLevelFromServerWithSpeed(message.readByte());
        break;
    }
}

} // namespace

const std::shared_ptr<TetrisMessageHandler>& TetrisMessageHandler::getInstance()
{
    return instance<TetrisMessageHandler>();
}

bool TetrisMessageHandler::registerWithGameController() { return registerInstance<TetrisMessageHandler>(C::kGameId); }

TetrisMessageHandler::TetrisMessageHandler()
    : TwoPlayerMessageHandler(C::kGameId, TetrisLogicHandler::getInstance(),
          { { C::SC_START, "SC_START", readStart }, { C::SC_TETRIS_COMMAND, nullptr, readTetrisCommand } },
          IdLog::EveryCommand, { C::SC_DRAW, C::SC_DENY_DRAW, C::SC_WANT_LOSE })
{
}
