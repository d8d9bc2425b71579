/*
 * Runs a real client against a fake server for card-table tests. The constructor resets the shared
 * singletons, registers the games a test asks for, starts the application and completes the
 * handshake, so a test begins connected and signed in. Server replies go in through selectGame and
 * deliver, which wait for a visible effect; requests come back through requestPayload and
 * requestArrives. On top of these are shared checks for leaving a table and for buttons hidden by
 * the mail badge. The destructor drains the loop before it destroys the application and clears the
 * singletons.
 */
#include "games/common/support/CardTableFixture.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/model/VuroMessage.h"
#include "games/common/ui/GameController.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

CardTableFixture::CardTableFixture(std::initializer_list<Registration> registrations)
{
    // Settings go to a temporary folder and credentials to memory, so a test neither reads nor
    // changes those of the machine it runs on.
    platform::UserDefaults::setStandardDirectory(settingsFolder.path());
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    Resources::resetForTesting();
    UIController::resetForTesting();
    GlobalService::resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GameController::resetForTesting();
    // Registrations come after GameController's reset, which would otherwise act on what they had
    // just set up.
    for (Registration registration : registrations)
        registration();
    transport::MobileClient::resetForTesting();
    platform::PaymentQueue::defaultQueue().resetForTesting();
    application = std::make_unique<Application>(driver.window());
    driver.runUntilIdle();

    // The address has to be set before connect(), which takes no arguments.
    GlobalService::setIP(server.host());
    GlobalService::setPORT(server.port());
    GlobalService::getInstance().connect();
    EXPECT_TRUE(server.waitForClient());
    // The client speaks first: its info request is awaited, then answered with byte 1, and only
    // then is the connection expected to count as made.
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
    EXPECT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    EXPECT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
    me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(5000);
    // UIController shares this object, so a change a test makes through it is also seen by the
    // client.
    UIController::setMyInfo(me);
}

CardTableFixture::~CardTableFixture()
{
    // With the connection reset first, the loop can run out its remaining work while the
    // application is still there to receive it.
    transport::MobileClient::resetForTesting();
    runUntilIdle();
    application.reset();
    GameController::resetForTesting();
    platform::PaymentQueue::defaultQueue().resetForTesting();
    UIController::resetForTesting();
    GlobalLogicHandler::getInstance().resetForTesting();
    GlobalMessageHandler::getInstance().resetForTesting();
    GlobalService::resetForTesting();
    platform::CredentialStore::setSharedForTesting(nullptr);
}

std::string CardTableFixture::text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

std::string CardTableFixture::logText() const
{
    std::string all;
    for (const auto& line : log.lines())
        all += line + "\n";
    return all;
}

// A seat is id, name, money, a 16-bit number, a 32-bit number and the ready flag, in that order
// and with those widths. The third seat is empty and so is its id alone.
ReplyBytes CardTableFixture::cardTableJoin(int32_t owner)
{
    ReplyBytes join(LobbyCommand::SC_JOINBOARD_SUCCESS);
    join.byte(kRoom).byte(kBoard).int32(owner).int32(100);
    join.int32(kAn).utf("an").int64(9000).int16(1).int32(10).boolean(false);
    join.int32(kMe).utf("binh").int64(5000).int16(2).int32(20).boolean(false);
    join.int32(-1);
    join.int32(kCuong).utf("cuong").int64(7000).int16(3).int32(30).boolean(true);
    return join;
}

void CardTableFixture::selectGame(int8_t game)
{
    // The result of send is not checked here; if the reply is lost, the wait below fails instead.
    server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(game).received());
    EXPECT_TRUE(waitUntil([game] { return UIController::gameType() == game; }));
}

// The condition should be false before the call. If it already holds, the wait proves nothing
// about this reply.
void CardTableFixture::deliver(const ReplyBytes& reply, const std::function<bool()>& arrived)
{
    ASSERT_TRUE(server.send(reply.received()));
    // The log is added to the failure message, since a timeout alone does not show how far the
    // client got with the reply.
    ASSERT_TRUE(waitUntil(arrived)) << "reply " << reply.command() << " had no effect\n" << logText();
    driver.runUntilIdle();
}

