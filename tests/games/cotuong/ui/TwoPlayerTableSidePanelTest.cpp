#include "CoTuongTableTest.h"

#include "games/common/ui/ChessPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class TwoPlayerTableSidePanelTest : public CoTuongTableTest {
protected:
    std::string bubblePicture(int32_t bubble) const
    {
        auto chat = table->chatBubble(bubble);
        return chat && chat->image() ? chat->image()->name() : std::string {};
    }
};

// Texts that arrive while a bubble shows are joined and shown together 3 s
// later; the bubble hides 3 s after its last text. The user's own line is sent
// trimmed, a blank one not at all; the table chat keeps the seated names.
TEST_F(TwoPlayerTableSidePanelTest, ChatBubblesQueueTextsAndTheUserSendsTrimmedLines)
{
    joinTable(/*annaOwns=*/true);
    auto chat = [&](const char* line) {
        ReplyBytes reply(C::SC_CHAT_FROM_BOARD);
        reply.byte(kRoom).byte(kBoard).int32(kAnna).utf(line);
        return reply;
    };
    deliverUntil(chat("một"), [&] { return bubbleText(1) == "một"; });
    deliverUntil(chat("hai"), [&] { return table->chatPlayers()[1] == "hai"; });
    deliverUntil(chat("ba"), [&] { return table->chatPlayers()[1] == "hai, ba"; });
    EXPECT_EQ(bubbleText(1), "một");
    driver.advance(3.0);
    EXPECT_EQ(bubbleText(1), "hai, ba");
    driver.advance(3.0);
    EXPECT_TRUE(table->chatBubble(1)->isHidden());

    table->onChatFromMeWithText(" \t ");
    table->onChatFromMeWithText("  xin chào\t");
    EXPECT_EQ(request(LobbyCommand::CS_CHAT_TO_BOARD),
        ReplyBytes(0).byte(kRoom).byte(kBoard).utf("xin chào").payload());
    EXPECT_EQ(bubbleText(0), "xin chào");
    ASSERT_EQ(table->historyChat().size(), 4u);
    EXPECT_EQ(table->historyChat()[0].name(), "anna");
    EXPECT_EQ(table->historyChat()[3].name(), "minh");
    EXPECT_EQ(table->historyChat()[3].content(), "xin chào");

    // Short texts take the small bubble, long ones the wide one; on the phone
    // the opponent's hangs under its seat in the left column, its tail up.
    driver.advance(6.0);
    table->showChatWithSeat(0, "ok");
    table->showChatWithSeat(1, "ok");
    EXPECT_EQ(bubblePicture(0), "ccchat2.png");
    EXPECT_EQ(bubblePicture(1), "ccchat3.png");
    EXPECT_LT(table->chatBubble(1)->frame().maxX(), table->chatBubble(0)->frame().minX());
    driver.advance(6.0);
    const std::string line = "một câu trò chuyện dài hơn bong bóng nhỏ";
    table->showChatWithSeat(0, line);
    table->showChatWithSeat(2, line);
    EXPECT_EQ(bubblePicture(0), "ccchat1.png");
    EXPECT_EQ(bubblePicture(2), "ccchat4.png");
    // Going out of sight empties the table chat.
    application->navigation()->popViewController(false);
    runUntilIdle();
    EXPECT_TRUE(table->historyChat().empty());
}

