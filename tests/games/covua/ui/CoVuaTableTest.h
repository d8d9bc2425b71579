#pragma once

#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/GameController.h"
#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaMessageHandler.h"
#include "games/covua/ui/CellEffect.h"
#include "games/covua/ui/CoVuaView.h"
#include "games/covua/ui/PhongCapView.h"
#include "games/covua/ui/PieceView.h"
#include "lobby/ReplyBytes.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextCase.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"

#include <algorithm>
#include <string>
#include <vector>

// The client signed in as Minh (id 7) with chess chosen, on the board grid of
// room 3, ready to join board 8, whose other player is Anna (id 12).
class CoVuaTableTest : public LobbyFlowTest {
protected:
    using C = CoVuaCommand;
    static constexpr int8_t kRoom = 3;
    static constexpr int8_t kBoard = 8;
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kAnna = 12;
    static constexpr int32_t kStake = 100;
    static constexpr int16_t SC_SOMEONE_READY = 16;
    static constexpr int16_t SC_FORCE_LOSE = 23;
    static constexpr int16_t SC_WANT_LOSE = 27;
    static constexpr int16_t SC_GAME_RESULT = 37;
    static constexpr int16_t SC_BUZZ = 103;

    // The square code of a square named as on a chess board: file 'a'..'h', rank 1..8.
    static constexpr uint8_t sq(char file, int rank) { return uint8_t(10 * (file - 'a') + rank - 1); }

    CoVuaTableTest()
    {
        // Each test starts without a chess screen; the handler stays registered.
        GameController::resetForTesting();
        CoVuaMessageHandler::registerWithGameController();
        GlobalLogicHandler::getInstance().addGameMessageHandler(CoVuaMessageHandler::getInstance());
        // A new backend forgets the sounds loaded so far: the resources load them again.
        sound = std::make_shared<platform::RecordingSoundBackend>();
        platform::SystemSound::shared().setBackend(sound);
        Resources::resetForTesting();
        Resources::getInstance();
    }

    ~CoVuaTableTest() override
    {
        platform::SystemSound::shared().setBackend(nullptr);
        GameController::resetForTesting();
        CoVuaMessageHandler::registerWithGameController();
    }

    // Signs in, chooses chess through the server's reply, opens the grid, taps
    // board kBoard and answers the join with Anna and the user in that order.
    void joinTable(bool annaOwns, bool annaReady = true)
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
        platform::Button* tile = nullptr;
        for (const auto& view : grid->scrollView()->subviews()) {
            auto* button = view->subviews().empty() ? nullptr : dynamic_cast<platform::Button*>(view->subviews().back().get());
            if (button)
                tile = button;
        }
        ASSERT_NE(tile, nullptr);
        driver.tap(*tile);
        settle();
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_JOIN_BOARD));
        ReplyBytes reply(LobbyCommand::SC_JOINBOARD_SUCCESS);
        reply.byte(kRoom).byte(kBoard).int32(annaOwns ? kAnna : kMe).int32(kStake);
        reply.int32(kAnna).utf("anna").int64(9000).int16(3).int32(250).boolean(annaReady);
        reply.int32(kMe).utf("minh").int64(kMoney).int16(1).int32(120).boolean(false);
        send(reply);
        ASSERT_TRUE(waitUntil([] { return GameController::screen(GameController::Game::CoVua) != nullptr; }));
        settle();
        table = std::dynamic_pointer_cast<CoVuaView>(GameController::screen(GameController::Game::CoVua));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(driver.topScreen(), table.get());
    }

    void send(const ReplyBytes& reply) { ASSERT_TRUE(server.send(reply.received())); }
    // Delivers and waits for `done` to hold on the main thread.
    template <class Done>
    void deliverUntil(const ReplyBytes& reply, Done done)
    {
        send(reply);
        ASSERT_TRUE(waitUntil(done));
        runUntilIdle();
    }
    // A buzz after `reply`: once its text is on the way, every event sent before
    // it has been dealt with on the main thread as well.
    void deliverThenProbe(const ReplyBytes& reply)
    {
        static int probes = 0;
        const std::string probe = "probe " + std::to_string(++probes);
        send(reply);
        send(ReplyBytes(SC_BUZZ).utf("x").utf(probe));
        ASSERT_TRUE(waitUntil([&] { return noticeShows(probe); }));
        runUntilIdle();
    }

    static ReplyBytes tableEvent(int16_t command)
    {
        ReplyBytes event(command);
        event.byte(kRoom).byte(kBoard);
        return event;
    }
    static ReplyBytes start(int32_t firstMover, int32_t interval = 60, int32_t ownerQuota = 600, int32_t otherQuota = 300)
    {
        ReplyBytes start(C::SC_START);
        start.byte(kRoom).byte(kBoard).int32(interval).int32(firstMover).int32(ownerQuota).int32(otherQuota);
        return start;
    }
    void startGame(int32_t firstMover)
    {
        deliverUntil(start(firstMover), [&] { return table->isInBoard(); });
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

    // The names of the sounds played since the last call ("MOVE", "EAT", ...).
    std::vector<std::string> soundsPlayed()
    {
        const auto& r = Resources::getInstance();
        const std::pair<uint32_t, const char*> names[] = { { r.ct_move_soundID, "MOVE" }, { r.ct_click_soundID, "CLICK" },
            { r.ct_eat_soundID, "EAT" }, { r.ct_chieu_soundID, "CHIEU" }, { r.ct_win_soundID, "WIN" } };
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
    // Whether the middle bubble shows `line` or will at its next step.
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
    bool pickerShown() const { return table->pcView() && table->pcView()->rootView()->superview() != nullptr; }
    static std::string upper(const char* key) { return platform::TextCase::uppercase(text(key)); }

    std::shared_ptr<platform::RecordingSoundBackend> sound;
    std::shared_ptr<BoardView> grid;
    std::shared_ptr<CoVuaView> table;
};
