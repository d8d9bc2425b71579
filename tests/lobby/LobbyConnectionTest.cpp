/*
 * Runs the lobby against a fake game server: a test calls GlobalService, reads the requests that
 * arrive at the server, and sends replies back built with ReplyBytes. The fixture points the
 * service at the server's host and port and resets the shared MobileClient before and after a
 * test. connectAndAnswer brings the connection up to reply 220 and takes the two introductory
 * requests off the server's queue, so what follows is what the test itself caused. Replies are
 * read on a reading thread while dialogs and screens change on the main thread, so a test waits
 * with waitUntil or runUntilIdle before it checks an effect.
 */
#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "app/ConnectOKListener.h"
#include "app/Resources.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "support/FakeGameServer.h"
#include "transport/MobileClient.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using testing_support::FakeGameServer;
using transport::Message;
using transport::MobileClient;

// A screen that connects: once the server accepts the client it asks for the
// application flags and signs in, from the thread that tells it, as the server
// list does.
class SigningInListener : public ConnectOKListener {
public:
    void onConnectOK() override
    {
        // Recorded rather than asserted, because the test body checks it later from its own
        // thread.
        calledOnMainThread = platform::RunLoop::main().isCurrentThread();
        GlobalService::getInstance().getInfoWithKey(8);
        GlobalService::getInstance().loginWithUsername("an", "mật khẩu", GlobalService::VERSION());
        // Counted last: a test that sees the count at 1 can rely on the thread flag being set and
        // both calls having returned.
        ++connectOKs;
    }
    void onConnectFail() override { ++connectFails; }

    // Atomic because the reading thread writes these while the test thread polls them.
    std::atomic<int> connectOKs { 0 };
    std::atomic<int> connectFails { 0 };
    std::atomic<bool> calledOnMainThread { false };
};

// The server is a member, so it exists before the constructor body asks it for its host and port,
// and it is destroyed only after the destructor body has reset the client.
class LobbyConnectionTest : public LobbyTest {
protected:
    LobbyConnectionTest()
    {
        // The client is reached through a static instance, so a connection left by an earlier test
        // has to go before the new address is set.
        MobileClient::resetForTesting();
        GlobalService::setIP(server.host());
        GlobalService::setPORT(server.port());
    }
    // Resetting here drops the client while the server it talks to is still alive; after the body
    // the members are gone.
    ~LobbyConnectionTest() override { MobileClient::resetForTesting(); }

    // Connects and lets the server accept the client (reply 220 with `result`).
    void connectAndAnswer(int8_t result)
    {
        GlobalService::getInstance().connect();
        ASSERT_TRUE(server.waitForClient());
        // Taking 222 and 1702 off the queue matters to tests that go on with nextRequest: they
        // would otherwise read these two first. A fatal assertion in this helper ends only the
        // helper, so the calling test carries on with the failure recorded.
        ASSERT_TRUE(server.expectRequest(222));
        ASSERT_TRUE(server.expectRequest(1702));
        ASSERT_TRUE(server.send(ReplyBytes(220).byte(result).received()));
    }

    // received() turns the built reply into a message, and the fixture's server sends it.
    // Returning from here means only that it was sent; the client may not have read it yet.
    void send(const ReplyBytes& reply) { ASSERT_TRUE(server.send(reply.received())); }

    FakeGameServer server;
    std::shared_ptr<SigningInListener> listener = std::make_shared<SigningInListener>();
};

TEST_F(LobbyConnectionTest, theClientIntroducesItselfOnceTheTransportIsUp)
{
    // As a byte, -56 is 0xC8. Widened without its sign it would arrive as 200, so a negative
    // provider tells the two conversions apart.
    GlobalService::setPROVIDER(-56);
    GlobalService::getInstance().connect();
    ASSERT_TRUE(server.waitForClient());

    // nextRequest, unlike a wait for a given command, also checks the order: 222 has to be the
    // first request and 1702 the one right after it.
    auto info = server.nextRequest();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->commandId(), 222);
    EXPECT_EQ(info->readInt(), -56) << "the provider code is widened with its sign";
    EXPECT_EQ(info->readInt(), 0);
    EXPECT_EQ(info->readUTF(), "2.3.0");
    EXPECT_EQ(info->readUTF(), Resources::getInstance().currentLanguage());
    const auto build = info->readUTF();
    ASSERT_TRUE(build);
    // Two semicolons mean three parts. Only this shape is checked, not the values in it.
    EXPECT_EQ(std::count(build->begin(), build->end(), ';'), 2) << *build;
    // Nothing may follow the build text, so a field added to the request fails here.
    EXPECT_FALSE(info->available());

    auto newMessages = server.nextRequest();
    ASSERT_TRUE(newMessages);
    EXPECT_EQ(newMessages->commandId(), 1702);
    EXPECT_TRUE(newMessages->data().empty());
}

