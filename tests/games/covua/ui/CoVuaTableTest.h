#pragma once

#include "games/common/ui/TwoPlayerTableFlowTest.h"

#include "app/Resources.h"

#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaMessageHandler.h"
#include "games/covua/ui/CellEffect.h"
#include "games/covua/ui/CoVuaView.h"
#include "games/covua/ui/PhongCapView.h"
#include "games/covua/ui/PieceView.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// The two-player table flow with chess chosen.
class CoVuaTableTest
    : public TwoPlayerTableFlowTest<CoVuaView, CoVuaMessageHandler, CoVuaCommand::kGameId> {
protected:
    using Flow = TwoPlayerTableFlowTest<CoVuaView, CoVuaMessageHandler, CoVuaCommand::kGameId>;
    using C = CoVuaCommand;
    static constexpr int16_t SC_SOMEONE_READY = 16;
    static constexpr int16_t SC_FORCE_LOSE = 23;
    static constexpr int16_t SC_WANT_LOSE = 27;
    static constexpr int16_t SC_GAME_RESULT = 37;

    // The square code of a square named as on a chess board: file 'a'..'h', rank 1..8.
    static constexpr uint8_t sq(char file, int rank) { return uint8_t(10 * (file - 'a') + rank - 1); }

    // The names of the chess sounds played since the last call.
    std::vector<std::string> soundsPlayed()
    {
        const auto& r = Resources::getInstance();
        return Flow::soundsPlayed({ { r.ct_move_soundID, "MOVE" }, { r.ct_click_soundID, "CLICK" },
            { r.ct_eat_soundID, "EAT" }, { r.ct_chieu_soundID, "CHIEU" }, { r.ct_win_soundID, "WIN" },
            { r.com_onebeep, "beep" } });
    }

    static ReplyBytes start(int32_t firstMover, int32_t interval = 60, int32_t ownerQuota = 600, int32_t otherQuota = 300)
    {
        ReplyBytes start(C::SC_START);
        start.byte(kRoom).byte(kBoard).int32(interval).int32(firstMover).int32(ownerQuota).int32(otherQuota);
        return start;
    }
    // Waits for the start itself, not for a game to run: one may run already.
    void startGame(int32_t firstMover)
    {
        deliverThenProbe(start(firstMover));
        ASSERT_TRUE(table->isInBoard());
        driver.advance(0.6);
    }
    static ReplyBytes move(int32_t who, uint8_t from, uint8_t to, int32_t next, int32_t quota = 500, int8_t type = 0)
    {
        ReplyBytes move(C::SC_MOVE);
        move.int32(who).byte(int8_t(from)).byte(int8_t(to)).int32(next).int32(quota).byte(type);
        return move;
    }
    // A move the server reports, played out to its end.
    void reportMove(int32_t who, uint8_t from, uint8_t to, int32_t next, int32_t quota = 500, int8_t type = 0)
    {
        deliverUntil(move(who, from, to, next, quota, type), [&] { return table->turn() == next; });
        driver.advance(0.6);
    }

    // A tap on the square (row, column) of the screen, row 0 at the top.
    void tapSquare(int row, int column)
    {
        driver.tapAt(table->geometry().pieceCentre(row, column));
        runUntilIdle();
    }
    // The user's move by taps on the piece and its target; answers the request's
    // payload. The piece the user moved last stays the selected one: the first
    // tap on it next time only lets it go, and a second one raises it.
    std::vector<uint8_t> playByTaps(int fromRow, int fromColumn, int toRow, int toColumn, int pieceTaps = 1)
    {
        for (int tap = 0; tap < pieceTaps; ++tap)
            tapSquare(fromRow, fromColumn);
        tapSquare(toRow, toColumn);
        return request(C::CS_MOVE);
    }

    // The picture of the piece on (row, column): "qc_16.png" for the white king;
    // "" for an empty square.
    std::string pieceOn(int row, int column) const
    {
        auto piece = table->getPieceViewFromXY(row, column);
        return piece ? piece->picture()->image()->name() : std::string {};
    }
    // The squares marked as targets, as (row, column), row by row.
    std::vector<std::pair<int, int>> marks() const
    {
        std::vector<std::pair<int, int>> squares;
        for (const auto& mark : table->cellEffects())
            squares.emplace_back(mark->getX(), mark->getY());
        std::sort(squares.begin(), squares.end());
        return squares;
    }

    bool pickerShown() const { return table->pcView() && table->pcView()->rootView()->superview() != nullptr; }
};
