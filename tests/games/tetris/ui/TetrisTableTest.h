/*
 * Brings a client from sign-in to a seat at a two-player table, with a fake server answering, and
 * gives the tests both ends of the talk. joinTable comes first, since it sets `table`, which the
 * touch and bubble helpers read. Messages from the server are built as ReplyBytes, then sent by
 * deliverUntil or deliverThenProbe, which wait until the client has handled them. Touches are
 * given in points of the upright stage and turned into window points, and soundsPlayed and request
 * read back what the client did.
 */
#pragma once

#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/model/RoomInfo.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/GameController.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisMessageHandler.h"
#include "games/tetris/ui/TetrisGeometry.h"
#include "games/tetris/ui/TetrisPainter.h"
#include "games/tetris/ui/TetrisView.h"
#include "lobby/ReplyBytes.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextCase.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"

#include <string>
#include <vector>

// The client signed in as Minh (id 7) with the falling-block game chosen, at
// board 8 of room 3 with Anna (id 12).
class TetrisTableTest : public LobbyFlowTest {
protected:
    using C = TetrisCommand;
    static constexpr int8_t kRoom = 3;
    static constexpr int8_t kBoard = 8;
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kAnna = 12;
    static constexpr int32_t kStake = 100;

    TetrisTableTest()
    {
        // The controller is shared by the whole process, so it is reset before the handler goes
        // in; the other way round the reset could undo the registration.
        GameController::resetForTesting();
        TetrisMessageHandler::registerWithGameController();
        GlobalLogicHandler::getInstance().addGameMessageHandler(TetrisMessageHandler::getInstance());
        sound = std::make_shared<platform::RecordingSoundBackend>();
        platform::SystemSound::shared().setBackend(sound);
        Resources::resetForTesting();
        Resources::getInstance();
    }

    ~TetrisTableTest() override
    {
        // The sound player outlives the fixture, so it must let go of this test's recorder.
        platform::SystemSound::shared().setBackend(nullptr);
        GameController::resetForTesting();
        TetrisMessageHandler::registerWithGameController();
    }