TEST_F(LobbyConnectionTest, anAcceptedSignInSetsUpThePlayerAndMailboxAndOpensTheMainMenu)
{
    // A mailbox stored for user 17 at an earlier sign-in.
    auto earlier = std::make_shared<Player>();
    earlier->setIDDB(17);
    // The player has to be set before the mail is added, because the mailbox is stored for the
    // user who is current at that moment.
    UIController::setMyInfo(earlier);
    auto mail = std::make_shared<VuroMessage>();
    mail->setMessage("Chào An");
    UIController::addItemIntoListMessage(mail);
    UIController::setMyInfo(std::make_shared<Player>());
    // With the player replaced and the list emptied, the mail found at the end of the test can
    // only come from what was stored for user 17.
    UIController::setListMessage({});

    // Set before connecting: the acceptance tells whichever listener is set when it is read, and
    // then forgets it.
    GlobalService::getInstance().setConnectOKListener(listener);
    connectAndAnswer(1);

    auto flags = server.expectRequest(72);
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->readByte(), 8);
    auto login = server.expectRequest(1);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->readUTF(), "an");
    EXPECT_EQ(login->readUTF(), "mật khẩu");
    EXPECT_EQ(login->readUTF(), "2.3.0");
    // The reading thread finishes the hand-off (count, forget the listener) after
    // the requests are on their way, so wait for it rather than race it.
    EXPECT_TRUE(waitUntil([&] {
        return listener->connectOKs == 1 && GlobalService::getInstance().getConnectOKListener() == nullptr;
    }));
    EXPECT_EQ(listener->connectOKs, 1);
    EXPECT_FALSE(listener->calledOnMainThread) << "the listener is told on the reading thread";
    // Checked before reply 3 is sent, so the name and password are stored by the sign-in request
    // itself and not by its acceptance.
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME"), "an");
    EXPECT_EQ(platform::CredentialStore::shared().passwordForName(platform::CredentialStore::loginOldPass), "mật khẩu");

    // The fields are the id, the money, the avatar and a last number that comes back as the level:
    // 300 gives lv() 3. The avatar -1 shows that the short is read with its sign.
    send(ReplyBytes(3).int32(17).int64(5000).int16(-1).int32(300));

    auto device = server.expectRequest(221);
    ASSERT_TRUE(device);
    std::vector<std::string> fields;
    // Reading until the message is used up makes the number of fields part of the check. The size
    // is asserted before indexing because fields[8] needs all nine.
    while (device->available())
        fields.push_back(device->readUTF().value_or("<absent>"));
    ASSERT_EQ(fields.size(), 9u) << "the desktop has no carrier, so \"Apple\" is the ninth field";
    EXPECT_EQ(fields[0], "10");
    EXPECT_EQ(fields[4], "");
    EXPECT_EQ(fields[2], fields[7]);
    EXPECT_EQ(fields[8], "Apple");

    // The menu is pushed from the main thread, so this wait both lets that thread's work run and
    // marks the point where the player can be checked.
    ASSERT_TRUE(waitUntil([&] { return !shell.pushed.empty(); }));
    EXPECT_EQ(shell.pushed, std::vector<std::string> { "MainView" });
    EXPECT_GE(dialogs.dismissals, 1) << "the waiting dialog is closed";
    auto me = UIController::myInfo();
    EXPECT_EQ(me->IDDB(), 17);
    EXPECT_EQ(me->money(), 5000);
    EXPECT_EQ(me->avatar(), -1);
    EXPECT_EQ(me->level().lv(), 3);
    // Reply 3 carries neither name nor password; both come from what the sign-in call was given.
    EXPECT_EQ(me->name(), "an");
    EXPECT_EQ(me->userProfile().oldPass(), "mật khẩu");
    ASSERT_EQ(UIController::listMessage().size(), 1u);
    EXPECT_EQ(UIController::listMessage()[0]->message(), "Chào An");

    // The listener was told once: a later acceptance tells nobody.
    send(ReplyBytes(220).byte(1));
    // Replies are read in order, so once command 72 is in the log the second 220 has been dealt
    // with, and an unchanged connectOKs is conclusive.
    send(ReplyBytes(72).byte(-1).byte(13));
    ASSERT_TRUE(waitUntil([&] { return log.contains("message command 72"); }));
    EXPECT_EQ(listener->connectOKs, 1);
    EXPECT_TRUE(dialogs.allOnMainThread);
}

