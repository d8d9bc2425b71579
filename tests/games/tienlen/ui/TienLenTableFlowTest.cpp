#include "TienLenTableTest.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ScreenRegistry.h"
#include "games/common/ui/CardView.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/network/TienLenService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "screens/lobby/BoardView.h"

#include <algorithm>
#include <limits>

namespace {

// 3♠ 3♣, then one card of each rank up to the 2: no instant win.
const std::vector<uint8_t> kPlainHand { 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 };

// A PNG header claiming 3 x 2 pixels: enough for a picture.
const std::vector<uint8_t> kPicture { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0,
    0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0 };

class TienLenTableFlowTest : public TienLenTableTest {
protected:
    std::shared_ptr<platform::Button> exitButton() const
    {
        return std::dynamic_pointer_cast<platform::Button>(table->outletNamed("btnExit"));
    }

    // Number of requests `command` the client sent before it sent the chat line
    // that this asks for now: the chat is the barrier behind everything before it.
    size_t sentBeforeBarrier(int16_t command)
    {
        const auto count = [&] {
            const auto skipped = server.skippedRequests();
            return static_cast<size_t>(std::count_if(skipped.begin(), skipped.end(),
                [command](const transport::Message& m) { return m.commandId() == command; }));
        };
        const size_t before = count();
        table->onChatFromMeWithText("barrier");
        EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_CHAT_TO_BOARD));
        return count() - before;
    }

    static ReplyBytes pictureReply(int32_t id)
    {
        ReplyBytes reply(LobbyCommand::SC_GET_IMAGE);
        reply.byte(4).int32(id).int16(static_cast<int16_t>(kPicture.size()));
        for (uint8_t b : kPicture)
            reply.byte(static_cast<int8_t>(b));
        return reply;
    }
};

TEST_F(TienLenTableFlowTest, ThePlayerLeavesBeforeDuringAndAfterAGameOwnerOrNot)
{
    enum class Phase { Before, During, After };
    struct Case {
        const char* name;
        int8_t game;
        int32_t owner;
        Phase phase;
        bool asked;
    };
    const Case cases[] = {
        { "southern guest before a game", kSouthern, kAn, Phase::Before, false },
        { "southern owner before a game", kSouthern, kMe, Phase::Before, false },
        { "southern guest during a game", kSouthern, kAn, Phase::During, true },
        { "southern owner during a game", kSouthern, kMe, Phase::During, true },
        { "southern guest after a game", kSouthern, kAn, Phase::After, false },
        // The owner counts as ready after a game and is asked first.
        { "southern owner after a game", kSouthern, kMe, Phase::After, true },
        { "northern guest during a game", kNorthern, kAn, Phase::During, true },
        { "northern owner after a game", kNorthern, kMe, Phase::After, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinTable(c.game, c.owner);
        if (c.phase != Phase::Before)
            deliver(startReply(kPlainHand, kCuong), [&] { return table->isStartGame(); });
        if (c.phase == Phase::After)
            deliver(stopReply(), [&] { return table->isGameEnd(); });

        ASSERT_TRUE(driver.tap(*exitButton()));
        EXPECT_EQ(driver.visibleAlert() != nullptr, c.asked);
        if (driver.visibleAlert()) {
            EXPECT_TRUE(driver.tapAlertButton(text("VURO_OK")));
            driver.runUntilIdle();
        }
        EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
        driver.advance(0.6);
        EXPECT_NE(driver.topScreen(), table);
    }
}

TEST_F(TienLenTableFlowTest, CancellingTheQuestionKeepsThePlayerAtTheTable)
{
    joinTable(kSouthern);
    deliver(startReply(kPlainHand, kCuong), [&] { return table->isStartGame(); });
    ASSERT_TRUE(driver.tap(*exitButton()));
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_TRUE(driver.tapAlertButton(text("VURO_cancel")));
    driver.advance(0.6);
    EXPECT_EQ(sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD), 0u);
    EXPECT_EQ(driver.topScreen(), table);
}

