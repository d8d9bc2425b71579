#pragma once

#include "games/common/ui/TwoPlayerTableFlowTest.h"

#include "app/Util.h"
#include "app/ui/CustomUIScrollView.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroMessageHandler.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/caro/ui/CaroUtils.h"
#include "games/caro/ui/CaroView.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

// The client signed in as Minh (id 7) with Caro chosen, on the board grid of
// room 3, ready to join board 8, whose other player is Anna (id 12). Each test
// starts at the first zoom scale.
class CaroTableTest
    : public TwoPlayerTableFlowTest<CaroView, CaroMessageHandler, CaroCommand::kGameId> {
protected:
    using C = CaroCommand;

    CaroTableTest() { CaroBoard::setSavedZoomScale(1.0); }
    ~CaroTableTest() override { CaroBoard::setSavedZoomScale(1.0); }

    void joinTable(bool annaOwns, bool annaReady = true)
    {
        TwoPlayerTableFlowTest::joinTable(annaOwns, annaReady);
        ASSERT_NE(table->board(), nullptr);
    }

    static ReplyBytes start(int32_t firstMover, int32_t intervalMs = 20000, int8_t room = kRoom, int8_t board = kBoard)
    {
        ReplyBytes start(C::SC_START);
        start.byte(room).byte(board).int32(intervalMs).int32(firstMover).boolean(true);
        return start;
    }
    void startGame(int32_t firstMover, int32_t intervalMs = 20000)
    {
        // Waits for the start itself, not for a game to run: one may run already.
        deliverThenProbe(start(firstMover, intervalMs));
        ASSERT_TRUE(table->isInBoard());
    }
    static ReplyBytes move(int32_t who, int8_t x, int8_t y, int32_t next, int8_t room = kRoom, int8_t board = kBoard)
    {
        ReplyBytes move(C::SC_MOVE);
        move.byte(room).byte(board).int32(who).byte(x).byte(y).int32(next);
        return move;
    }
    void reportMove(int32_t who, int8_t x, int8_t y, int32_t next)
    {
        const int32_t before = table->board()->totalMovedCells();
        deliverUntil(move(who, x, y, next), [&] { return table->board()->totalMovedCells() == before + 1; });
    }
    static ReplyBytes moveAndWin(int32_t who, int8_t x, int8_t y, int8_t winX, int8_t winY, int8_t room = kRoom,
        int8_t board = kBoard)
    {
        ReplyBytes win(C::SC_MOVE_AND_WIN);
        win.byte(room).byte(board).int32(who).byte(x).byte(y).byte(winX).byte(winY).byte(1).byte(1);
        return win;
    }

    // The cell's centre in window points, scrolled into view first.
    platform::Point cellOnScreen(int32_t x, int32_t y)
    {
        auto& board = *table->board();
        const platform::Point centre = CaroUtils::convertBoardPointToScreenPointWithX(x, y);
        const double scale = board.scrollCaroBoard()->zoomScale();
        const double w = CaroCell::realCellWidth() * scale;
        board.scrollCaroBoard()->scrollRectToVisible({ centre.x * scale - w, centre.y * scale - w, 2 * w, 2 * w }, false);
        runUntilIdle();
        return board.viewCaroBoard()->convertPointTo(centre, nullptr);
    }
    void tapCell(int32_t x, int32_t y)
    {
        driver.tapAt(cellOnScreen(x, y));
        // Past the double tap's wait, so the next tap starts afresh.
        driver.advance(0.5);
    }

    bool noMoveSent() { return !server.sentBeforeBarrier(C::CS_MOVE); }

    // The names of the sounds played since the last call.
    std::vector<std::string> soundsPlayed()
    {
        const auto& r = Resources::getInstance();
        return TwoPlayerTableFlowTest::soundsPlayed(
            { { r.ct_move_soundID, "MOVE" }, { r.ct_win_soundID, "WIN" }, { r.com_onebeep, "beep" } });
    }

    std::string stoneName(int32_t x, int32_t y) const
    {
        auto stone = table->board()->stoneAt(x, y);
        return stone && stone->image() ? stone->image()->name() : std::string {};
    }
    // The right-hand column's captions, top to bottom.
    std::vector<std::string> columnCaptions() const
    {
        std::vector<std::string> captions;
        for (const auto& view : table->viewRight()->subviews()) {
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                captions.push_back(label->text());
        }
        return captions;
    }
};