// On the phone the opponent's bubble hangs from the seat's last line shown
// (the clock in a game, else the money) and never over the stake, the coins
// on it or the lottery button; a text too long for the column stands on the
// board. The notice (the game's result) stands on the board off the pieces.
TEST_F(TwoPlayerTableSidePanelTest, OnThePhoneTheOpponentsBubbleLeavesTheColumnInSight)
{
    joinTable(/*annaOwns=*/true);
    const auto chatFromAnna = [&](const std::string& line) {
        driver.advance(7.0);
        ReplyBytes reply(C::SC_CHAT_FROM_BOARD);
        reply.byte(kRoom).byte(kBoard).int32(kAnna).utf(line);
        deliverUntil(reply, [&] { return bubbleText(1) == line || table->chatPlayers()[1] == line; });
        return table->chatBubble(1)->frame();
    };
    const auto meets = [](const platform::Rect& a, const platform::Rect& b) {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    };
    const platform::Rect board = table->board()->frame();
    const auto clearOfColumn = [&](const platform::Rect& bubble) {
        const std::vector<std::shared_ptr<platform::View>> column { table->btnCuoc(), table->btnLotto(), table->iconMoney() };
        for (const auto& shown : column) {
            if (shown && !shown->isHidden() && meets(bubble, shown->frame()))
                return false;
        }
        return true;
    };
    const std::string twoLines = "Nước này hay quá!";
    const std::string threeLines = "Ván này hay quá đi thôi!";
    for (const bool playing : { false, true }) {
        SCOPED_TRACE(playing ? "in a game" : "between games");
        if (playing)
            startGame(kAnna);
        const platform::Rect bubble = chatFromAnna(twoLines);
        EXPECT_EQ(bubblePicture(1), "ccchat3.png");
        const auto lastLine = playing ? table->lblQuotaTime(2) : table->lblMoney(2);
        EXPECT_NEAR(bubble.minY(), lastLine->frame().maxY(), 2);
        EXPECT_LE(bubble.maxX(), board.minX());
        EXPECT_TRUE(clearOfColumn(bubble));
        // The coins stand on the stake, not behind it; a text on three lines
        // would reach them and takes another place.
        if (!playing) {
            EXPECT_LE(table->iconMoney()->frame().maxY(), table->btnCuoc()->frame().minY());
            EXPECT_TRUE(clearOfColumn(chatFromAnna(threeLines)));
        }
    }
    const platform::Rect longer = chatFromAnna("Ván này anh đi hay quá, em chịu thua anh thôi, hẹn ván sau nhé");
    EXPECT_TRUE(meets(longer, board));
    EXPECT_TRUE(clearOfColumn(longer));

    deliverUntil(tableEvent(C::SC_FORCE_LOSE).int32(kAnna), [&] { return !table->isInBoard(); });
    ASSERT_TRUE(noticeShows(text("VURO_youWinTimeOut")));
    const platform::Rect notice = table->chatBubble(2)->frame();
    EXPECT_TRUE(meets(notice, board));
    for (const auto& piece : table->board()->subviews()) {
        if (!piece->isHidden()) {
            EXPECT_FALSE(meets(notice, piece->convertRectTo(piece->bounds(), table->board()->superview())));
        }
    }
}

// Which bubble a chat line takes: the table's own rule (a seated id is the
// opponent, anything else the middle) and the chess table's (an id below 1 is the
// middle, any other id the opponent).
TEST_F(TwoPlayerTableSidePanelTest, EachChatRuleChoosesItsBubble)
{
    joinTable(/*annaOwns=*/true);
    const struct {
        int32_t id;
        bool chessRule;
        int32_t bubble;
    } cases[] = { { kMe, false, 0 }, { kAnna, false, 1 }, { 99, false, 2 }, { 0, false, 2 },
        { kMe, true, 0 }, { 99, true, 1 }, { 0, true, 2 }, { -1, true, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.chessRule ? " chess" : ""));
        driver.advance(7.0);
        const std::string line = "line " + std::to_string(c.id);
        if (c.chessRule)
            table->onChatWithFromId(c.id, {}, line);
        else
            table->onChatFromWithId(c.id, {}, line);
        EXPECT_EQ(bubbleText(c.bubble), line);
    }
}

// A fifth gift pushes the oldest out; the others move up one place and the new
// one flies from the giver's side to the fourth place.
TEST_F(TwoPlayerTableSidePanelTest, GiftsStackBesideTheReceiverFourAtMost)
{
    joinTable(/*annaOwns=*/true);
    for (int gift = 1; gift <= 5; ++gift)
        table->onShowGift(100 + gift, kMe, kAnna);
    const auto buttons = table->giftButtonsOf(kAnna);
    ASSERT_EQ(buttons.size(), 4u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->center(), (platform::Point { 90, 30.0 * double(i + 1) - 10 })) << i;
        EXPECT_EQ(buttons[i]->tag(), kMe);
    }
    EXPECT_EQ(table->getPlayerWithID(kAnna)->gifts().front().itemId, 102);

    // From Anna to the user: from her side to the user's stack.
    table->onShowGift(200, kAnna, kMe);
    const auto mine = table->giftButtonsOf(kMe);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->center(), (platform::Point { 90, 210 }));

    // The gift's giver on tap; nobody's gift shows nothing.
    driver.advance(1.0);
    driver.tap(*mine[0]);
    EXPECT_EQ(alertMessage(), "anna " + text("VURO_whoGift"));
    dismissAlert();
    table->onShowGift(300, kAnna, 99);
    EXPECT_TRUE(log.contains("gift 300 for user 99, who is not seated, ignored"));
}

