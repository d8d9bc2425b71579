#include "CoTuongTableTest.h"

#include "games/common/ui/ChessPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class TwoPlayerTableSidePanelTest : public CoTuongTableTest {
protected:
    void checkNoticePlaces(platform::Point middle, double plankTop)
    {
        joinTable(/*annaOwns=*/true);
        startGame(kAnna);
        table->showChatWithSeat(2, "ok");
        const double okWidth = platform::Font::systemFont(14).widthOf("ok") + 50;
        EXPECT_EQ(table->chatBubble(2)->frame(), (platform::Rect { middle.x - okWidth / 2, middle.y - 16, okWidth, 32 }));
        driver.advance(7.0);

        deliverUntil(tableEvent(C::SC_FORCE_LOSE).int32(kAnna), [&] { return !table->isInBoard(); });
        ASSERT_TRUE(noticeShows(text("VURO_youWinTimeOut")));
        const double width = platform::Font::systemFont(14).widthOf(text("VURO_youWinTimeOut")) + 50;
        EXPECT_EQ(table->chatBubble(2)->frame(), (platform::Rect { middle.x - width / 2, plankTop - 4 - 32, width, 32 }));
        auto label = std::dynamic_pointer_cast<platform::Label>(table->chatBubble(2)->subviews().front());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->font(), platform::Font::systemFont(14));
        driver.advance(0.7);
        EXPECT_FALSE(table->chatBubble(2)->frame().intersects(table->btnCuoc()->frame()));
    }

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

    // Short texts take the small bubble, long ones the wide one, each on one
    // line where the table puts it.
    driver.advance(6.0);
    table->showChatWithSeat(0, "ok");
    table->showChatWithSeat(1, "ok");
    EXPECT_EQ(bubblePicture(0), "ccchat2.png");
    EXPECT_EQ(bubblePicture(1), "ccchat2.png");
    const double okWidth = platform::Font::systemFont(14).widthOf("ok") + 50;
    EXPECT_EQ(table->chatBubble(0)->frame(), (platform::Rect { 65, 200, okWidth, 40 }));
    EXPECT_EQ(table->chatBubble(1)->frame(), (platform::Rect { 65, 20, okWidth, 40 }));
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

// The stake button stands on the board between games in bold 13 and moves to
// the left edge in system 10 while one runs; the start button's titles are
// system 15, the stake on it bold 11; the exit and chat captions keep their
// type whatever their text.
TEST_F(TwoPlayerTableSidePanelTest, TheStakeAndStartButtonsTakeTheirPlacesAndFonts)
{
    joinTable(/*annaOwns=*/false);
    const platform::Rect idle { 180, 132, 130, 52 };
    EXPECT_EQ(table->btnCuoc()->frame(), idle);
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::boldSystemFont(13));
    EXPECT_EQ(table->btnStart()->titleLabel().font(), platform::Font::systemFont(15));
    EXPECT_EQ(table->lblExit()->font(), platform::Font::systemFont(12));
    EXPECT_EQ(table->lblExit()->text(), text("VURO_exitBoard"));

    startGame(kMe);
    driver.advance(0.7);
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 0, 118, 80, 45 }));
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::systemFont(10));

    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    driver.advance(0.7);
    EXPECT_EQ(table->btnCuoc()->frame(), idle);
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::boldSystemFont(13));
    EXPECT_EQ(table->btnStart()->titleLabel().font(), platform::Font::systemFont(15));
    table->setKindOfStart(TwoPlayerTableScreen::kStake);
    EXPECT_EQ(table->btnStart()->titleLabel().font(), platform::Font::boldSystemFont(11));
    table->setKindOfStart(TwoPlayerTableScreen::kPleaseWait);
    EXPECT_EQ(table->btnStart()->titleLabel().font(), platform::Font::systemFont(15));
}

// The notice: 14-point system text in a bubble its width plus 50 wide and 32
// high, centred on the board's middle while a game runs; between games the
// stake plank rests there, and the notice (a game's end) stands 4 points above
// it, on both devices.
TEST_F(TwoPlayerTableSidePanelTest, TheNoticeStandsInTheBoardsMiddleAndAboveTheRestingStake)
{
    checkNoticePlaces({ 240, 160 }, 132);
}

TEST_F(TwoPlayerTableSidePanelTest, OnTheTabletTheNoticeStandsInTheBoardsMiddleAndAboveTheRestingStake)
{
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    checkNoticePlaces({ 514, 384 }, 340);
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// While a game runs the stake's title is system 10 on the phone and 12 on the
// tablet, where 10 is too small to read.
TEST_F(TwoPlayerTableSidePanelTest, InAGameTheStakeTitleIsTwelvePointOnTheTablet)
{
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    driver.advance(0.7);
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 0, 310, 120, 60 }));
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::systemFont(12));
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// Which bubble a chat line takes: the table's own rule (an id of an entry is the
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

    // An empty seat's entry holds the id -1: a line from -1 is that seat's.
    table->getPlayerWithID(kAnna)->setIDDB(-1);
    driver.advance(7.0);
    table->onChatFromWithId(-1, {}, "line -1");
    EXPECT_EQ(bubbleText(1), "line -1");
}

// A fifth gift pushes the oldest out; the others move up one place and the new
// one flies from the giver's side to the fourth place. A gift whose picture is
// not cached shows as a button without a picture.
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
        // No item picture is cached here: the button has no picture, not "gift.png".
        EXPECT_FALSE(buttons[i]->currentBackgroundImage());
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

// A join reply while the table shows replaces its seat records: the gifts of
// the records it replaces leave the table with them, and nothing of them is
// left once the table is left.
TEST_F(TwoPlayerTableSidePanelTest, AJoinReplyTakesTheReplacedPlayersGiftsOffTheTable)
{
    joinTable(/*annaOwns=*/true);
    table->onShowGift(101, kMe, kAnna);
    const auto gift = table->giftButtonsOf(kAnna).at(0);
    deliverThenProbe(joinReply(/*annaOwns=*/true, /*annaReady=*/true));
    EXPECT_EQ(gift->superview(), nullptr);
    EXPECT_TRUE(table->giftButtonsOf(kAnna).empty());
}

// An empty seat's entry has the id -1: a ready report for -1 marks that entry
// ready and draws it in the opponent's seat.
TEST_F(TwoPlayerTableSidePanelTest, AReadyReportForTheEmptySeatsIdMarksItsEntryAndDrawsIt)
{
    askToJoin();
    ReplyBytes reply(kJoinReply);
    reply.byte(kRoom).byte(kBoard).int32(kMe).int32(kStake);
    reply.int32(-1);
    reply.int32(kMe).utf("Minh").int64(kMoney).int16(1).int32(120).boolean(false);
    send(reply);
    ASSERT_NO_FATAL_FAILURE(waitForTable());
    ASSERT_TRUE(table->okMark(2)->isHidden());
    ASSERT_EQ(table->btnSeat(2)->titleLabel().text(), "");

    deliverThenProbe(ReplyBytes(16).int32(-1).boolean(true));
    auto empty = table->getPlayerWithID(-1);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isReady());
    EXPECT_EQ(table->btnSeat(2)->titleLabel().text(), "-1");
    EXPECT_FALSE(table->okMark(2)->isHidden());
    ASSERT_TRUE(table->okMark(2)->image());
    EXPECT_EQ(table->okMark(2)->image()->name(), "ready.png");
    EXPECT_EQ(startTitle(), upper("VURO_start"));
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