TEST_F(TienLenTableFlowTest, SeatsShowAvatarsAndMoneyInZelAndHideEmptyChairs)
{
    joinTable(kSouthern);
    // The user at the bottom, Cuong at the top, An on the left; the right chair is empty.
    for (int32_t avatar : { 1, 2, 3 }) {
        auto request = server.expectRequest(LobbyCommand::CS_GET_IMAGE);
        ASSERT_TRUE(request) << "no picture asked for";
        EXPECT_EQ(request->readByte(), 4);
        const int32_t asked = request->readInt();
        EXPECT_TRUE(asked >= 1 && asked <= 3) << "avatar " << asked << " of no seat, expected " << avatar;
    }
    deliver(pictureReply(2), [&] { return table->ava(0)->image() && table->ava(0)->image()->size() == platform::Size { 3, 2 }; });
    deliver(pictureReply(3), [&] { return table->ava(2)->image() && table->ava(2)->image()->size() == platform::Size { 3, 2 }; });

    const auto zel = [](int64_t money) { return Util::formatNumber(money) + " " + text("VURO_zel"); };
    const struct {
        int32_t seat;
        bool shown;
        std::string money;
    } seats[] = { { 0, true, zel(5000) }, { 1, false, "" }, { 2, true, zel(7000) }, { 3, true, zel(9000) } };
    for (const auto& s : seats) {
        SCOPED_TRACE(s.seat);
        EXPECT_EQ(!table->ava(s.seat)->isHidden(), s.shown);
        EXPECT_EQ(!table->lblName(s.seat)->isHidden(), s.shown);
        EXPECT_EQ(!table->lblMoney(s.seat)->isHidden(), s.shown);
        EXPECT_EQ(table->lblMoney(s.seat)->text(), s.money);
    }

    // Cuong leaves: An, the only other player, moves to the top, and the chairs
    // on the sides show nobody.
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return table->lblName(2)->text() == "an"; });
    for (int32_t seat : { 1, 3 }) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(table->ava(seat)->isHidden());
        EXPECT_TRUE(table->lblName(seat)->isHidden());
        EXPECT_TRUE(table->lblMoney(seat)->isHidden());
    }

    // Money won is shown with the currency too.
    deliver(bonusReply(kAn, 500, "thắng"), [&] { return table->lblMoney(2)->text() == zel(9500); });
}

TEST_F(TienLenTableFlowTest, ABonusOfNoMoneyIsDroppedWhereTheBetTablesShowIt)
{
    joinTable(kSouthern);
    ASSERT_TRUE(server.send(bonusReply(kAn, 0, "hoà").received()));
    // An's chat line after it: once it shows, the bonus before it was taken in.
    int32_t anBubble = -1;
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(kAn).utf("xong"), [&] {
        for (int32_t bubble = 0; bubble < 5; ++bubble) {
            if (bubbleSays(bubble, "xong"))
                anBubble = bubble;
        }
        return anBubble != -1;
    });
    EXPECT_FALSE(bubbleSays(anBubble, "hoà"));
}

// Each tap of the play button sends the selection; the server answers each.
TEST_F(TienLenTableFlowTest, EachTapOfThePlayButtonSendsThePlay)
{
    joinTable(kSouthern);
    deliver(startReply(kPlainHand, kMe), [&] { return table->isStartGame(); });
    waitForDeal();

    // The 3 of spades alone, tapped twice in a row.
    tapCard(0);
    ASSERT_EQ(mainTitle(), text("VURO_fire"));
    tapMainButton();
    tapMainButton();
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 1, 0 }));
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 1, 0 }));

    // Refused: the turn stays with the user, who plays again.
    deliver(ReplyBytes(LobbyCommand::SC_MOVE_ERROR).byte(kRoom).byte(kBoard).utf("sai"), [&] { return bubbleSays(0, "sai"); });
    EXPECT_EQ(table->currentPlayer(), kMe);
    tapMainButton();
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 1, 0 }));
}

// The turn length is a signed byte: 200 is -56, an untimed turn.
TEST_F(TienLenTableFlowTest, TheTurnLengthIsASignedByte)
{
    joinTable(kSouthern);
    deliver(startReply(kPlainHand, kMe, static_cast<int8_t>(200)), [&] { return table->isStartGame(); });
    EXPECT_EQ(table->interval(), -56);
}

// A game started with no turn length times nobody until the first move, which
// gives every turn from then on 20 seconds.
TEST_F(TienLenTableFlowTest, AGameStartedWithNoTurnLengthGetsTwentySecondsAtTheFirstMove)
{
    joinTable(kSouthern);
    deliver(startReply(kPlainHand, kAn, 0), [&] { return table->isStartGame(); });
    EXPECT_EQ(table->interval(), 0);
    deliver(moveReply(kAn, { 2 }, kMe), [&] { return table->currentPlayer() == kMe; });
    EXPECT_EQ(table->interval(), 20);
    // The user's turn runs out 20 s after the move, to the whole second: then the
    // client skips by itself.
    driver.advance(18.5);
    EXPECT_EQ(sentBeforeBarrier(TienLenService::CS_SKIP), 0u);
    EXPECT_FALSE(table->progressTimer()->isHidden());
    driver.advance(3);
    EXPECT_EQ(requestPayload(TienLenService::CS_SKIP), (Ids { 2, 5 }));
}

