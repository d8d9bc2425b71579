#pragma once

#include "games/common/ui/TwoPlayerTableFlowTest.h"

#include "app/Util.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"
#include "games/cotuong/ui/CCBoard.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

// The client signed in as Minh (id 7) with Cờ tướng chosen, on the board grid of
// room 3, ready to join board 8, whose other player is Anna (id 12).
class CoTuongTableTest
    : public TwoPlayerTableFlowTest<CoTuongView, CoTuongMessageHandler, CoTuongCommand::kGameId> {
protected:
    using C = CoTuongCommand;

    // Square codes of the first mover's frame: (column + 3) + 16 x (row from the top + 3).
    static constexpr uint8_t square(int column, int rowFromTop) { return uint8_t((column + 3) + 16 * (rowFromTop + 3)); }

    ReplyBytes start(int32_t firstMover, int32_t intervalMs = 60000, int32_t ownerQuota = 600000, int32_t otherQuota = 300000)
    {
        ReplyBytes start(C::SC_START);
        start.byte(kRoom).byte(kBoard).int32(intervalMs).int32(firstMover).int32(ownerQuota).int32(otherQuota);
        return start;
    }
    void startGame(int32_t firstMover, int32_t intervalMs = 60000)
    {
        deliverUntil(start(firstMover, intervalMs), [&] { return table->isInBoard(); });
    }
    static ReplyBytes move(int32_t who, uint8_t from, uint8_t to, int32_t next, int32_t remain = 540000)
    {
        ReplyBytes move(C::SC_MOVE);
        move.byte(kRoom).byte(kBoard).int32(who).byte(int8_t(from)).byte(int8_t(to)).int32(next).int32(remain);
        return move;
    }
    void reportMove(int32_t who, uint8_t from, uint8_t to, int32_t next, int32_t remain = 540000)
    {
        deliverUntil(move(who, from, to, next, remain), [&] { return table->turn() == next; });
    }

    // A tap on grid point (x, y) of the board, rows counted from the bottom.
    void tapPoint(int x, int y)
    {
        const auto& board = *table->board();
        const platform::Point local = board.geometry().convertPoint(x, y);
        driver.tapAt({ board.frame().origin.x + local.x, board.frame().origin.y + local.y });
        runUntilIdle();
    }

    // The names of the sounds played since the last call ("MOVE", "EAT", ...).
    std::vector<std::string> soundsPlayed()
    {
        const auto& r = Resources::getInstance();
        return TwoPlayerTableFlowTest::soundsPlayed({ { r.ct_move_soundID, "MOVE" }, { r.ct_click_soundID, "CLICK" },
            { r.ct_eat_soundID, "EAT" }, { r.ct_chieu_soundID, "CHIEU" }, { r.ct_win_soundID, "WIN" },
            { r.com_onebeep, "beep" } });
    }
};
