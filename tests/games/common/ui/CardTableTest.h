#pragma once

#include "lobby/RecordingPresenter.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/StandInCardRules.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include "app/model/Player.h"
#include "games/common/ui/GameCardView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceTable.h"

#include <memory>
#include <vector>

// A card table with nothing of its own game: it records what the base asks of
// the game (the auto-skip, clearing cards).
class TestCardTable : public GameCardView {
public:
    std::vector<std::pair<int8_t, int8_t>> skips;
    int resetCards = 0;
    int selectionChecks = 0;
    int selects = 0;
    int clockTicks = 0;

    void skipWithRoomId(int8_t roomId, int8_t boardId) override { skips.emplace_back(roomId, boardId); }
    void resetCard(int32_t) override { ++resetCards; }
    bool movesLoneOpponentToTop() const override { return true; }
    // It stands in for the table of the current game, with that game's rules.
    bool showsStake() const override { return testing_support::StandInCardRules::showsStake(); }
    bool skipsWhenTimeRunsOut() const override { return testing_support::StandInCardRules::skipsWhenTimeRunsOut(); }
    bool sendsLeaveAfterGame() const override { return testing_support::StandInCardRules::sendsLeaveAfterGame(); }

    bool checkValidSelectedCards() override { return ++selectionChecks > 0; }
    void doSelect() override { ++selects; }
    bool beginClockTick() override { return ++clockTicks > 0; }
};

// The lobby connected to the fake game server, a signed-in user (id 42, 5000
// in money), a navigation stack in a window, and the tables made from
// TestCardTable.
class CardTableTest : public testing_support::MainLoopTest {
protected:
    CardTableTest();
    ~CardTableTest() override;

    static constexpr int32_t kMe = 42;

    // Seats records for these ids (-1 an empty seat), named "p<id>".
    static std::vector<std::shared_ptr<Player>> seats(std::initializer_list<int32_t> ids);
    // Joins a Ba cây table (the game the registry seats through setupPlayers only)
    // and returns its screen.
    std::shared_ptr<TestCardTable> join(int8_t room, int8_t board, int32_t owner, int32_t stake,
        std::initializer_list<int32_t> ids, int game = 11);

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    RecordingPresenter dialogs;
    testing_support::FakeGameServer server;
    std::shared_ptr<Player> me;
    std::unique_ptr<testing_support::UiDriver> ui;
    std::shared_ptr<platform::NavigationController> navigation;
};
