#include "PokerTableTest.h"

#include "app/UIController.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

namespace {

using Handler = PokerMessageHandler;

class PokerTableSideTest : public PokerTableTest {
protected:
    ReplyBytes buzz(const std::string& from, const std::string& line)
    {
        return std::move(ReplyBytes(LobbyCommand::SC_BUZZ).utf(from).utf(line));
    }

    std::pair<std::string, std::string> chatRow(int row) const
    {
        auto cell = table->tblChat()->cellForRowAtIndexPath({ 0, row });
        if (!cell)
            return {};
        return { cell->textLabel().text(), cell->detailTextLabel() ? cell->detailTextLabel()->text() : std::string() };
    }
};

TEST_F(PokerTableSideTest, NoticesWaitInTurnForTheCentreBubble)
{
    joinTable(seatedTable());
    deliver(buzz("an", "hi"), [&] { return noticeText() == "an: hi"; });
    EXPECT_EQ(table->chat4()->frame().size.width, 100.0);
    EXPECT_EQ(table->chat4()->center(), table->imgBoard()->center());

    // A refused move while the first notice shows waits for the bubble's 4 s.
    deliver(ReplyBytes(LobbyCommand::SC_MOVE_ERROR).byte(kRoom).byte(kBoard).utf("Chưa đến lượt bạn đánh, xin chờ một chút"),
        [&] { return !table->chatPlayers()[4].empty(); });
    EXPECT_EQ(noticeText(), "an: hi");
    driver.advance(4.0);
    EXPECT_EQ(noticeText(), "Chưa đến lượt bạn đánh, xin chờ một chút");
    EXPECT_GT(table->chat4()->frame().size.width, 150.0);

    // Two more during that showing come together.
    deliver(buzz("an", "1"), [&] { return !table->chatPlayers()[4].empty(); });
    deliver(buzz("cuong", "2"), [&] { return table->chatPlayers()[4].find("cuong") != std::string::npos; });
    driver.advance(4.0);
    EXPECT_EQ(noticeText(), "an: 1, cuong: 2");
    driver.advance(4.0);
    EXPECT_TRUE(table->chat4()->isHidden());
}

TEST_F(PokerTableSideTest, TheChatListShowsTheNewestLineFirstUnderTheSeatedName)
{
    joinTable(seatedTable());
    table->onChatFromMeWithText(" \t ");
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_CHAT_TO_BOARD));
    table->onChatFromMeWithText("  xin chào ");
    EXPECT_EQ(requestPayload(LobbyCommand::CS_CHAT_TO_BOARD),
        (Bytes { 2, 5, 0, 9, 'x', 'i', 'n', ' ', 'c', 'h', 0xC3, 0xA0, 'o' }));
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(kAn).utf("chào"),
        [&] { return table->history().size() == 2; });
    // A watcher's line carries no name; a sender id of 0 adds nothing.
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(77).utf("xem thôi"),
        [&] { return table->history().size() == 3; });
    deliverAndSettle(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(0).utf("hệ thống"));
    deliverAndSettle(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard + 1).int32(kAn).utf("bàn khác"));
    EXPECT_EQ(table->history().size(), 3u);

    // The panel slides in from the right edge, and out again.
    driver.tapAt(driver.centreOf(*table->viewChat()->subviews().front()));
    driver.advance(0.6);
    EXPECT_EQ(table->viewChat()->tag(), 1);
    EXPECT_EQ(table->viewChat()->center(), (platform::Point { 380, 145 }));
    table->tblChat()->layoutIfNeeded();
    EXPECT_EQ(chatRow(0), (std::pair<std::string, std::string> { "", "xem thôi" }));
    EXPECT_EQ(chatRow(1), (std::pair<std::string, std::string> { "an", "chào" }));
    EXPECT_EQ(chatRow(2), (std::pair<std::string, std::string> { "binh", "xin chào" }));
    driver.tapAt(driver.centreOf(*table->viewChat()->subviews().front()));
    driver.advance(0.6);
    EXPECT_EQ(table->viewChat()->center(), (platform::Point { 520, 145 }));
}

TEST_F(PokerTableSideTest, GiftsStackBesideTheSeatAtMostThreeAndLeaveWithThePlayer)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    for (int i = 0; i < 4; ++i)
        table->onShowGift(100 + i, kCuong, kAn);
    driver.advance(1.1);
    const auto gifts = table->giftButtonsOf(kAn);
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(table->seats().playing(kAn)->player()->gifts().front().itemId, 101);
    const platform::Point ring = table->seatWidgets(5).imgTimer->frame().origin;
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(gifts[k]->center(), (platform::Point { std::trunc(ring.x - 40 + 30.0 * double(k + 1)), std::trunc(ring.y - 15) }));

    // Who gave it, on a tap.
    EXPECT_TRUE(driver.tap(*gifts[2]));
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(text("VURO_OK"));

    auto standUp = pokerCommand(Handler::SC_SUB_POKER_STANDUP);
    standUp.int32(kAn).int32(-1).byte(0);
    deliver(standUp, [&] { return table->giftButtonsOf(kAn).empty(); });
    EXPECT_EQ(gifts[0]->superview(), nullptr);
}

TEST_F(PokerTableSideTest, LeavingIsAskedOnlyDuringAHand)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kAn), [&] { return table->isStartGame(); });
    table->clickLeaveBoard();
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(text("VURO_cancel"));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));
    EXPECT_EQ(driver.topScreen(), table);

    deliver(stopReply(), [&] { return table->isGameEnd(); });
    table->clickLeaveBoard();
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
    driver.advance(0.6);
    EXPECT_NE(driver.topScreen(), table);
}

} // namespace
