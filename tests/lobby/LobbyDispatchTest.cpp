/*
 * Checks where a reply ends up: with the lobby, with the handler of the chosen game, or with the
 * screen on top of the stack. Replies go directly into GlobalMessageHandler on the test's thread.
 * Command 61 makes a registered handler current, and commands the lobby does not read are then
 * passed to it. Changes to screens are queued for the main thread, so the tests call runUntilIdle
 * before they expect one, and some check that nothing has changed before that.
 */
#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "app/Resources.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"

#include <gtest/gtest.h>

namespace {

class LobbyDispatchTest : public LobbyTest {
protected:
    void receive(const ReplyBytes& reply)
    {
        auto message = reply.received();
        GlobalMessageHandler::getInstance().onMessage(message);
    }
    // Sends the bare command with an empty payload, enough for tests that only ask who receives
    // it.
    void receive(int16_t command) { receive(ReplyBytes(command)); }
};

TEST_F(LobbyDispatchTest, commandsTheLobbyDoesNotReadGoToTheCurrentGame)
{
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);

    // Besides the table commands the list holds 0, 1, 2 and -5: a number the lobby does not read
    // is passed on whatever its value. The comparison below also fixes the order and that each one
    // arrives once.
    const std::vector<int> forTheGame { 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 37,
        39, 42, 43, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 62, 63, 64, 65, 66, 67, 68, 69, 70, 75, 77, 80, 82, 91,
        103, 1004, 1006, 1007, 1009, 0, 1, 2, -5 };
    for (int command : forTheGame)
        receive(static_cast<int16_t>(command));

    EXPECT_EQ(game->commands(), forTheGame);
    EXPECT_TRUE(log.contains("message command 1009"));
}

TEST_F(LobbyDispatchTest, theLobbysOwnRepliesAndTheIgnoredOnesNeverReachTheGame)
{
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);

    // These arrive with empty payloads. Even when the lobby finds nothing to read in one of its
    // own replies, it does not hand it on to the game.
    for (int command : { 29, 76, 5, 32, 33, 36, 74, 104, 1701, 30, 31, 34, 40, 41, 78, 1003, 1005, 1400, 1401, 1402,
             1403, 1404, 101, 1008, 1010, 1201, 1202, 38, 79, 17, 44, 71, 73, 47 })
        receive(static_cast<int16_t>(command));

    EXPECT_TRUE(game->commands().empty());
}

TEST_F(LobbyDispatchTest, aTableCommandBeforeAnyGameChoiceIsDropped)
{
    // No handler is current yet, so the message is logged and goes no further; the loop has no
    // task to run.
    receive(ReplyBytes(8).byte(1).byte(2).int32(17).int32(100));
    EXPECT_TRUE(log.contains("message command 8"));
    EXPECT_EQ(loop().runUntilIdle(), 0u);
}

TEST_F(LobbyDispatchTest, aGameChoiceMakesTheLastRegisteredHandlerOfThatGameCurrent)
{
    // Two different handlers answer game 3, and the one added last has to win.
    auto tienLen = std::make_shared<RecordingGameHandler>(3);
    auto coTuong = std::make_shared<RecordingGameHandler>(5);
    auto laterTienLen = std::make_shared<RecordingGameHandler>(3);
    for (const auto& handler : { tienLen, coTuong, laterTienLen })
        GlobalLogicHandler::getInstance().addGameMessageHandler(handler);

    receive(ReplyBytes(61).byte(3));
    EXPECT_EQ(GlobalMessageHandler::getInstance().gameMessageHandler(), laterTienLen);
    EXPECT_EQ(laterTienLen->postSetups, 1);
    EXPECT_EQ(tienLen->postSetups, 0);
    EXPECT_EQ(UIController::gameType(), 3);
    EXPECT_TRUE(log.contains("--------3"));

    // The very next table command reaches the chosen game.
    receive(ReplyBytes(12));
    EXPECT_EQ(laterTienLen->commands(), std::vector<int> { 12 });

    // The handler is already current, yet its set-up runs again.
    receive(ReplyBytes(61).byte(3));
    EXPECT_EQ(laterTienLen->postSetups, 2) << "choosing the same game again sets it up again";

    // No handler answers game 7: the type changes, the handler stays.
    receive(ReplyBytes(61).byte(7));
    EXPECT_EQ(UIController::gameType(), 7);
    // The game type and the current handler can therefore disagree: type 7 with the handler of
    // game 3.
    EXPECT_EQ(GlobalMessageHandler::getInstance().gameMessageHandler(), laterTienLen);
}