    // Signs in, chooses the game through the server's reply, and takes a seat at
    // the table through the board grid; `annaOwns` decides the owner.
    void joinTable(bool annaOwns, bool annaReady = true)
    {
        signIn();
        auto me = UIController::myInfo();
        // The join reply below names me as kMe, so the client's own record has to carry the same
        // id.
        me->setIDDB(kMe);
        me->setName("Minh");
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(C::kGameId).received()));
        ASSERT_TRUE(waitUntil([] { return UIController::gameType() == C::kGameId; }));
        settle();
        auto grid = ScreenRegistry::make<BoardView>("BoardView");
        ASSERT_NE(grid, nullptr);
        // As the room list opens it: the room's record and its id.
        grid->setRoomInfo(RoomInfo(kRoom, 0, 0, 0));
        grid->setRoomId(kRoom);
        push(grid);
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_BOARD_LIST));
        ReplyBytes boards(LobbyCommand::SC_BOARD_LIST);
        // One board only, which is why a list of size 1 shows that the reply was handled.
        boards.byte(kRoom).byte(kBoard).byte(1).boolean(false).int32(kStake);
        ASSERT_TRUE(server.send(boards.received()));
        ASSERT_TRUE(waitUntil([&] { return grid->listBoard().size() == 1; }));
        settle();
        platform::Button* tile = nullptr;
        for (const auto& view : grid->scrollView()->subviews()) {
            // The empty check comes first because back() on an empty list is undefined; the tile
            // is the button that is its holder's last subview.
            auto* button = view->subviews().empty() ? nullptr : dynamic_cast<platform::Button*>(view->subviews().back().get());
            if (button)
                tile = button;
        }
        ASSERT_NE(tile, nullptr);
        driver.tap(*tile);
        settle();
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_JOIN_BOARD));
        ReplyBytes reply(C::SC_JOINBOARD_SUCCESS);
        // First room, board, owner and stake, then one record a player, Anna's before mine: id,
        // name, money, two more numbers and the ready flag.
        reply.byte(kRoom).byte(kBoard).int32(annaOwns ? kAnna : kMe).int32(kStake);
        reply.int32(kAnna).utf("Anna").int64(9000).int16(3).int32(250).boolean(annaReady);
        reply.int32(kMe).utf("Minh").int64(kMoney).int16(1).int32(120).boolean(false);
        send(reply);
        ASSERT_TRUE(waitUntil([] { return GameController::screenOfGameId(TetrisCommand::kGameId) != nullptr; }));
        settle();
        table = std::dynamic_pointer_cast<TetrisView>(GameController::screenOfGameId(TetrisCommand::kGameId));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(driver.topScreen(), table.get());
    }

    void send(const ReplyBytes& reply) { ASSERT_TRUE(server.send(reply.received())); }
    // `done` is polled while the client runs, so it should be something that is false before the
    // reply and becomes true through it.
    template <class Done>
    void deliverUntil(const ReplyBytes& reply, Done done)
    {
        send(reply);
        ASSERT_TRUE(waitUntil(done));
        runUntilIdle();
    }
    // A buzz after `reply`: once it shows, everything sent before it was handled.
    void deliverThenProbe(const ReplyBytes& reply)
    {
        send(reply);
        // The count makes each line new, so the notice of "probe 1" cannot pass for "probe 2".
        const std::string probe = "probe " + std::to_string(++probes);
        send(ReplyBytes(C::SC_BUZZ).utf("x").utf(probe));
        ASSERT_TRUE(waitUntil([&] { return noticeShows(probe); }));
        runUntilIdle();
    }

    static ReplyBytes start(const std::vector<int8_t>& shapes, int8_t room = kRoom)
    {
        // start({ 0, 1 }) writes 3, 8, 2, 0, 1: room, board, the count, then the shapes.
        ReplyBytes start(C::SC_START);
        start.byte(room).byte(kBoard).byte(static_cast<int8_t>(shapes.size()));
        for (int8_t shape : shapes)
            start.byte(shape);
        return start;
    }
    static ReplyBytes garbage(int32_t userId, int8_t rowsCleared, const std::vector<int8_t>& holes)
    {
        ReplyBytes rows(C::SC_TETRIS_COMMAND);
        rows.byte(C::SC_TETRIS_ADD_ROWS).byte(rowsCleared).int32(userId).byte(static_cast<int8_t>(holes.size()));
        for (int8_t hole : holes)
            rows.byte(hole);
        return rows;
    }

    // A placement report as it goes on the wire.
    static std::vector<uint8_t> report(int8_t index, int8_t type, int8_t ro, int8_t posX, int8_t posY, int32_t id)
    {
        // The id goes highest byte first, as 12 gives 0, 0, 0, 12; a negative position wraps, -1
        // becoming 255.
        return { uint8_t(kRoom), uint8_t(kBoard), uint8_t(index), uint8_t(type), uint8_t(ro), uint8_t(posX), uint8_t(posY),
            uint8_t(id >> 24), uint8_t(id >> 16), uint8_t(id >> 8), uint8_t(id) };
    }
    // An empty result stands for no request in time as well as for one without a body.
    std::vector<uint8_t> request(int16_t command, double timeout = testing_support::FakeGameServer::kTimeout)
    {
        auto message = server.expectRequest(command, timeout);
        return message ? message->data() : std::vector<uint8_t> {};
    }

    // A point of the upright table, in the window.
    platform::Point onScreen(platform::Point stagePoint) const { return table->stage()->convertPointTo(stagePoint, nullptr); }
    // A finger from `from` over the table by `steps` strides of `stride` points each.
    void swipe(platform::Point from, platform::Point stride, int steps)
    {
        driver.drag(onScreen(from), onScreen(from + stride * steps), steps);
    }
    // Sideways by whole columns, then a quick swipe down that drops the piece.
    void moveAndDrop(int columns)
    {
        // moveAndDrop(-3) goes from x 160 to 100 in three strides of 20, then a new touch starts
        // at x 160 again for the drop of 120 points.
        const platform::Point at { 160, 220 };
        if (columns != 0)
            swipe(at, { columns < 0 ? -20.0 : 20.0, 0 }, columns < 0 ? -columns : columns);
        swipe(at, { 0, 40 }, 3);
    }
    void tapBoard() { driver.tapAt(onScreen({ 160, 220 })); }

    int settledCells() const { return static_cast<int>(table->painter()->boardCells().size()); }
    std::string bubbleText(int32_t bubble) const
    {
        auto chat = table->chatBubble(bubble);
        // A hidden bubble counts as none, so text left in it is not reported.
        if (!chat || chat->isHidden() || chat->subviews().empty())
            return {};
        auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
        return label ? label->text() : std::string {};
    }
    bool noticeShows(const std::string& line) const
    {
        // The stored line counts too, in case the bubble has gone or shows something newer.
        return bubbleText(2).find(line) != std::string::npos || table->chatPlayers()[2].find(line) != std::string::npos;
    }
    std::vector<uint32_t> soundsPlayed()
    {
        std::vector<uint32_t> played;
        for (const auto& event : sound->events()) {
            // A prefix test: "play 12" gives 12, and other events are passed over.
            if (event.rfind("play ", 0) == 0)
                played.push_back(static_cast<uint32_t>(std::stoul(event.substr(5))));
        }
        // Emptied here, so the next call gives only the sounds played since this one.
        sound->clear();
        return played;
    }
    std::string startTitle() const { return table->btnStart()->titleLabel().text(); }
    static std::string upper(const char* key) { return platform::TextCase::uppercase(text(key)); }

    std::shared_ptr<platform::RecordingSoundBackend> sound;
    // Null until joinTable; held here, so it can still be asked after its screen is left.
    std::shared_ptr<TetrisView> table;
    int probes = 0;
};
