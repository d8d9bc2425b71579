#pragma once

#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/CustomUIScrollView.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroMessageHandler.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/caro/ui/CaroUtils.h"
#include "games/caro/ui/CaroView.h"
#include "games/common/ui/GameController.h"
#include "lobby/ReplyBytes.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"

#include <string>
#include <vector>

// The client signed in as Minh (id 7) with Caro chosen, on the board grid of
// room 3, ready to join board 8, whose other player is Anna (id 12).
class CaroTableTest : public LobbyFlowTest {
protected:
    using C = CaroCommand;
    static constexpr int8_t kRoom = 3;
    static constexpr int8_t kBoard = 8;
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kAnna = 12;
    static constexpr int32_t kStake = 100;

    CaroTableTest()
    {
        // Each test starts without a Caro screen, at the first zoom scale; the
        // handler stays registered.
        GameController::resetForTesting();
        CaroMessageHandler::registerWithGameController();
        GlobalLogicHandler::getInstance().addGameMessageHandler(CaroMessageHandler::getInstance());
        CaroBoard::setSavedZoomScale(1.0);
        // A new backend forgets the sounds loaded so far: the resources load them again.
        sound = std::make_shared<platform::RecordingSoundBackend>();
        platform::SystemSound::shared().setBackend(sound);
        Resources::resetForTesting();
        Resources::getInstance();
    }

    ~CaroTableTest() override
    {
        platform::SystemSound::shared().setBackend(nullptr);
        GameController::resetForTesting();
        CaroMessageHandler::registerWithGameController();
        CaroBoard::setSavedZoomScale(1.0);
    }

    // Signs in, chooses Caro through the server's reply and opens the grid.
    void openGrid()
    {
        signIn();
        auto me = UIController::myInfo();
        me->setIDDB(kMe);
        me->setName("Minh");
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(C::kGameId).received()));
        ASSERT_TRUE(waitUntil([] { return UIController::gameType() == C::kGameId; }));
        settle();
        EXPECT_EQ(BoardView::type(), BoardTiles::kTwoPlayers);
        grid = ScreenRegistry::make<BoardView>("BoardView");
        ASSERT_NE(grid, nullptr);
        grid->setRoomId(kRoom);
        push(grid);
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_BOARD_LIST));
        ReplyBytes boards(LobbyCommand::SC_BOARD_LIST);
        boards.byte(kRoom).byte(kBoard).byte(1).boolean(false).int32(kStake);
        ASSERT_TRUE(server.send(boards.received()));
        ASSERT_TRUE(waitUntil([&] { return grid->listBoard().size() == 1; }));
        settle();
    }

    // Taps board kBoard on the grid, checks the join request, and answers it with
    // the table: Anna and the user in that order; `annaOwns` decides the owner.
    void joinTable(bool annaOwns, bool annaReady = true)
    {
        openGrid();
        platform::Button* tile = nullptr;
        for (const auto& view : grid->scrollView()->subviews()) {
            auto* button = view->subviews().empty() ? nullptr : dynamic_cast<platform::Button*>(view->subviews().back().get());
            if (button)
                tile = button;
        }
        ASSERT_NE(tile, nullptr);
        driver.tap(*tile);
        settle();
        auto join = server.expectRequest(LobbyCommand::CS_JOIN_BOARD);
        ASSERT_TRUE(join);
        EXPECT_EQ(join->data(), (std::vector<uint8_t> { uint8_t(kRoom), uint8_t(kBoard), 0, 0 }));
        ReplyBytes reply(C::SC_JOINBOARD_SUCCESS);
        reply.byte(kRoom).byte(kBoard).int32(annaOwns ? kAnna : kMe).int32(kStake);
        reply.int32(kAnna).utf("Anna").int64(9000).int16(3).int32(250).boolean(annaReady);
        reply.int32(kMe).utf("Minh").int64(kMoney).int16(1).int32(120).boolean(false);
        send(reply);
        ASSERT_TRUE(waitUntil([] { return GameController::screen(GameController::Game::Caro) != nullptr; }));
        settle();
        table = std::dynamic_pointer_cast<CaroView>(GameController::screen(GameController::Game::Caro));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(driver.topScreen(), table.get());
        ASSERT_NE(table->board(), nullptr);
    }

    void send(const ReplyBytes& reply) { ASSERT_TRUE(server.send(reply.received())); }
    // A buzz after `reply`: once its text shows, every event sent before it has
    // been dealt with on the main thread as well.
    void deliverThenProbe(const ReplyBytes& reply, const std::string& probe)
    {
        send(reply);
        send(ReplyBytes(C::SC_BUZZ).utf("probe").utf(probe));
        ASSERT_TRUE(waitUntil([&] { return table->chatPlayers()[2].find(probe) != std::string::npos
                                          || bubbleText(2).find(probe) != std::string::npos; }));
        runUntilIdle();
    }
    template <class Done>
    void deliverUntil(const ReplyBytes& reply, Done done)
    {
        send(reply);
        ASSERT_TRUE(waitUntil(done));
        runUntilIdle();
    }

    static ReplyBytes start(int32_t firstMover, int32_t intervalMs = 20000, int8_t room = kRoom, int8_t board = kBoard)
    {
        ReplyBytes start(C::SC_START);
        start.byte(room).byte(board).int32(intervalMs).int32(firstMover).boolean(true);
        return start;
    }
    void startGame(int32_t firstMover, int32_t intervalMs = 20000)
    {
        deliverUntil(start(firstMover, intervalMs), [&] { return table->isInBoard(); });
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

    std::vector<uint8_t> request(int16_t command)
    {
        auto message = server.expectRequest(command);
        if (!message) {
            ADD_FAILURE() << "no request " << command;
            return {};
        }
        return message->data();
    }
    bool noMoveSent() { return !server.expectRequest(C::CS_MOVE, 0.2); }

    // The names of the sounds played since the last call.
    std::vector<std::string> soundsPlayed()
    {
        const auto& r = Resources::getInstance();
        const std::pair<uint32_t, const char*> names[] = { { r.ct_move_soundID, "MOVE" }, { r.ct_win_soundID, "WIN" },
            { r.com_onebeep, "beep" } };
        std::vector<std::string> played;
        for (const auto& event : sound->events()) {
            for (const auto& [id, name] : names) {
                if (id != 0 && event == "play " + std::to_string(id))
                    played.push_back(name);
            }
        }
        sound->clear();
        return played;
    }

    std::string startTitle() const { return table->btnStart()->titleLabel().text(); }
    std::string bubbleText(int32_t bubble) const
    {
        auto chat = table->chatBubble(bubble);
        if (!chat || chat->isHidden() || chat->subviews().empty())
            return {};
        auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
        return label ? label->text() : std::string {};
    }
    bool noticeShows(const std::string& line) const
    {
        return bubbleText(2).find(line) != std::string::npos || table->chatPlayers()[2].find(line) != std::string::npos;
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
    static std::string upper(const char* key) { return platform::TextCase::uppercase(text(key)); }

    std::shared_ptr<platform::RecordingSoundBackend> sound;
    std::shared_ptr<BoardView> grid;
    std::shared_ptr<CaroView> table;
};