TEST_F(LobbyDispatchTest, aHandlerIsRegisteredOnce)
{
    auto caro = std::make_shared<RecordingGameHandler>(1);
    GlobalLogicHandler::getInstance().addGameMessageHandler(caro);
    // The same object added twice is held once.
    GlobalLogicHandler::getInstance().addGameMessageHandler(caro);
    EXPECT_EQ(GlobalLogicHandler::getGameMessageHandlers().size(), 1u);
}

TEST_F(LobbyDispatchTest, theRoomListOpensOnlyWhenTheGameListAskedForIt)
{
    struct Case {
        std::shared_ptr<ILobbyScreen> onTop;
        bool opens;
    };
    // The flag given to RecordingGameList decides whether it is waiting for the room list. The
    // board grid shows that another screen on top opens nothing.
    for (const auto& c : { Case { std::make_shared<RecordingGameList>(true), true },
             Case { std::make_shared<RecordingGameList>(false), false },
             Case { std::make_shared<RecordingBoardGrid>(), false } }) {
        // Cuts the stack back to its root and forgets earlier pushes, so a case does not see the
        // one before it.
        shell.stack.resize(1);
        shell.pushed.clear();
        shell.show(c.onTop);

        receive(ReplyBytes(61).byte(13));
        EXPECT_TRUE(shell.pushed.empty()) << "the room list opens on the main thread";
        runUntilIdle();
        EXPECT_EQ(shell.pushed, c.opens ? std::vector<std::string> { "RoomView" } : std::vector<std::string> {});
        // The type changes in all three cases, whether or not the room list opens and without a
        // handler for game 13.
        EXPECT_EQ(UIController::gameType(), 13);
    }
}

TEST_F(LobbyDispatchTest, roomsAreGroupedByLevelAndEveryLevelGetsAGroup)
{
    auto rooms = std::make_shared<RecordingRoomList>();
    // A pull in progress is what makes pullsEnded count to 1 below; without one it stays 0.
    rooms->pulling = true;
    shell.show(rooms);

    // Four rooms of four bytes each: number, free places, a value not checked here, and level.
    // Read that way, room 1 has level 0, room 2 level 5, room 3 level 2 with 9 free, and room 4
    // level 0.
    receive(ReplyBytes(6)
                .byte(1)
                .byte(20)
                .byte(3)
                .byte(0)
                .byte(2)
                .byte(5)
                .byte(0)
                .byte(5)
                .byte(3)
                .byte(9)
                .byte(1)
                .byte(2)
                .byte(4)
                .byte(1)
                .byte(0)
                .byte(0));
    EXPECT_TRUE(rooms->rooms.empty()) << "the screen is touched on the main thread only";
    runUntilIdle();

    // All four rooms are kept in the flat list, but the groups hold only three: level 5 of room 2
    // matches none of the keys 0, 1 and 2. Level 1 has no room and still gets an empty group.
    ASSERT_EQ(rooms->rooms.size(), 4u);
    EXPECT_EQ(rooms->keys, (std::vector<int> { 0, 1, 2 }));
    ASSERT_EQ(rooms->names.size(), 3u);
    ASSERT_EQ(rooms->names[0].size(), 2u);
    EXPECT_EQ(rooms->names[0][0].roomId(), 1);
    EXPECT_EQ(rooms->names[0][1].roomId(), 4);
    EXPECT_TRUE(rooms->names[1].empty());
    ASSERT_EQ(rooms->names[2].size(), 1u);
    EXPECT_EQ(rooms->names[2][0].roomFree(), 9);
    EXPECT_EQ(rooms->reloads, 1);
    EXPECT_EQ(rooms->spinnerHidden, 1);
    EXPECT_EQ(rooms->pullsEnded, 1);
}

TEST_F(LobbyDispatchTest, anEmptyRoomListStillEndsTheSpinner)
{
    auto rooms = std::make_shared<RecordingRoomList>();
    shell.show(rooms);
    // An empty payload is a list of no rooms, not an error: the three groups are still handed
    // over.
    receive(ReplyBytes(6));
    runUntilIdle();
    EXPECT_EQ(rooms->names.size(), 3u);
    EXPECT_EQ(rooms->spinnerHidden, 1);
    EXPECT_EQ(rooms->pullsEnded, 0) << "no pull-to-refresh was in progress";
}

