#pragma once

#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/model/RoomInfo.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/GameController.h"
#include "lobby/ReplyBytes.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextCase.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"

#include <string>
#include <vector>

// A two-player table reached the way a user gets there: the client signed in as
// Minh (id 7) with the game chosen by the server's reply, on the board grid of
// room 3, joining board 8, whose other player is Anna (id 12). `View` is the
// game's table screen and `Handler` its message handler.
template <class View, class Handler, int8_t kGameId>
class TwoPlayerTableFlowTest : public LobbyFlowTest {
protected:
    static constexpr int8_t kRoom = 3;
    static constexpr int8_t kBoard = 8;
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kAnna = 12;
    static constexpr int32_t kStake = 100;
    static constexpr int16_t kJoinReply = 8;
    static constexpr int16_t kBuzz = 103;

    TwoPlayerTableFlowTest()
    {
        // Each test starts without the game's screen; the handler stays registered.
        GameController::resetForTesting();
        Handler::registerWithGameController();
        GlobalLogicHandler::getInstance().addGameMessageHandler(Handler::getInstance());
        // A new backend forgets the sounds loaded so far: the resources load them again.
        sound = std::make_shared<platform::RecordingSoundBackend>();
        platform::SystemSound::shared().setBackend(sound);
        Resources::resetForTesting();
        Resources::getInstance();
    }

    ~TwoPlayerTableFlowTest() override
    {
        platform::SystemSound::shared().setBackend(nullptr);
        GameController::resetForTesting();
        Handler::registerWithGameController();
    }

    // Signs in, chooses the game through the server's reply and opens the grid.
    void openGrid()
    {
        signIn();
        auto me = UIController::myInfo();
        me->setIDDB(kMe);
        me->setName("Minh");
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(kGameId).received()));
        ASSERT_TRUE(waitUntil([] { return UIController::gameType() == kGameId; }));
        settle();
        EXPECT_EQ(BoardView::type(), BoardTiles::kTwoPlayers);
        grid = ScreenRegistry::make<BoardView>("BoardView");
        ASSERT_NE(grid, nullptr);
        // As the room list opens it: the room's record and its id.
        grid->setRoomInfo(RoomInfo(kRoom, 0, 0, 0));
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
        askToJoin();
        send(joinReply(annaOwns, annaReady));
        waitForTable();
    }
    // Opens the grid, taps board kBoard and checks the join request.
    void askToJoin()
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
    }
    // The join's answer: Anna and the user in that order.
    static ReplyBytes joinReply(bool annaOwns, bool annaReady)
    {
        ReplyBytes reply(kJoinReply);
        reply.byte(kRoom).byte(kBoard).int32(annaOwns ? kAnna : kMe).int32(kStake);
        reply.int32(kAnna).utf("Anna").int64(9000).int16(3).int32(250).boolean(annaReady);
        reply.int32(kMe).utf("Minh").int64(kMoney).int16(1).int32(120).boolean(false);
        return reply;
    }
    // Waits for the table screen the join reply opens.
    void waitForTable()
    {
        ASSERT_TRUE(waitUntil([] { return GameController::screenOfGameId(kGameId) != nullptr; }));
        settle();
        table = std::dynamic_pointer_cast<View>(GameController::screenOfGameId(kGameId));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(driver.topScreen(), table.get());
    }

    void send(const ReplyBytes& reply) { ASSERT_TRUE(server.send(reply.received())); }

    // Leaves the joined table at once over a grid whose room record is room
    // `recordRoom` while it shows room `shownRoom` (the table was joined by its
    // number, or by "play now"); returns the room whose boards the grid then
    // asks for.
    int leaveAtOnceOverGrid(int8_t recordRoom, int8_t shownRoom)
    {
        grid->setRoomInfo(RoomInfo(recordRoom, 0, 0, 0));
        grid->setRoomId(shownRoom);
        table->doLeaveBoard(*table->btnStart());
        EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
        settle();
        EXPECT_EQ(driver.topScreen(), grid.get());
        auto boards = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
        if (!boards) {
            ADD_FAILURE() << "the grid asked for no boards";
            return -1;
        }
        EXPECT_EQ(grid->roomId(), boards->readByte());
        return grid->roomId();
    }
    // A buzz after `reply`: once its text shows, every event sent before it has
    // been dealt with on the main thread as well.
    void deliverThenProbe(const ReplyBytes& reply, const std::string& probe)
    {
        send(reply);
        send(ReplyBytes(kBuzz).utf("probe").utf(probe));
        ASSERT_TRUE(waitUntil([&] { return table->chatPlayers()[2].find(probe) != std::string::npos
                                          || bubbleText(2).find(probe) != std::string::npos; }));
        runUntilIdle();
    }
    // The same with a probe of its own, new at each call.
    void deliverThenProbe(const ReplyBytes& reply) { deliverThenProbe(reply, "probe " + std::to_string(++m_probes)); }
    // Delivers and waits for `done` to hold on the main thread.
    template <class Done>
    void deliverUntil(const ReplyBytes& reply, Done done)
    {
        send(reply);
        ASSERT_TRUE(waitUntil(done));
        runUntilIdle();
    }
    static ReplyBytes tableEvent(int16_t command)
    {
        ReplyBytes event(command);
        event.byte(kRoom).byte(kBoard);
        return event;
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

    // The names of the sounds played since the last call, of those `names` knows.
    std::vector<std::string> soundsPlayed(const std::vector<std::pair<uint32_t, const char*>>& names)
    {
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
        if (!chat || chat->isHidden())
            return {};
        // A text wrapped to fit where the bubble stands has a label a line.
        std::string shown;
        for (const auto& child : chat->subviews()) {
            auto label = std::dynamic_pointer_cast<CustomLabel>(child);
            if (!label || label->isHidden() || label->text().empty())
                continue;
            shown += (shown.empty() ? "" : " ") + label->text();
        }
        return shown;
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

    // A named place on the screen, for checking that a column reads.
    struct Part {
        std::string name;
        platform::Rect frame;
    };
    // The names of the `others` that stand less than `gap` points from `part`.
    static std::vector<std::string> crowding(const Part& part, const std::vector<Part>& others, double gap)
    {
        std::vector<std::string> near;
        for (const auto& other : others) {
            const platform::Rect& a = part.frame;
            const platform::Rect& b = other.frame;
            if (other.name != part.name && a.minX() - gap < b.maxX() && b.minX() - gap < a.maxX()
                && a.minY() - gap < b.maxY() && b.minY() - gap < a.maxY())
                near.push_back(other.name);
        }
        return near;
    }

    std::shared_ptr<platform::RecordingSoundBackend> sound;
    std::shared_ptr<BoardView> grid;
    std::shared_ptr<View> table;

private:
    int m_probes = 0;
};
