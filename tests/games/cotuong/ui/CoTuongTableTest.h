#pragma once

#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "games/common/ui/GameController.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"
#include "games/cotuong/ui/CCBoard.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "lobby/ReplyBytes.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"

#include <algorithm>
#include <string>
#include <vector>

// The client signed in as Minh (id 7) with Cờ tướng chosen, on the board grid of
// room 3, ready to join board 8, whose other player is Anna (id 12).
class CoTuongTableTest : public LobbyFlowTest {
protected:
    using C = CoTuongCommand;
    static constexpr int8_t kRoom = 3;
    static constexpr int8_t kBoard = 8;
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kAnna = 12;
    static constexpr int32_t kStake = 100;

    // Square codes of the first mover's frame: (column + 3) + 16 x (row from the top + 3).
    static constexpr uint8_t square(int column, int rowFromTop) { return uint8_t((column + 3) + 16 * (rowFromTop + 3)); }

    CoTuongTableTest()
    {
        // Each test starts without a Cờ tướng screen; the handler stays registered.
        GameController::resetForTesting();
        CoTuongMessageHandler::registerWithGameController();
        GlobalLogicHandler::getInstance().addGameMessageHandler(CoTuongMessageHandler::getInstance());
        // A new backend forgets the sounds loaded so far: the resources load them again.
        sound = std::make_shared<platform::RecordingSoundBackend>();
        platform::SystemSound::shared().setBackend(sound);
        Resources::resetForTesting();
        Resources::getInstance();
    }

    ~CoTuongTableTest() override
    {
        platform::SystemSound::shared().setBackend(nullptr);
        GameController::resetForTesting();
        CoTuongMessageHandler::registerWithGameController();
    }

    // Signs in, chooses Cờ tướng through the server's reply and opens the grid.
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
        ASSERT_TRUE(waitUntil([] { return GameController::screen(GameController::Game::CoTuong) != nullptr; }));
        settle();
        table = std::dynamic_pointer_cast<CoTuongView>(GameController::screen(GameController::Game::CoTuong));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(driver.topScreen(), table.get());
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
    // Delivers and waits for `done` to hold on the main thread.
    template <class Done>
    void deliverUntil(const ReplyBytes& reply, Done done)
    {
        send(reply);
        ASSERT_TRUE(waitUntil(done));
        runUntilIdle();
    }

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
    static ReplyBytes tableEvent(int16_t command)
    {
        ReplyBytes event(command);
        event.byte(kRoom).byte(kBoard);
        return event;
    }

    // A tap on grid point (x, y) of the board, rows counted from the bottom.
    void tapPoint(int x, int y)
    {
        const auto& board = *table->board();
        const platform::Point local = board.geometry().convertPoint(x, y);
        driver.tapAt({ board.frame().origin.x + local.x, board.frame().origin.y + local.y });
        runUntilIdle();
    }

    // The next request with this id, as its payload bytes.
    std::vector<uint8_t> request(int16_t command)
    {
        auto message = server.expectRequest(command);
        if (!message) {
            ADD_FAILURE() << "no request " << command;
            return {};
        }
        return message->data();
    }

    // The names of the sounds played since the last call ("MOVE", "EAT", ...).
    std::vector<std::string> soundsPlayed()
    {
        const auto& r = Resources::getInstance();
        const std::pair<uint32_t, const char*> names[] = { { r.ct_move_soundID, "MOVE" }, { r.ct_click_soundID, "CLICK" },
            { r.ct_eat_soundID, "EAT" }, { r.ct_chieu_soundID, "CHIEU" }, { r.ct_win_soundID, "WIN" },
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
    // Whether the middle bubble shows `line` or will at its next step (a bubble
    // keeps each text for 3 s and joins the texts that come meanwhile).
    bool noticeShows(const std::string& line) const
    {
        return bubbleText(2).find(line) != std::string::npos || table->chatPlayers()[2].find(line) != std::string::npos;
    }
    std::string alertMessage() const
    {
        auto* alert = driver.visibleAlert();
        return alert ? alert->message() : std::string {};
    }
    void dismissAlert(const char* key = "VURO_OK")
    {
        ASSERT_TRUE(driver.visibleAlert());
        driver.tapAlertButton(text(key));
        runUntilIdle();
    }
    static std::string upper(const char* key) { return platform::TextCase::uppercase(text(key)); }

    std::shared_ptr<platform::RecordingSoundBackend> sound;
    std::shared_ptr<BoardView> grid;
    std::shared_ptr<CoTuongView> table;
};
