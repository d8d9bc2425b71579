/*
 * Declares two minimal table screens and the fixture that seats a player at them. The card table
 * keeps the behaviour of GameCardView but records bet raises and stand-ups instead of carrying
 * them out, and takes its rules from StandInCardRules. The two-player table is plain state behind
 * the TwoPlayerTableOperations interface: setters store what popups read back, and the remaining
 * operations do nothing or return neutral values. The fixture owns the application, the fake
 * server and the UI driver, and its join helpers return the table as its test class so that tests
 * can read these records.
 */
#pragma once

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/common/ui/GameCardView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceTable.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReplyBytes.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/Application.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/StandInCardRules.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A card table with nothing of its own game.
class PopupCardTable : public GameCardView {
public:
    // Amounts in the order they were sent, so a test can check both the values and that nothing
    // was sent twice.
    std::vector<int32_t> betRaises;
    int standUps = 0;
    void sendBetRaise(int32_t amount) override { betRaises.push_back(amount); }
    void doStandUp() override { ++standUps; }
    // It stands in for the table of the current game, with that game's rules.
    bool showsStake() const override { return testing_support::StandInCardRules::showsStake(); }
    // This and the other rule overrides ask StandInCardRules on each call, so the answer may
    // change with the current game while the same table class is used.
    bool skipsWhenTimeRunsOut() const override { return testing_support::StandInCardRules::skipsWhenTimeRunsOut(); }
    bool sendsLeaveAfterGame() const override { return testing_support::StandInCardRules::sendsLeaveAfterGame(); }

};

// A two-player table with only what the popups read: seats, owner, room and
// board, the game flag and the Caro speed.
class PopupTwoPlayerTable : public platform::ViewController, public TwoPlayerTableOperations {
public:
    // These fields are public so that a test can set the table's state directly, without going
    // through the interface.
    int8_t room = 0, board = 0;
    int32_t owner = 0, speed = 1;
    // Starts as true, so a newly joined table counts as being between games until
    // setIsGameEnd(false) is called.
    bool gameEnd = true;
    PlayerList seated;
    // The player last passed to setCurrentControlPlayer; null until then, and null again if null
    // is passed.
    std::shared_ptr<Player> tapped;

    int8_t roomID() const override { return room; }
    int8_t boardID() const override { return board; }
    int32_t dmoney() const override { return 0; }
    void setPlayersWithRoomId(int8_t r, int8_t b, int32_t o, int32_t, PlayerList players) override
    {
        // The fourth argument, the stake, is dropped, which is why dmoney() answers 0 whatever the
        // join said.
        room = r;
        board = b;
        owner = o;
        seated = std::move(players);
    }
    // Only the custom interval is kept: setCustomInterval(3) makes this return 3, while interval()
    // stays 0 whatever setInterval is given.
    int32_t customInterval() const override { return speed; }
    void setCustomInterval(int32_t code) override { speed = code; }
    // Returns a reference to the stored list, so a later setPlayers or join changes what the
    // caller sees and invalidates iterators into it.
    const PlayerList& players() const override { return seated; }
    void setPlayers(PlayerList players) override { seated = std::move(players); }
    int32_t ownerID() const override { return owner; }
    void setOwnerID(int32_t id) override { owner = id; }
    int32_t interval() const override { return 0; }
    void setInterval(int32_t) override { }
    bool isGameEnd() const override { return gameEnd; }
    void setIsGameEnd(bool end) override { gameEnd = end; }
    std::shared_ptr<Player> CurrentControlPlayer() const override { return tapped; }
    void setCurrentControlPlayer(std::shared_ptr<Player> player) override { tapped = std::move(player); }
    void setMoney(int32_t) override { }
    // Has the same effect as setOwnerID; both write the one field that ownerID() reads.
    void setOwnerWithNewOwner(int32_t id) override { owner = id; }
    // The list is left as it is: a test that needs the seat emptied must call setPlayers with a
    // new list.
    void playerLeaveWithId(int32_t) override { }
    void resetReady() override { }
    void redrawSeats() override { }
    void unsetSeatInfoWithSeat(int32_t) override { }
    // Names are not looked up in the seated list; this is an empty string even for a seated
    // player's id.
    std::string getPlayerNameFromID(int32_t) const override { return {}; }
    void setInvatingOnChair() override { }
    void unSetInvatingOnChair() override { }
    void doReady() override { }
    void doStartGame() override { }
    bool onChatFromWithId(int32_t, const std::string&, const std::string&) override { return false; }
    void onChatFromMeWithText(const std::string&) override { }
    void showChatWithSeat(int32_t, const std::string&) override { }
    void onBuzzWithContent(const std::string&) override { }
    void showGiftView() override { }
    void updateMoneyWithUserId(int32_t, int64_t) override { }
    void onRequestDetail(const PlayerCard&) override { }
    void onShowListGift(std::vector<CategoryShopInfo>) override { }
    void onShowItemsWithGift(ItemsOfCategory) override { }
    void onShowGift(int32_t, int32_t, int32_t) override { }