CardTableFixture::Bytes CardTableFixture::requestPayload(int16_t command)
{
    auto request = server.expectRequest(command);
    EXPECT_TRUE(request) << "no request " << command;
    // A missing request is a non-fatal failure and gives empty bytes, so a caller comparing the
    // payload fails a second time but does not read an empty optional.
    return request ? request->data() : Bytes {};
}

// Reports the outcome without failing the test, so it also suits checks that a request does not
// come within the given seconds.
bool CardTableFixture::requestArrives(int16_t command, double seconds)
{
    return server.expectRequest(command, seconds).has_value();
}

void CardTableFixture::tapExit(const platform::ViewController& table)
{
    // The result is null both when the outlet is missing and when it is not a Button, and the
    // assertion below stops on either.
    auto exit = std::dynamic_pointer_cast<platform::Button>(table.outletNamed("btnExit"));
    ASSERT_TRUE(exit);
    ASSERT_TRUE(driver.tap(*exit));
    driver.runUntilIdle();
}

void CardTableFixture::leaveByTheExitButton(const platform::ViewController& table, bool asked)
{
    // An ASSERT inside tapExit returns only from tapExit; this wrapper stops the present function
    // too.
    ASSERT_NO_FATAL_FAILURE(tapExit(table));
    if (asked) {
        ASSERT_TRUE(driver.visibleAlert());
        EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_doYouWantExit"));
        // Nothing may be sent while the question is open: the leave request must follow the OK
        // tap, and the table must still be on top until then.
        EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));
        EXPECT_EQ(driver.topScreen(), &table);
        ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    } else {
        EXPECT_FALSE(driver.visibleAlert());
    }
    // The payload must be exactly these two bytes, room and then board; an extra byte would fail
    // the comparison.
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { kRoom, kBoard }));
    // The manual clock must be moved for a timed screen change to finish before the top screen is
    // compared.
    driver.advance(0.6);
    EXPECT_NE(driver.topScreen(), &table);
}

std::vector<std::string> CardTableFixture::buttonsUnderTheMailBadge(platform::ViewController& table)
{
    // One message is put in the list so that the delegate has new mail to show a badge for.
    auto unseen = std::make_shared<VuroMessage>();
    unseen->setFromID(kAn);
    unseen->setMessage("?");
    UIController::setListMessage({ unseen });
    application->delegate().reloadNewMails(table);
    const auto badge = application->delegate().btnAlertMessage();
    // The failure is recorded before the empty list is returned, so a missing badge cannot pass as
    // a badge with nothing under it.
    EXPECT_TRUE(badge);
    if (!badge)
        return {};
    // The badge's frame is used as it stands, so it must already be in the coordinates of the
    // table's view.
    const platform::Rect under = badge->frame();
    std::vector<std::string> found;
    // A std::function because the lambda calls itself by name to walk down the view tree.
    const std::function<void(const platform::View&)> visit = [&](const platform::View& view) {
        for (const auto& child : view.subviews()) {
            // Skipping a hidden or fully transparent view also skips all its children, which
            // cannot be seen either.
            if (child == badge || child->isHidden() || child->alpha() <= 0)
                continue;
            const auto button = std::dynamic_pointer_cast<platform::Button>(child);
            // A child's frame is relative to its parent, so its bounds are converted to the
            // table's view before being compared with the badge.
            const platform::Rect frame = child->convertRectTo(child->bounds(), &table.view());
            // A button beyond the window's edge (a closed side menu's) is under nothing.
            const bool onScreen = frame.minX() < table.view().bounds().maxX() && frame.maxX() > 0;
            // A button from x -200 to 0 has a right edge of 0 and is left out. Buttons that take
            // no touches are left out too, as the badge blocks nothing there.
            if (button && button->isUserInteractionEnabled() && onScreen && frame.intersects(under)) {
                std::ostringstream line;
                // Falls back from the outlet name to the current title and then to "?", so each
                // line names the button as well as it can.
                line << (button->outletName().empty() ? button->currentTitle().value_or("?") : button->outletName())
                     << " at (" << frame.origin.x << ", " << frame.origin.y << ", " << frame.size.width << ", "
                     << frame.size.height << ")";
                found.push_back(line.str());
            }
            // Children are visited whether or not the view itself was a button, so buttons nested
            // in plain containers are found.
            visit(*child);
        }
    };
    visit(table.view());
    return found;
}
