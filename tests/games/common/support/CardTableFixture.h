#pragma once

#include "lobby/ReplyBytes.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include "app/model/Player.h"
#include "platform/ui/ViewController.h"
#include "shell/Application.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The whole client (Application) on the manual clock, signed in as user 42
// ("binh", 5000 in money) and connected to the fake game server, with the card
// games' message handlers registered: what the card-table tests (Tiến lên, Phỏm,
// the bet tables, Poker) start from, and the helpers they share to play the
// server's side.
class CardTableFixture : public testing_support::MainLoopTest {
protected:
    using Registration = void (*)();
    // `registrations`: the games' handlers the tests reach, registered again
    // after the registry of the games is reset.
    explicit CardTableFixture(std::initializer_list<Registration> registrations);
    ~CardTableFixture() override;

    static constexpr int32_t kMe = 42;
    static constexpr int32_t kAn = 7;
    static constexpr int32_t kCuong = 9;
    static constexpr int8_t kRoom = 2;
    static constexpr int8_t kBoard = 5;

    using Bytes = std::vector<uint8_t>;

    // A join of room 2, board 5 with a stake of 100: An (9000 in money), the user,
    // an empty chair and Cuong (7000, ready), `owner` owning the table.
    static ReplyBytes cardTableJoin(int32_t owner);
    // The server makes `game` current.
    void selectGame(int8_t game);
    // The server answers a join with `join`; the table screen of kind `View` is on
    // top with the join's seats, and a second has passed, when this returns.
    template <class View>
    View* showTable(const ReplyBytes& join);

    // Sends a reply and runs the main loop until `arrived` holds.
    void deliver(const ReplyBytes& reply, const std::function<bool()>& arrived);
    // The next request `command`'s payload; a failure and nothing when none comes.
    Bytes requestPayload(int16_t command);
    // Whether a request `command` comes within the wait.
    bool requestArrives(int16_t command, double seconds = testing_support::FakeGameServer::kTimeout);

    // Taps `table`'s exit button and runs the main loop.
    void tapExit(const platform::ViewController& table);
    // Taps `table`'s exit button. `asked`: the question whether to leave comes
    // first, nothing is sent while it stands, and its OK is tapped; otherwise no
    // question comes. Either way the table asks the server to leave board 5 of
    // room 2 and is gone from the top 0.6 s later.
    void leaveByTheExitButton(const platform::ViewController& table, bool asked);

    static std::string text(const char* key);
    // With one unseen mail the badge is put on `table`; the buttons of the table
    // shown under it, each as its outlet name (or its title) and frame.
    std::vector<std::string> buttonsUnderTheMailBadge(platform::ViewController& table);
    // Every log line so far, for a failure's message.
    std::string logText() const;

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    testing_support::UiDriver driver;
    testing_support::FakeGameServer server;
    std::unique_ptr<Application> application;
    std::shared_ptr<Player> me;
};

template <class View>
View* CardTableFixture::showTable(const ReplyBytes& join)
{
    // A table of this kind on top already is reset in place by the join: wait for
    // the join's seats to replace its own, not only for a screen of the kind.
    const auto* before = dynamic_cast<View*>(driver.topScreen());
    const auto seatsBefore = before ? before->players() : std::vector<std::shared_ptr<Player>> {};
    server.send(join.received());
    EXPECT_TRUE(waitUntil([&] {
        const auto* view = dynamic_cast<View*>(driver.topScreen());
        return view && (view != before || view->players() != seatsBefore);
    }));
    auto* view = dynamic_cast<View*>(driver.topScreen());
    driver.advance(1.0);
    return view;
}
