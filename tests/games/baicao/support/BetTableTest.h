#pragma once

#include "lobby/ReplyBytes.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include "app/model/Player.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "shell/Application.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BetTableView;

// The whole client (Application) on the manual clock, signed in as user 42
// ("binh", 5000 in money) and connected to the fake game server, with helpers
// that play the server's side of a Ba cây or Xì dách table and the user's
// fingers on it.
class BetTableTest : public testing_support::MainLoopTest {
protected:
    BetTableTest();
    ~BetTableTest() override;

    static constexpr int32_t kMe = 42;
    static constexpr int32_t kAn = 7;
    static constexpr int32_t kCuong = 9;
    static constexpr int8_t kRoom = 2;
    static constexpr int8_t kBoard = 5;
    static constexpr int32_t kStake = 100;

    using Bytes = std::vector<uint8_t>;

    struct Seat {
        int32_t id = -1;
        std::string name;
        bool ready = false;
    };
    // An (the owner unless said otherwise), the user, an empty chair, Cuong (ready).
    static std::vector<Seat> usualSeats();

    // The server makes `game` current and seats the user at room 2, board 5; the
    // table is on top when this returns.
    BetTableView& joinTable(int8_t game, int32_t owner = kAn, const std::vector<Seat>& seats = usualSeats());
    static ReplyBytes joinReply(int32_t owner, const std::vector<Seat>& seats);

    // Sends a reply and runs the main loop until `arrived` holds.
    void deliver(const ReplyBytes& reply, const std::function<bool()>& arrived);
    // Sends a reply the table must ignore, and lets the main loop run over it.
    void deliverIgnored(const ReplyBytes& reply);
    // The next request `command`'s payload; a failure and nothing when none comes.
    Bytes requestPayload(int16_t command);
    bool requestArrives(int16_t command, double seconds = testing_support::FakeGameServer::kTimeout);

    static ReplyBytes readyReply(int32_t who, bool ready);
    static ReplyBytes betReply(int32_t who, int32_t money);
    static ReplyBytes bonusReply(int32_t who, int32_t money, const std::string& text);
    static ReplyBytes scoreReply(int32_t who, const std::string& text);
    static ReplyBytes kickReply(int32_t who);

    std::string startTitle() const;
    bool startShown() const;
    std::string secondTitle() const;
    bool secondShown() const;
    void tapStart();
    void tapSecond();
    void tapView(const platform::View& view);
    // A point of the table's view, in window coordinates.
    platform::Point onScreen(platform::Point inView) const;
    bool bubbleSays(int32_t bubble, const std::string& line) const;

    static std::string text(const char* key);
    // Every log line so far, for a failure's message.
    std::string logText() const;

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    testing_support::UiDriver driver;
    testing_support::FakeGameServer server;
    std::unique_ptr<Application> application;
    std::shared_ptr<Player> me;
    BetTableView* table = nullptr;

private:
    int m_markers = 0;
};