TEST_F(LobbyDispatchTest, listsForAScreenThatIsNotOnTopAreDropped)
{
    auto rooms = std::make_shared<RecordingRoomList>();
    auto grid = std::make_shared<RecordingBoardGrid>();
    shell.show(rooms);
    shell.show(grid);
    // The room list is on the stack, but below the grid. Only the top is looked at, so it gets
    // neither rooms nor an end to its spinner.
    receive(ReplyBytes(6).byte(1).byte(20).byte(3).byte(0));
    runUntilIdle();
    EXPECT_TRUE(rooms->rooms.empty());
    EXPECT_EQ(rooms->spinnerHidden, 0);

    // The other way round: with the grid gone the room list is on top, and a board list finds no
    // grid to fill.
    shell.stack.pop_back();
    receive(ReplyBytes(7).byte(3).byte(1).byte(2).boolean(false).int32(1000));
    runUntilIdle();
    EXPECT_TRUE(grid->boards.empty());
}

TEST_F(LobbyDispatchTest, theBoardGridOnTopTakesTheWholeListWhateverRoomItNames)
{
    auto grid = std::make_shared<RecordingBoardGrid>();
    grid->pulling = true;
    shell.show(grid);

    // The leading 9 is the room, which is not compared with anything. Each board follows as
    // number, players, password flag and money.
    receive(
        ReplyBytes(7).byte(9).byte(1).byte(2).boolean(false).int32(1000).byte(2).byte(4).boolean(true).int32(250000));
    runUntilIdle();

    ASSERT_EQ(grid->boards.size(), 2u);
    EXPECT_EQ(grid->boards[1].boardId(), 2);
    EXPECT_EQ(grid->boards[1].nPlayer(), 4);
    EXPECT_TRUE(grid->boards[1].isPass());
    EXPECT_EQ(grid->boards[1].money(), 250000);
    EXPECT_EQ(grid->reloads, 1);
    EXPECT_EQ(grid->pullsEnded, 1);
    EXPECT_TRUE(log.contains("show list board"));
}

TEST_F(LobbyDispatchTest, informationAnswersReachTheirScreenOnlyWhenItIsOnTop)
{
    auto tellFriend = std::make_shared<RecordingTellFriend>();
    auto event = std::make_shared<RecordingEventScreen>();
    auto money = std::make_shared<RecordingMoneyScreen>();

    shell.show(tellFriend);
    receive(ReplyBytes(72).byte(1).utf("Chơi cùng mình nhé"));
    // Key 6 belongs to the event screen, which is not on top yet, so this text is dropped and not
    // kept for later.
    receive(ReplyBytes(72).byte(6).utf("not for the tell-a-friend screen"));
    runUntilIdle();
    EXPECT_EQ(tellFriend->infos, std::vector<std::string> { "Chơi cùng mình nhé" });

    shell.show(event);
    receive(ReplyBytes(72).byte(6).utf("Sự kiện"));
    // An answer without a text still reaches the event screen, as an empty string.
    receive(ReplyBytes(72).byte(-1).byte(6));
    runUntilIdle();
    EXPECT_EQ(event->infos, (std::vector<std::string> { "Sự kiện", "" }));

    shell.show(money);
    receive(ReplyBytes(72).byte(13).utf("Nạp thẻ được tặng 10%"));
    receive(ReplyBytes(72).byte(99).utf("an unknown key"));
    runUntilIdle();
    EXPECT_EQ(money->infos, std::vector<std::string> { "Nạp thẻ được tặng 10%" });
    EXPECT_EQ(tellFriend->infos.size(), 1u);
}

