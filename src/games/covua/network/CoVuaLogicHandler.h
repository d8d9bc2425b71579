#pragma once

#include "games/common/ui/TwoPlayerTableEvents.h"

#include <cstdint>
#include <memory>

class ChessTableOperations;
class TwoPlayerTableOperations;

// Carries each chess event from the reading thread to the chess table. The
// shared table events are the two-player tables' own; the start, the move with
// its castling rook and promotion piece, the check notice and the promotion
// prompt are the game's. Start and move name no table but the start, which is
// tested against the open table on the main thread (board first, then room).
class CoVuaLogicHandler {
public:
    static CoVuaLogicHandler& getInstance();

    TwoPlayerTableEvents& tableEvents() { return m_tableEvents; }

    // Reading thread.
    void onStartGame(int8_t roomId, int8_t boardId, int32_t whoFirst, int32_t interval, int32_t ownerQquotaTime,
        int32_t quotaTime);
    void onMove(int32_t whoMove, int8_t from, int8_t to, int32_t next, int32_t quotaTime);
    void intoPalaceWithWhoMove(int32_t whoMove, int32_t type);
    void setElevateIndex(int32_t piece);
    void setFindKing(int32_t king);
    void fElevate(int32_t playerId);

private:
    CoVuaLogicHandler();
    static std::shared_ptr<TwoPlayerTableOperations> table();
    static std::shared_ptr<ChessTableOperations> chessTable();

    TwoPlayerTableEvents m_tableEvents;
};