    // The game itself is not played here: the table stays between games.
    bool isInBoard() const override { return false; }
    int32_t turn() const override { return 0; }
    std::shared_ptr<ChessPlayer> getPlayerWithID(int32_t) const override { return nullptr; }
    std::string findNameWithId(int32_t) const override { return {}; }
    void setAtSeat(int32_t, std::shared_ptr<ChessPlayer>) override { }
    void setReadyWithId(int32_t, bool) override { }
    void setKindOfStart(int32_t) override { }
    void switchToMe() override { }
    void startWithMoveFirst(int32_t, int32_t) override { }
    void moveWithWho(int32_t, int32_t, int32_t, int32_t) override { }
    void closeBoardWithInfo(const std::string&) override { }
    void setIsDrawing(bool) override { }
    void setIsLosing(bool) override { }
    void setDrawButtonTitle(const std::string&) override { }
    void setResignButtonTitle(const std::string&) override { }
    void answerDrawWithRoomId(int8_t, int8_t, bool) override { }
    void requestLoseWithRoomId(int8_t, int8_t) override { }
};

// The whole client on the manual clock, signed in as user 42 with 1000 in money
// and connected to the fake game server, ready to sit at a table and use its
// popups.
class TablePopupsFlowTest : public testing_support::MainLoopTest {
protected:
    // The constructor signs in with this id, so a join list must contain 42 for the user to have a
    // seat and pass 42 as owner to make the user the owner.
    static constexpr int32_t kMe = 42;
    static constexpr int64_t kMoney = 1000;

    TablePopupsFlowTest();
    ~TablePopupsFlowTest() override;

    // Seat records for these ids (-1 an empty seat), named "p<id>".
    static GameTableScreen::PlayerList seats(std::initializer_list<int32_t> ids);
    // Joins a card table of `game` (3 Tiến lên, 11 Ba cây, 4 Poker, ...).
    std::shared_ptr<PopupCardTable> joinCardTable(int game, int8_t room, int8_t board, int32_t owner,
        std::initializer_list<int32_t> ids);
    std::shared_ptr<PopupTwoPlayerTable> joinTwoPlayerTable(int game, int8_t room, int8_t board, int32_t owner,
        std::initializer_list<int32_t> ids);
    // The popup's view is on the table and its panel has come in.
    static bool isOpen(const platform::ViewController& popup, const platform::ViewController& table);
    // Work already queued runs first, so animations and timers it starts are in place before the
    // clock is moved; the default second then carries them forward.
    void settle(double seconds = 1.0)
    {
        runUntilIdle();
        driver.advance(seconds);
    }
    static std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

    // Members are destroyed in reverse order, so the folder that holds the settings outlives the
    // driver, the server and the application declared after it.
    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    testing_support::UiDriver driver;
    testing_support::FakeGameServer server;
    // Held by pointer so that it can be built in the constructor's body, after the singletons are
    // reset, and destroyed in the destructor's body before they are reset again.
    std::unique_ptr<Application> application;
    // The same object is handed to UIController as the signed-in user.
    std::shared_ptr<Player> me;
};