// Takes over half a minute: the reading thread must still be waiting for the
// main menu after 31 seconds of a main thread that runs nothing.
TEST_F(LobbyConnectionTest, theReadingThreadReadsNothingElseUntilTheMainMenuIsUpHoweverLongItTakes)
{
    GlobalService::getInstance().setConnectOKListener(listener);
    connectAndAnswer(1);
    ASSERT_TRUE(server.expectRequest(1));
    // The acceptance must be finished before the sign-in reply goes out, so that the only thing
    // left to hold up the reading thread is the main menu.
    ASSERT_TRUE(waitUntil([&] { return GlobalService::getInstance().getConnectOKListener() == nullptr; }));
    send(ReplyBytes(3).int32(17).int64(5000).int16(-1).int32(300));
    send(ReplyBytes(72).byte(-1).byte(13));

    // Sleeping keeps the main thread from running its loop, so the menu stays queued and reply 72
    // has to remain unread behind reply 3.
    std::this_thread::sleep_for(std::chrono::seconds(31));
    EXPECT_FALSE(log.contains("message command 72"));
    EXPECT_TRUE(shell.pushed.empty());

    // waitUntil lets the main thread work again. The menu goes up, the reading thread is released,
    // and only then is 72 logged, so the push can be checked without another wait.
    ASSERT_TRUE(waitUntil([&] { return log.contains("message command 72"); }));
    EXPECT_EQ(shell.pushed, std::vector<std::string> { "MainView" });
}

TEST_F(LobbyConnectionTest, aRefusedSignInShowsTheReasonAndThenTheTrafficOfTheConnection)
{
    GlobalService::getInstance().setConnectOKListener(listener);
    connectAndAnswer(1);
    ASSERT_TRUE(server.expectRequest(1));
    // A second screen on the stack gives the return to the root something to remove, which the
    // stack size of 1 checks below.
    shell.show(std::make_shared<RecordingBoardGrid>());

    // Enough traffic for the report: a reply that changes nothing.
    send(ReplyBytes(47).utf(std::string(200, 'x')));
    send(ReplyBytes(4).utf("Sai mật khẩu"));

    // The drop is handed to the main thread from the transport's own, after its
    // log line: wait for the screens to go back too.
    ASSERT_TRUE(waitUntil(
        [&] { return !dialogs.shown.empty() && log.contains("da disconnect....") && shell.popsToRoot > 0; }))
        << testing::PrintToString(log.lines());
    // Runs whatever is still queued, so a report shown too early would be counted in the check for
    // exactly one dialog.
    runUntilIdle();
    EXPECT_FALSE(MobileClient::getInstance().isConnected());
    // The client ends the connection itself after the refusal; the server only notices the close.
    EXPECT_TRUE(server.waitForClientToClose());
    EXPECT_TRUE(log.contains("da disconnect...."));
    EXPECT_EQ(MobileClient::getInstance().connectStatus(), 2);
    EXPECT_EQ(shell.popsToRoot, 1);
    EXPECT_EQ(shell.stack.size(), 1u);
    // The reason comes first and stays until it is dismissed.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Sai mật khẩu");
    EXPECT_EQ(UIController::okValue(), DLG_NONE);

    // Then the traffic of the connection.
    UIController::getInstance().onDialogButton(dialogs.shown[0].id, false);
    runUntilIdle();
    // The 200 characters of reply 47 alone exceed the 150 bytes from which trafficReport returns a
    // text, so dismissing the reason has to bring up the report.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const std::string& report = dialogs.shown[1].message;
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(report.rfind(Resources::getInstance().textOrEmpty("VURO_used_size"), 0), 0u) << report;
    // The total depends on all the traffic of the connection, so either unit is accepted and the
    // number is left open.
    EXPECT_TRUE(report.ends_with(" bytes.") || report.ends_with(" KB.")) << report;
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
    UIController::getInstance().onDialogButton(dialogs.shown[1].id, false);
    runUntilIdle();
    EXPECT_EQ(dialogs.shown.size(), 2u) << "the report comes once";
    EXPECT_TRUE(dialogs.allOnMainThread);
}

