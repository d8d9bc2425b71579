#pragma once

#include "lobby/ReplyBytes.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include "app/model/Player.h"
#include "games/poker/ui/PokerView.h"
#include "shell/Application.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The whole client (Application) on the manual clock, signed in as user 42,
// connected to the fake game server, with helpers that play the server's side
// of a Poker table at room 2, board 5 and the user's fingers on it.
class PokerTableTest : public testing_support::MainLoopTest {
protected:
    PokerTableTest();
    ~PokerTableTest() override;

    static constexpr int32_t kMe = 42;
    static constexpr int32_t kAn = 7;
    static constexpr int32_t kCuong = 9;
    static constexpr int32_t kDung = 11;
    static constexpr int8_t kRoom = 2;
    static constexpr int8_t kBoard = 5;

    using Bytes = std::vector<uint8_t>;
    using Ints = std::vector<int32_t>;

    // One place of the join reply: a user id and a name, or -1 for an empty one.
    struct Place {
        int32_t id = -1;
        std::string name;
    };
    using Places = std::vector<Place>;
    // The user seated at slot 4 (drawn at the bottom), An at slot 0 (drawn at
    // display seat 5), Dung at slot 2 (not drawn), Cuong at slot 6 (display
    // seat 2), and one empty watcher's place behind the nine slots.
    static Places seatedTable();

    // The server makes Poker current and answers the join with these places
    // (owner An, stake 100); the table screen is on top when this returns.
    PokerView& joinTable(const Places& places);
    // The stacks of the players at the table (sub-command 28).
    void sendStacks(const std::vector<std::pair<int32_t, int32_t>>& stacks);

    // Sends a reply and runs the main loop until `arrived` holds.
    void deliver(const ReplyBytes& reply, const std::function<bool()>& arrived);
    // Sends a reply and lets the main thread take it in, whatever it does.
    void deliverAndSettle(const ReplyBytes& reply);
    Bytes requestPayload(int16_t command);
    bool requestArrives(int16_t command, double seconds = testing_support::FakeGameServer::kTimeout);

    static ReplyBytes startReply(int32_t dealer, int32_t small, int32_t big, int32_t money, int32_t first,
        const std::vector<std::pair<int32_t, int32_t>>& antes = {}, std::pair<int8_t, int8_t> cards = { 4, 9 },
        int8_t room = kRoom, int8_t board = kBoard);
    // Command 21 with a sub-command, room and board, then the given Ints.
    static ReplyBytes moveReply(int8_t sub, const Ints& fields, int8_t room = kRoom, int8_t board = kBoard);
    static ReplyBytes streetReply(int8_t sub, int32_t cur, const std::vector<int8_t>& cards, const Ints& pots);
    static ReplyBytes showdownReply(const std::string& hand, int32_t winner, int32_t winMoney,
        const std::vector<int8_t>& cards);
    // Command 82 with a sub-command, room and board; the fields follow with the
    // caller's own writes.
    static ReplyBytes pokerCommand(int8_t sub);
    static ReplyBytes stopReply();

    // The text of a seat's labels, by display seat.
    std::string nameAt(int32_t seat) const;
    std::string stackAt(int32_t seat) const;
    std::string chipsAt(int32_t seat) const;
    std::string seatTitle(int32_t seat) const;
    // Action codes whose buttons show, in code order.
    Ints shownActions() const;
    void tapSeat(int32_t seat);
    void tapAction(int32_t code);
    std::string noticeText() const;
    // The popup of a table shown over it now.
    bool popupShown(const std::shared_ptr<platform::ViewController>& popup) const;

    static std::string text(const char* key);

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    testing_support::UiDriver driver;
    testing_support::FakeGameServer server;
    std::unique_ptr<Application> application;
    std::shared_ptr<Player> me;
    PokerView* table = nullptr;

private:
    int m_settled = 0;
};