TEST_F(TienLenTableFlowTest, ExperienceFromAFinishStaysInRange)
{
    joinTable(kSouthern);
    const auto expOf = [&](int32_t id) {
        for (const auto& p : table->players())
            if (p && p->IDDB() == id)
                return p->exp();
        return -1;
    };
    // An has 10 and Cuong 30 before the results.
    deliver(finishReply(kAn, 0, std::numeric_limits<int32_t>::max()),
        [&] { return expOf(kAn) != 10; });
    EXPECT_EQ(expOf(kAn), std::numeric_limits<int32_t>::max());
    deliver(finishReply(kCuong, 1, std::numeric_limits<int32_t>::min()), [&] { return expOf(kCuong) != 30; });
    EXPECT_EQ(expOf(kCuong), 0);
}

TEST_F(TienLenTableFlowTest, ATransferShowsTheNewMoneyOnTheTable)
{
    joinTable(kSouthern);
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_TRANSFER_MONEY).int64(3500).utf("Đã chuyển").received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(table->lblMoney(0)->text(), Util::formatNumber(3500) + " " + text("VURO_zel"));
}

TEST_F(TienLenTableFlowTest, LeavingPopsBackToTheBoardGridWhichKeepsItsOwnRoom)
{
    // The grid of room 1 lies beneath; the table joined (a direct entry) is in room 2.
    auto grid = std::dynamic_pointer_cast<BoardView>(ScreenRegistry::make("BoardView"));
    ASSERT_TRUE(grid);
    grid->setRoomId(1);
    VuroOnlineAppDelegate::sharedDelegate()->navigationController()->pushViewController(grid, false);
    driver.advance(0.6);
    auto first = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->readByte(), 1);

    struct Case {
        const char* name;
        int32_t owner;
        bool afterAGame;
    };
    // A guest leaves at once; the owner after a game confirms the question
    // first. Either way the table is only popped: the grid asks for room 1.
    const Case cases[] = { { "at once", kAn, false }, { "through the question", kMe, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinTable(kSouthern, c.owner);
        if (c.afterAGame) {
            deliver(startReply(kPlainHand, kCuong), [&] { return table->isStartGame(); });
            deliver(stopReply(), [&] { return table->isGameEnd(); });
        }
        ASSERT_TRUE(driver.tap(*exitButton()));
        if (c.afterAGame) {
            ASSERT_TRUE(driver.visibleAlert());
            ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
        }
        EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
        driver.advance(0.6);
        ASSERT_EQ(driver.topScreen(), grid.get());
        EXPECT_EQ(grid->roomId(), 1);
        auto list = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->readByte(), 1);
    }
}

} // namespace

// A place is said in the player's bubble as any line is: after the skips it
// still shows or holds.
TEST_F(TienLenTableFlowTest, APlaceIsSaidAfterTheSkipsInThePlayersBubble)
{
    joinTable(kSouthern);
    deliver(startReply({ 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 }, kMe), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(skipReply(kMe, kAn, false), [&] { return bubbleShown(0); });
    deliver(skipReply(kMe, kAn, false), [&] { return !table->chatPlayers()[0].empty(); });
    const std::string place = text("VURO_goad") + " 4";
    deliver(finishReply(kMe, 3, 0), [&] { return bubbleSays(0, place); });
    EXPECT_EQ(bubbleText(0), text("VURO_skip"));
    EXPECT_NE(table->chatPlayers()[0].find(text("VURO_skip")), std::string::npos);
}

// Each played card goes in just below the topmost view: on the southern table,
// where the bubbles come to the front after each card, the first card of a pair
// lies under a flying amount and the second over it; on the northern table,
// where they do not, both lie under it.
TEST_F(TienLenTableFlowTest, EachPlayedCardGoesInJustBelowTheTopmostView)
{
    struct Case {
        int8_t game;
        bool secondOverAmount;
    };
    for (const Case c : { Case { kSouthern, true }, Case { kNorthern, false } }) {
        SCOPED_TRACE(static_cast<int>(c.game));
        joinTable(c.game);
        deliver(startReply({ 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 }, kAn), [&] { return table->isStartGame(); });
        waitForDeal();
        table->showFlyTextWirhFromId(kMe, -300);
        deliver(moveReply(kAn, { 4, 8 }, kCuong), [&] { return table->currentCards().size() == 2; });
        const auto& subviews = table->view().subviews();
        const auto indexOf = [&](const std::shared_ptr<platform::View>& wanted) {
            return std::find(subviews.begin(), subviews.end(), wanted) - subviews.begin();
        };
        std::ptrdiff_t amount = -1;
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(subviews.size()); ++i) {
            if (auto label = std::dynamic_pointer_cast<platform::Label>(subviews[static_cast<size_t>(i)]);
                label && label->text() == "-300")
                amount = i;
        }
        ASSERT_GE(amount, 0);
        EXPECT_LT(indexOf(table->currentCards()[0]), amount);
        EXPECT_EQ(indexOf(table->currentCards()[1]) > amount, c.secondOverAmount);
        deliver(stopReply(), [&] { return table->isGameEnd(); });
    }
}