// Leaving: at once when the user is not ready or owns the table; a ready guest
// is asked first, and OK leaves through the dialog.
TEST_F(TwoPlayerTableSidePanelTest, LeavingAsksOnlyAReadyGuestOrDuringAGame)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(ReplyBytes(16).int32(kMe).boolean(true), [&] { return table->getPlayerWithID(kMe)->isReady(); });
    table->doLeaveBoard(*table->btnStart());
    EXPECT_EQ(alertMessage(), text("VURO_doYouWantExit"));
    EXPECT_EQ(driver.topScreen(), table.get());
    dismissAlert("VURO_OK");
    EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
    settle();
    EXPECT_EQ(driver.topScreen(), grid.get());
}

TEST_F(TwoPlayerTableSidePanelTest, AnOwnerWhoIsReadyLeavesAtOnce)
{
    joinTable(/*annaOwns=*/false);
    ASSERT_TRUE(UIController::myInfo());
    UIController::myInfo()->setIsReady(true);
    table->doLeaveBoard(*table->btnStart());
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
    settle();
    EXPECT_EQ(driver.topScreen(), grid.get());
}

// The stake: a change makes everybody not ready and a guest's button "ready"
// again, even from "continue"; the stake kind shows the currency word only
// while the number is short.
TEST_F(TwoPlayerTableSidePanelTest, TheStakeResetsReadinessAndShowsOnTheStartButton)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna);
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
    deliverUntil(tableEvent(C::SC_SET_MONEY).int32(2500), [&] { return table->dmoney() == 2500; });
    EXPECT_EQ(startTitle(), upper("VURO_ready"));
    EXPECT_EQ(table->btnCuoc()->titleLabel().text(), Util::formatNumber(2500) + " " + text("VURO_zel"));
    for (const auto& player : table->players())
        EXPECT_FALSE(player->isReady());

    const struct {
        int32_t stake;
        std::string shown;
    } stakes[] = { { 999999, Util::formatNumber(999999) + " zel" }, { 1000000, Util::formatNumber(1000000) } };
    for (const auto& c : stakes) {
        deliverUntil(tableEvent(C::SC_SET_MONEY).int32(c.stake), [&] { return table->dmoney() == c.stake; });
        table->setKindOfStart(TwoPlayerTableScreen::kStake);
        EXPECT_EQ(startTitle(), c.shown);
        EXPECT_FALSE(table->btnStart()->isUserInteractionEnabled());
    }
    // Above the user's money, getting ready is refused on the client.
    table->setKindOfStart(TwoPlayerTableScreen::kReady);
    driver.tap(*table->btnStart());
    EXPECT_EQ(alertMessage(), text("VURO_youCantReadyLessMoney"));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_READY));
}

// Seat buttons: the opponent's seat opens the player menu on that player; an
// empty seat marked for invitation during a game opens the invitation list.
TEST_F(TwoPlayerTableSidePanelTest, SeatButtonsChooseThePlayerOrInvite)
{
    joinTable(/*annaOwns=*/true);
    // Each tap opens the player menu over the table; it is closed before the next.
    const auto tapSeat = [&](int32_t seat) {
        driver.tap(*table->btnSeat(seat));
        const auto menu = table->popup("menuPlayer");
        ASSERT_TRUE(menu && menu->rootView()->superview()) << "the player menu is not shown";
        menu->rootView()->removeFromSuperview();
    };
    tapSeat(2);
    ASSERT_TRUE(table->CurrentControlPlayer());
    EXPECT_EQ(table->CurrentControlPlayer()->IDDB(), kAnna);
    tapSeat(0);
    EXPECT_EQ(table->CurrentControlPlayer()->IDDB(), kMe);

    startGame(kAnna);
    table->setInvatingOnChair();
    EXPECT_EQ(table->btnSeat(2)->titleLabel().text(), "");
    table->players()[0]->setIDDB(-1);
    table->setInvatingOnChair();
    EXPECT_EQ(table->btnSeat(2)->titleLabel().text(), text("VURO_invite"));
    table->setCurrentControlPlayer(nullptr);
    driver.tap(*table->btnSeat(2));
    EXPECT_EQ(table->CurrentControlPlayer(), nullptr);
    table->unSetInvatingOnChair();
    EXPECT_EQ(table->btnSeat(2)->titleLabel().text(), "");
}

} // namespace
