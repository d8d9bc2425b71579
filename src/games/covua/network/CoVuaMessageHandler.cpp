/*
 * Decodes the chess commands and hands their values to CoVuaLogicHandler, which moves them to the
 * main thread. The constructor gives the base class a table of command ids and reader functions,
 * along with the shared table events. Each reader takes its fields in the order they were written,
 * so the order of the reads must not change.
 */
#include "games/covua/network/CoVuaMessageHandler.h"

#include "games/common/ui/ChessCommandReader.h"
#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaLogicHandler.h"
#include "transport/Message.h"

using transport::Message;
using C = CoVuaCommand;

namespace {

void readStart(Message& message)
{
    const auto start = ChessCommandReader::readStart(message);
    CoVuaLogicHandler::getInstance().onStartGame(
        start.roomId, start.boardId, start.whoMovesFirst, start.interval, start.ownerQuota, start.clientQuota);
}

void readMove(Message& message)
{
    auto& logic = CoVuaLogicHandler::getInstance();
    const auto move = ChessCommandReader::readMove(message);
    // A move that ends before its type byte plays as a plain move (readByte
    // gives 0 past the end).
    const int8_t type = message.readByte();
    // What the type byte says is passed on before the move itself, since a promotion piece has to
    // be known when the pawn is moved. Type 8 gives castling type 1, type 9 gives type 2, and type
    // 5 names a queen.
    if (type == C::kCastleKingSide)
        logic.intoPalaceWithWhoMove(move.who, 1);
    else if (type == C::kCastleQueenSide)
        logic.intoPalaceWithWhoMove(move.who, 2);
    else if (type != C::kPlainMove)
        logic.setElevateIndex(type);
    logic.onMove(move.who, move.from, move.to, move.next, move.quota);
}

void readCheck(Message& message)
{
    // A notice without its byte reads 0: the white king.
    CoVuaLogicHandler::getInstance().setFindKing(message.readByte());
}

void readPromotion(Message& message)
{
    // The leading byte is not used, but it must be read to bring the reader to the player's id.
    message.readByte();
    CoVuaLogicHandler::getInstance().fElevate(message.readInt());
}

} // namespace

const std::shared_ptr<CoVuaMessageHandler>& CoVuaMessageHandler::getInstance() { return instance<CoVuaMessageHandler>(); }

bool CoVuaMessageHandler::registerWithGameController() { return registerInstance<CoVuaMessageHandler>(C::kGameId); }

CoVuaMessageHandler::CoVuaMessageHandler()
    : TwoPlayerMessageHandler(C::kGameId, CoVuaLogicHandler::getInstance().tableEvents(),
          { { C::SC_START, nullptr, readStart }, { C::SC_MOVE, nullptr, readMove },
              { C::SC_PLAYING, "SC_PLAYING", readCheck }, { C::SC_CHESS_COMMAND, "CHESS_COMMAND", readPromotion } })
{
}