TEST_F(LobbyConnectionTest, aRefusedClientIsReportedLikeAFailedConnectionAndStaysConnected)
{
    // With a board grid on top instead of the registration screen, the failure goes to the user as
    // a dialog.
    shell.show(std::make_shared<RecordingBoardGrid>());
    GlobalService::getInstance().setConnectOKListener(listener);
    connectAndAnswer(0);

    ASSERT_TRUE(waitUntil([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(
        dialogs.messages(), std::vector<std::string> { Resources::getInstance().textOrEmpty("VURO_connectFail") });
    EXPECT_EQ(shell.popsToRoot, 1);
    EXPECT_EQ(listener->connectOKs, 0);
    EXPECT_EQ(listener->connectFails, 0) << "only the registration screen hears of a failure";
    // Only an acceptance clears the listener; after a refusal it is still set.
    EXPECT_EQ(GlobalService::getInstance().getConnectOKListener(), listener);
    EXPECT_TRUE(MobileClient::getInstance().isConnected());
}

TEST_F(LobbyConnectionTest, aFailureWhileRegisteringGoesToTheRegistrationScreensListener)
{
    // The same refusal as in the test before, but the screen on top now routes it to the listener:
    // no dialog and no return to the root.
    shell.show(std::make_shared<RecordingRegistration>());
    GlobalService::getInstance().setConnectOKListener(listener);
    connectAndAnswer(0);

    ASSERT_TRUE(waitUntil([&] { return listener->connectFails == 1; }));
    // Lets queued work finish first, since the two checks below are about things that must not
    // happen.
    runUntilIdle();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(shell.popsToRoot, 0);
}

// A port outside 1..65535 from the server list is never cut to 16 bits: the
// cut port would be another service's (here the game server's own).
TEST_F(LobbyConnectionTest, aPortOutsideItsRangeIsReportedAsAFailedConnectionAndNothingIsConnected)
{
    // If the server listens on 40000, the last two entries are 105536 and -25536. Both have 40000
    // as their low 16 bits, so a cut port would reach this very server and show up in
    // connectionCount. -1 covers a plain negative value.
    const int32_t ports[] = {-1, int32_t{server.port()} + 65536, int32_t{server.port()} - 65536};
    for (const int32_t port : ports) {
        SCOPED_TRACE(port);
        MobileClient::resetForTesting();
        auto registration = std::make_shared<RecordingRegistration>();
        shell.show(registration);
        GlobalService::getInstance().setConnectOKListener(listener);
        GlobalService::setIP(server.host());
        GlobalService::setPORT(port);
        // The listener and the dialogs live through all three passes, so each pass compares with
        // the counts it started from.
        const int failsBefore = listener->connectFails;
        const std::size_t dialogsBefore = dialogs.shown.size();

        GlobalService::getInstance().connect();
        // The registration screen hears of it and tries its next server ...
        ASSERT_TRUE(waitUntil([&] { return listener->connectFails == failsBefore + 1; }));

        // ... and elsewhere the user is told.
        shell.stack.pop_back();
        // The registration screen has been taken off the stack, so the same failing call must now
        // end in a dialog.
        GlobalService::getInstance().connect();
        ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == dialogsBefore + 1; }));
        EXPECT_EQ(dialogs.shown.back().message, Resources::getInstance().textOrEmpty("VURO_connectFail"));
        runUntilIdle();
        // The rejected port leaves no attempt under way: the status is Idle after both calls.
        EXPECT_EQ(MobileClient::getInstance().connectStatus(), MobileClient::Idle);
    }
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(LobbyConnectionTest, aListenerThatHasGoneIsNeverTold)
{
    GlobalService::getInstance().setConnectOKListener(listener);
    std::weak_ptr<SigningInListener> gone = listener;
    // The service does not keep the listener alive. This drops the last owning reference, so the
    // acceptance finds the listener gone.
    listener.reset();
    connectAndAnswer(1);
    // Serves as a marker: it is read after the acceptance, so its log line proves that the
    // acceptance has been handled.
    send(ReplyBytes(47).utf("after the acceptance"));
    ASSERT_TRUE(waitUntil([&] { return log.contains("message command 47"); }));

    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(server.sentBeforeBarrier(1)) << "nobody signed in";
}

TEST_F(LobbyConnectionTest, aDropWhileConnectedShowsTheLostSignal)
{
    // The drop comes after an acceptance, which is why the text is that of a lost signal and not
    // of a failed connection.
    connectAndAnswer(1);
    shell.show(std::make_shared<RecordingBoardGrid>());
    server.dropClient();

    ASSERT_TRUE(waitUntil([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { Resources::getInstance().textOrEmpty("VURO_lostSignal") });
    EXPECT_EQ(shell.popsToRoot, 1);
}

TEST_F(LobbyConnectionTest, aChosenGameGetsTheTableCommandsAndOnlyItsOpenTablesEvents)
{
    // Two handlers for different games, so the test can show that the one not chosen receives
    // nothing.
    auto tienLen = std::make_shared<RecordingGameHandler>(3);
    auto poker = std::make_shared<RecordingGameHandler>(4);
    GlobalLogicHandler::getInstance().addGameMessageHandler(tienLen);
    GlobalLogicHandler::getInstance().addGameMessageHandler(poker);
    connectAndAnswer(1);

    GlobalService::getInstance().setGameType(3);
    auto choice = server.expectRequest(61);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->readByte(), 3);
    send(ReplyBytes(61).byte(3));
    // The handler becomes current on the reading thread, so the test waits for its set-up before
    // looking at it.
    ASSERT_TRUE(waitUntil([&] { return tienLen->postSetups == 1; }));
    EXPECT_EQ(GlobalMessageHandler::getInstance().gameMessageHandler(), tienLen);
    EXPECT_EQ(UIController::gameType(), 3);

    // Rooms and boards reach the screens on top, whole.
    auto rooms = std::make_shared<RecordingRoomList>();
    shell.show(rooms);
    GlobalService::getInstance().requestRoomList();
    auto roomRequest = server.expectRequest(6);
    ASSERT_TRUE(roomRequest);
    EXPECT_TRUE(roomRequest->data().empty());
    // Each room takes four bytes, with the number first and the level last. The levels here are 0,
    // 1 and 2, so each group gets one room.
    send(
        ReplyBytes(6).byte(1).byte(20).byte(3).byte(0).byte(2).byte(5).byte(1).byte(1).byte(3).byte(0).byte(0).byte(2));
    ASSERT_TRUE(waitUntil([&] { return rooms->reloads == 1; }));
    EXPECT_EQ(rooms->rooms.size(), 3u);
    EXPECT_EQ(rooms->names[1].size(), 1u);

    auto grid = std::make_shared<RecordingBoardGrid>();
    shell.show(grid);
    GlobalService::getInstance().requestBoardListWithRoomId(2);
    auto boardRequest = server.expectRequest(7);
    ASSERT_TRUE(boardRequest);
    EXPECT_EQ(boardRequest->data(), std::vector<uint8_t> { 2 });
    ReplyBytes boards(7);
    boards.byte(2);
    // Board n lands at index n - 1: boards[6] is board 7, the one with a password, and boards[39]
    // is board 40 with 40 * 1000 in money. The payload is 1 + 40 * 7 = 281 bytes.
    for (int8_t board = 1; board <= 40; ++board)
        boards.byte(board).byte(static_cast<int8_t>(board % 5)).boolean(board == 7).int32(board * 1000);
    send(boards);
    ASSERT_TRUE(waitUntil([&] { return grid->reloads == 1; }));
    ASSERT_EQ(grid->boards.size(), 40u);
    EXPECT_TRUE(grid->boards[6].isPass());
    EXPECT_EQ(grid->boards[39].money(), 40000);

    // The join opens room 2, board 5: a chat for board 6 is dropped.
    GlobalService::getInstance().joinBoardWithroomId(2, 5, "");
    auto join = server.expectRequest(8);
    ASSERT_TRUE(join);
    // The room, the board, and a two-byte length of 0 for the empty text.
    EXPECT_EQ(join->data(), (std::vector<uint8_t> { 2, 5, 0, 0 }));
    send(ReplyBytes(8).byte(2).byte(5).int32(17).int32(100).int32(17).utf("An").int64(900).int16(1).int32(0).boolean(
        false));
    send(ReplyBytes(9).byte(2).byte(6).int32(23).utf("another table"));
    send(ReplyBytes(9).byte(2).byte(5).int32(17).utf("xin chào"));
    // Commands 8, 9 and 9 all reach the handler as messages. The table is compared after that, so
    // only the chat for room 2, board 5 comes out as a chat.
    ASSERT_TRUE(waitUntil([&] { return tienLen->commands().size() == 3; }));
    EXPECT_EQ(tienLen->chats(), std::vector<std::string> { "xin chào" });
    EXPECT_TRUE(poker->commands().empty());
}

TEST_F(LobbyConnectionTest, everySharedTableRequestHasItsLayout)
{
    connectAndAnswer(1);
    auto& service = GlobalService::getInstance();
    // One call, with the command and the exact payload bytes it has to produce.
    struct Case {
        std::function<void()> request;
        int16_t command;
        std::vector<uint8_t> payload;
    };
    // Numbers go out with the high byte first, and text as a two-byte length followed by its UTF-8
    // bytes. So 258 becomes 0, 0, 1, 2, and "bí" has length 3 because í takes two bytes. Room -128
    // is sent as 0x80.
    const std::vector<Case> cases {
        { [&] { service.joinBoardWithroomId(-128, 7, "bí"); }, 8, { 0x80, 7, 0, 3, 'b', 0xC3, 0xAD } },
        { [&] { service.chatToBoardWithRoom(3, 7, "hi"); }, 9, { 3, 7, 0, 2, 'h', 'i' } },
        { [&] { service.kickWithRoomId(3, 7, 258); }, 11, { 3, 7, 0, 0, 1, 2 } },
        { [&] { service.leaveBoardWithRoomId(3, 7); }, 15, { 3, 7 } },
        { [&] { service.readyWithRoomId(3, 7, true); }, 16, { 3, 7, 1 } },
        { [&] { service.readyWithRoomId(3, 7, false); }, 16, { 3, 7, 0 } },
        { [&] { service.setPasswordWithRoomId(3, 7, "12"); }, 18, { 3, 7, 0, 2, '1', '2' } },
        { [&] {
             // The money request depends on the current game: type 13 sends command 19, types 2
             // and 11 send 24, with the same layout. Each of these cases sets its own type, since
             // the type stays set for later ones.
             UIController::setGameType(13);
             service.setMoneyWithRoomId(3, 7, 1000);
         },
            19, { 3, 7, 0, 0, 0x03, 0xE8 } },
        { [&] {
             UIController::setGameType(2);
             service.setMoneyWithRoomId(3, 7, 1000);
         },
            24, { 3, 7, 0, 0, 0x03, 0xE8 } },
        { [&] {
             UIController::setGameType(11);
             service.setMoneyWithRoomId(3, 7, -1);
         },
            24, { 3, 7, 0xFF, 0xFF, 0xFF, 0xFF } },
        { [&] { service.startGameWithRoomId(3, 7); }, 20, { 3, 7 } },
        { [&] { service.startGameWithRoomId(3, 7, 30); }, 20, { 3, 7, 30 } },
        { [&] { service.requestBuzzWithId(23); }, 103, { 0, 0, 0, 23 } },
        { [&] { service.setGameType(12); }, 61, { 12 } },
        { [&] { service.requestBoardListWithRoomId(-1); }, 7, { 0xFF } },
        { [&] { service.requestRoomList(); }, 6, {} },
        { [&] { service.joinAnyBoard(); }, 28, {} },
        { [&] { service.getInfoWithKey(13); }, 72, { 13 } },
        { [&] { service.setLanguageForAppWithSubId(1, "en"); }, 100, { 0, 0, 0, 1, 0, 2, 'e', 'n' } },
        { [&] { service.requestRegisterWithUsername("an", ""); }, 35, { 0, 2, 'a', 'n', 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        c.request();
        // Each case has to send exactly one request. An extra one would be read by the next case
        // and fail there.
        auto request = server.nextRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->commandId(), c.command);
        EXPECT_EQ(request->data(), c.payload);
    }
    EXPECT_TRUE(log.contains("leaveBoardWithRoomId"));
    // Registering, the last case, stores the name besides sending it.
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("uname"), "an");
    EXPECT_EQ(platform::CredentialStore::shared().passwordForName(platform::CredentialStore::registerPassword), "");
}

} // namespace