TEST_F(LobbyDispatchTest, theStoreReviewSwitchFollowsTheLastItemOfTheApplicationFlags)
{
    const std::string mine = "1-" + bundleVersion();
    struct Case {
        std::string flags;
        bool before;
        bool after;
    };
    // Items are separated by semicolons and the last one decides: "1-" with exactly this version
    // turns the switch on, another version turns it off. A trailing semicolon adds no item, while
    // a trailing space spoils the match. The before values matter where nothing is decided: empty
    // flags keep either state, and a last item of "1" without a version leaves a switch that was
    // on as it is.
    const std::vector<Case> cases {
        { mine, false, true },
        { "1-0.0.1", true, false },
        { "0-" + bundleVersion() + ";" + mine, false, true },
        { mine + ";1-0.0.1", true, false },
        { mine + ";", false, true },
        { "", true, true },
        { "", false, false },
        { "2-x;1", true, true },
        { "1-" + bundleVersion() + " ", true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        VuroOnlineAppDelegate::setSwitchOnSMS(c.before);
        receive(ReplyBytes(72).byte(8).utf(c.flags));
        // Checked directly after receive, without running the loop.
        EXPECT_EQ(VuroOnlineAppDelegate::switchOnSMS(), c.after);
    }
    EXPECT_EQ(loop().runUntilIdle(), 0u) << "the switch is set on the reading thread";
}

TEST_F(LobbyDispatchTest, noticesRunInTheTickerOfTheTopBar)
{
    receive(ReplyBytes(45).byte(1).utf("Bảo trì"));
    receive(ReplyBytes(46).utf("Giải đấu"));
    EXPECT_TRUE(shell.notices.empty());
    runUntilIdle();
    ASSERT_EQ(shell.notices.size(), 2u);
    // The ticker has two forms, chosen by checkVersioniOS4. Asking the same function keeps the
    // test valid for either.
    const std::string form = UIController::checkVersioniOS4() ? "iOS4:" : "iOS3:";
    EXPECT_EQ(shell.notices[0], form + "Bảo trì");
    EXPECT_EQ(shell.notices[1], form + "Giải đấu");
}

TEST_F(LobbyDispatchTest, anUnknownNoticeReadsNothingMore)
{
    // Kind 4 is none of the kinds tested elsewhere (0 to 2), so the text after it is left unread
    // and nothing is queued.
    receive(ReplyBytes(45).byte(4).utf("ignored"));
    receive(ReplyBytes(55).byte(0));
    EXPECT_EQ(loop().runUntilIdle(), 0u);
    EXPECT_FALSE(log.contains("Exception"));
}

TEST_F(LobbyDispatchTest, theTrafficReportStartsAt150BytesAndCountsKilobytesFrom1024)
{
    const std::string usedSize = Resources::getInstance().textOrEmpty("VURO_used_size");
    struct Case {
        int64_t total;
        std::optional<std::string> report;
    };
    // The values sit on both sides of each limit: 149 gives no report and 150 does, 1023 is still
    // in bytes and 1024 is 1.00 KB. Kilobytes have two decimals and no larger unit follows:
    // 3,000,000 / 1024 = 2929.6875 is shown as 2929.69 KB.
    for (const auto& c : { Case { 0, std::nullopt }, Case { 149, std::nullopt }, Case { 150, usedSize + "150 bytes." },
             Case { 1023, usedSize + "1023 bytes." }, Case { 1024, usedSize + "1.00 KB." },
             Case { 1536, usedSize + "1.50 KB." }, Case { 3'000'000, usedSize + "2929.69 KB." } }) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(GlobalLogicHandler::trafficReport(c.total), c.report);
    }
}

} // namespace

namespace {

// A game whose set-up fails, as a handler with a fault would.
class FailingSetupHandler : public RecordingGameHandler {
public:
    using RecordingGameHandler::RecordingGameHandler;
    // Called while command 61 is being handled, so the exception rises through the reply's own
    // processing.
    void onPostSetupGameType() override { throw std::runtime_error("title table missing"); }
};

// Fails in reloadData, which runs later on the main thread, outside the handling of the reply.
class FailingBoardGrid : public RecordingBoardGrid {
public:
    void reloadData() override { throw std::runtime_error("tile layout"); }
};

TEST_F(LobbyDispatchTest, aReplyWhoseEffectThrowsIsLoggedAndTheNextMessageIsStillRead)
{
    auto failing = std::make_shared<FailingSetupHandler>(9);
    GlobalLogicHandler::getInstance().addGameMessageHandler(failing);

    // The exception must not leave onMessage, or it would end the test here; it is caught and
    // logged with its text.
    receive(ReplyBytes(61).byte(9));
    EXPECT_TRUE(log.contains("Exception title table missing"));
    EXPECT_TRUE(failing->commands().empty()) << "a lobby reply never reaches the game";

    // The handler has become current although its set-up failed, so the next table command is
    // delivered to it.
    receive(ReplyBytes(21));
    EXPECT_EQ(failing->commands(), std::vector<int> { 21 });
}

TEST_F(LobbyDispatchTest, aBoardGridThatFailsToRebuildStillEndsItsSpinner)
{
    auto grid = std::make_shared<FailingBoardGrid>();
    shell.show(grid);
    receive(ReplyBytes(7).byte(1).byte(1).byte(2).boolean(false).int32(100));
    runUntilIdle();
    // The rebuild's failure is caught inside the queued work, so the steps after it, the log line
    // and hiding the spinner, still run.
    EXPECT_TRUE(log.contains("exception tile layout"));
    EXPECT_TRUE(log.contains("show list board"));
    EXPECT_EQ(grid->spinnerHidden, 1);
}

} // namespace
