#include "CardTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/TurnClock.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "support/SoundBackendInUse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

class GameCardViewTest : public CardTableTest {
protected:
    std::vector<std::string> names(const TestCardTable& table)
    {
        std::vector<std::string> shown;
        for (int seat = 0; seat < 4; ++seat)
            shown.push_back(table.lblName(seat)->text());
        return shown;
    }
};

TEST_F(GameCardViewTest, TheUserSitsAtTheBottomForEverySeatTheServerGives)
{
    using Names = std::vector<std::string>;
    struct Case {
        std::initializer_list<int32_t> ids;
        Names shown;
    };
    const Case cases[] = {
        { { kMe, 8, 9, 10 }, { "p42", "p8", "p9", "p10" } },
        { { 7, kMe, 9, 10 }, { "p42", "p9", "p10", "p7" } },
        { { 7, 8, kMe, 10 }, { "p42", "p10", "p7", "p8" } },
        { { 7, 8, 9, kMe }, { "p42", "p7", "p8", "p9" } },
        // Fewer entries than seats: empty seats, the user shown once (the lone
        // opponent moves to the top on this table).
        { { 8, kMe }, { "p42", "", "p8", "" } },
        { { kMe }, { "p42", "", "", "" } },
    };
    for (const auto& c : cases) {
        auto table = join(1, 1, kMe, 100, c.ids);
        EXPECT_EQ(names(*table), c.shown);
    }
}

// The marks shown after a game: the owner's reads "boss.png"; a ready
// guest's keeps what his seat's drawing put in it.
TEST_F(GameCardViewTest, ShowingTheMarksGivesOnlyTheOwnersItsPicture)
{
    auto table = join(1, 1, kMe, 100, { kMe, 8 });
    for (const auto& player : table->players()) {
        if (player && player->IDDB() == 8)
            player->setIsReady(true);
    }
    table->okMark(2)->setImage(platform::Image::namedOrStandIn("p1.png"));
    table->showOKImageWithMode(2);
    EXPECT_FALSE(table->okMark(0)->isHidden());
    EXPECT_EQ(table->okMark(0)->image()->name(), "boss.png");
    EXPECT_FALSE(table->okMark(2)->isHidden());
    EXPECT_EQ(table->okMark(2)->image()->name(), "p1.png");
}

// After a game each seat's mark shows when its record is the owner's (its id
// is ownerID) or is ready, whatever the id, and the owner's reads "boss.png".
TEST_F(GameCardViewTest, EachMarkFollowsItsRecordBeingTheOwnersOrReady)
{
    // Display seats 0 to 3 hold the user, 8, an empty chair (-1) and 9.
    auto table = join(1, 1, kMe, 100, { kMe, 8, -1, 9 });
    struct Case {
        const char* what;
        int32_t owner;
        std::vector<int32_t> ready;
        std::vector<bool> shown;
        int bossSeat;
    };
    const Case cases[] = {
        { "the user owns, 9 is ready", kMe, { 9 }, { true, false, false, true }, 0 },
        { "8 owns, nobody ready", 8, {}, { false, true, false, false }, 1 },
        { "a ready record on the empty chair", kMe, { -1 }, { true, false, true, false }, 0 },
        { "the owner's id is the empty chair's", -1, { 8 }, { false, true, true, false }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table->setOwnerID(c.owner);
        for (const auto& player : table->players())
            player->setIsReady(std::find(c.ready.begin(), c.ready.end(), player->IDDB()) != c.ready.end());
        for (int seat = 0; seat < 4; ++seat)
            table->okMark(seat)->setImage(platform::Image::namedOrStandIn("ready.png"));
        table->showOKImageWithMode(2);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(!table->okMark(seat)->isHidden(), c.shown[size_t(seat)]) << seat;
            EXPECT_EQ(table->okMark(seat)->image()->name(), seat == c.bossSeat ? "boss.png" : "ready.png") << seat;
        }
    }
}

// While a Ba cây or Xì dách game runs the seated players' seat buttons go;
// an empty seat's stays.
TEST_F(GameCardViewTest, HidingTheSeatButtonsHidesThoseOfTheSeated)
{
    auto table = join(1, 1, kMe, 100, { kMe, 8 });
    table->setHiddenButtonSeat(true);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(table->btnSeat(seat)->isHidden(), seat == 0 || seat == 2) << seat;
    table->setHiddenButtonSeat(false);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(table->btnSeat(seat)->isHidden()) << seat;
}

TEST_F(GameCardViewTest, AUserMissingFromTheListIsLoggedAndTheTableStillShows)
{
    auto table = join(1, 1, 7, 100, { 7, 8, 9, 10 });
    EXPECT_EQ(names(*table), (std::vector<std::string> { "p7", "p8", "p9", "p10" }));
    EXPECT_TRUE(log.contains("does not list user 42"));
}

TEST_F(GameCardViewTest, AResetLeavesTheUsersIndexForTheNextJoinToSet)
{
    auto table = join(1, 1, 7, 100, { 7, 8, kMe, 10 });
    ASSERT_EQ(table->indexOfMe(), 2);
    table->resetView();
    EXPECT_EQ(table->indexOfMe(), 2);
}

// A table that does not list the user seats him nowhere: the record at his
// index at the last table is someone else's, and its ready state is not his.
TEST_F(GameCardViewTest, AJoinThatDoesNotListTheUserTakesNoOnesRecordForHis)
{
    join(1, 1, 7, 100, { 7, 8, kMe, 10 });
    auto table = join(1, 2, 7, 100, { 7, 8, 9, 10 });
    EXPECT_EQ(table->indexOfMe(), -1);
    table->players()[2]->setIsReady(true);
    table->createBottomMenu(2);
    EXPECT_EQ(table->btnStart()->titleLabel().text(), text("VURO_ready"));
}

// An empty chair's record has the id -1, so looking up -1 finds the first
// display seat (0 to 3) with an empty chair; a full table has none.
TEST_F(GameCardViewTest, TheSeatOfIdMinusOneIsTheFirstEmptyChair)
{
    struct Case {
        std::initializer_list<int32_t> ids;
        int32_t seat;
    };
    for (const Case& c : { Case { { kMe, 8, -1, 9 }, 2 }, Case { { kMe, -1, -1, 9 }, 1 },
             Case { { 8, -1, kMe, 9 }, 3 }, Case { { kMe, 8, 9, 10 }, -1 } }) {
        auto table = join(1, 1, kMe, 100, c.ids);
        SCOPED_TRACE(testing::Message() << "expected seat " << c.seat);
        EXPECT_EQ(table->getSeatFromID(-1), c.seat);
        EXPECT_NE(table->getSeatFromID(kMe), -1);
    }
}

// Titling the start button leaves it hidden or shown as it was, for every
// kind; the bottom menu is what shows it.
TEST_F(GameCardViewTest, TitlingTheStartButtonLeavesItHidden)
{
    auto table = join(1, 1, kMe, 100, { kMe, 8, 9, -1 });
    const std::vector<std::pair<int32_t, const char*>> kinds { { 0, "VURO_start" }, { 1, "VURO_ready" },
        { 2, "VURO_noReady" }, { 5, "VURO_continuee" } };
    for (const auto& [kind, key] : kinds) {
        SCOPED_TRACE(kind);
        table->btnStart()->setHidden(true);
        table->setKindOfStart(kind);
        EXPECT_EQ(table->btnStart()->titleLabel().text(), text(key));
        EXPECT_TRUE(table->btnStart()->isHidden());
    }
    table->setKindOfStart(4);
    EXPECT_TRUE(table->btnStart()->isHidden());
    table->createBottomMenu(2);
    EXPECT_FALSE(table->btnStart()->isHidden());
}

TEST_F(GameCardViewTest, AJoinAtASeatOutsideTheTableIsIgnored)
{
    auto table = join(1, 1, kMe, 100, { kMe, -1 });
    auto stranger = seats({ 77 })[0];
    table->setAtSeat(2, stranger);
    table->setAtSeat(-1, stranger);
    EXPECT_EQ(table->getSeatFromID(77), -1);
    EXPECT_TRUE(log.contains("join at seat 2 of a table of 2 seats ignored"));
    table->setAtSeat(1, stranger);
    EXPECT_NE(table->getSeatFromID(77), -1);
}

TEST_F(GameCardViewTest, OwnerReadyMarksAndStartKindsFollowTheRoles)
{
    auto table = join(1, 1, kMe, 100, { kMe, 8, 9, -1 });
    // The user owns the table: start, blinking; the owner's mark is the boss.
    EXPECT_EQ(table->btnStart()->titleLabel().text(), text("VURO_start"));
    EXPECT_FALSE(table->okMark(0)->isHidden());
    EXPECT_TRUE(table->okMark(table->getSeatFromID(8))->isHidden());

    // The owner hands over: the user, ready as the old owner, may now un-ready.
    table->setOwnerWithNewOwner(8);
    EXPECT_EQ(table->btnStart()->titleLabel().text(), text("VURO_noReady"));
    table->resetReady();
    EXPECT_EQ(table->btnStart()->titleLabel().text(), text("VURO_ready"));
    EXPECT_FALSE(table->okMark(table->getSeatFromID(8))->isHidden());
    table->setReadyWithPlayerId(9, true);
    table->showOKImageWithMode(2);
    EXPECT_FALSE(table->okMark(table->getSeatFromID(9))->isHidden());
    table->showOKImageWithMode(0);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(table->okMark(seat)->isHidden());

    struct Case {
        int kind;
        bool blinks;
    };
    for (const Case c : { Case { 0, true }, Case { 1, true }, Case { 5, true }, Case { 2, false } }) {
        table->setKindOfStart(c.kind);
        const std::string before = table->startImageName();
        ui->advance(0.2);
        if (c.blinks)
            EXPECT_NE(table->startImageName(), before) << c.kind;
        else
            EXPECT_EQ(table->startImageName(), "button_chuc_nang.png") << c.kind;
    }
    // A title of the game's own kinds stops the blink too.
    table->btnStart()->setTitle(std::string("other"));
    table->changeBackgroundOfStart();
    ui->advance(1.0);
    EXPECT_EQ(table->startImageName(), "button_chuc_nang.png");
}

// Appearing resets the blink so that its next step shows "button_chuc_nang.png".
TEST_F(GameCardViewTest, AfterAppearingTheBlinkShowsThePlainPictureFirst)
{
    auto table = join(3, 4, 8, 100, { 8, kMe });
    ASSERT_EQ(table->btnStart()->titleLabel().text(), text("VURO_ready"));
    table->viewWillAppear(false);
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->startImageName(), "button_chuc_nang.png");
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->startImageName(), "button_chuc_nang2.png");
}

TEST_F(GameCardViewTest, StartTitleTappedByAPlayerWhoIsNotTheOwnerDoesNothing)
{
    auto table = join(1, 1, 8, 100, { kMe, 8 });
    table->setKindOfStart(0);
    ui->tap(*table->btnStart());
    EXPECT_FALSE(table->btnStart()->isHidden());
}

// The tap acts on what the button offers, whatever words it shows: a title
// retranslated, or the words of another kind, change nothing.
TEST_F(GameCardViewTest, ATapOnTheStartButtonFollowsItsKindNotItsWords)
{
    me->setMoney(5000);
    auto table = join(3, 4, 8, 100, { 8, kMe });
    table->setKindOfStart(1);
    table->btnStart()->setTitle(text("VURO_start"));
    table->btnStart()->titleLabel().setText(text("VURO_start"));
    ui->tap(*table->btnStart());
    auto request = server.expectRequest(16);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), 3);
    EXPECT_EQ(request->readByte(), 4);
    EXPECT_EQ(request->readBool(), 1);
    EXPECT_TRUE(table->btnStart()->isHidden());

    // Continue, shown with the ready words, sends nothing.
    table->setKindOfStart(5);
    table->btnStart()->setHidden(false);
    table->btnStart()->titleLabel().setText(text("VURO_ready"));
    ui->tap(*table->btnStart());
    EXPECT_FALSE(server.expectRequest(16, 0.2));
    EXPECT_FALSE(table->btnStart()->isHidden());
}

TEST_F(GameCardViewTest, ReadyIsSentOnlyWithTheMoneyForTheStake)
{
    struct Case {
        int64_t money;
        bool wasReady;
        bool sent;
    };
    for (const Case c : { Case { 5000, false, true }, Case { 4999, false, false }, Case { 0, true, true } }) {
        dialogs.shown.clear();
        me->setMoney(c.money);
        auto table = join(3, 4, 8, 5000, { 8, kMe });
        table->setReadyWithPlayerId(kMe, c.wasReady);
        ui->tap(*table->btnStart());
        if (c.sent) {
            auto request = server.expectRequest(16);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->readByte(), 3);
            EXPECT_EQ(request->readByte(), 4);
            EXPECT_EQ(request->readBool(), c.wasReady ? 0 : 1);
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            EXPECT_EQ(dialogs.messages(), std::vector<std::string> { text("VURO_koDuTienCuoc") });
        }
    }
}

TEST_F(GameCardViewTest, ReadyWhileAGameRunsIsRefusedWithADialog)
{
    auto table = join(3, 4, 8, 100, { 8, kMe });
    table->setDisableReady(true);
    table->doReady();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { text("VURO_boardPlayingNoReady") });
}

// Every ready report is heard, also one about a user who sits at none of the
// table's seats: com_ready for a ready, com_no_ready for a withdrawal.
TEST_F(GameCardViewTest, AReadyReportIsHeardAlsoForAUserWhoIsNotSeated)
{
    auto sound = std::make_shared<platform::RecordingSoundBackend>();
    const testing_support::SoundBackendInUse soundInUse(sound);
    Resources::resetForTesting();
    auto table = join(3, 4, 8, 100, { 8, kMe });
    struct Case {
        int32_t userId;
        bool ready;
        uint32_t sound;
    };
    const auto& sounds = Resources::getInstance();
    for (const Case& c : { Case { 8, true, sounds.com_ready }, Case { 8, false, sounds.com_no_ready },
             Case { 77, true, sounds.com_ready }, Case { 77, false, sounds.com_no_ready } }) {
        SCOPED_TRACE(testing::Message() << "user " << c.userId << (c.ready ? " ready" : " unready"));
        ASSERT_NE(c.sound, 0u);
        sound->clear();
        table->setReadyWithPlayerId(c.userId, c.ready);
        const auto played = sound->events();
        EXPECT_EQ(std::count(played.begin(), played.end(), "play " + std::to_string(c.sound)), 1);
    }
}

// A leave plays the leave sound and titles the empty chairs by whether a game
// runs, also for a user who sits at none of the table's seats; a seated
// leaver's record becomes an empty chair with no name and no experience.
TEST_F(GameCardViewTest, ALeaveIsHeardAndTitlesTheEmptyChairsAlsoForAUserWhoIsNotSeated)
{
    auto sound = std::make_shared<platform::RecordingSoundBackend>();
    const testing_support::SoundBackendInUse soundInUse(sound);
    Resources::resetForTesting();
    const std::string leaveSound = "play " + std::to_string(Resources::getInstance().com_player_leave_board);
    ASSERT_NE(Resources::getInstance().com_player_leave_board, 0u);
    struct Case {
        int32_t leaver;
        bool gameRuns;
    };
    for (const Case& c : { Case { 77, false }, Case { 77, true }, Case { 8, false }, Case { 8, true } }) {
        SCOPED_TRACE(testing::Message() << "user " << c.leaver << (c.gameRuns ? " during a game" : " between games"));
        auto table = join(3, 4, kMe, 100, { kMe, 8, -1, 9 });
        auto leaver = table->players()[1];
        table->setIsGameEnd(!c.gameRuns);
        // The titles before the leave are the other way round.
        if (c.gameRuns)
            table->setInvatingOnChair();
        else
            table->unSetInvatingOnChair();
        sound->clear();
        table->playerLeaveWithId(c.leaver);
        const auto played = sound->events();
        EXPECT_EQ(std::count(played.begin(), played.end(), leaveSound), 1);
        // The user sits at entry 0: display seat d shows entry d.
        for (int32_t seat = 0; seat < 4; ++seat) {
            const bool empty = table->players()[static_cast<size_t>(seat)]->IDDB() == -1;
            EXPECT_EQ(table->btnSeat(seat)->titleForState(platform::ControlStates::Normal).value_or(""), empty && !c.gameRuns ? text("VURO_invite") : "") << seat;
        }
        EXPECT_EQ(leaver->IDDB(), c.leaver == 8 ? -1 : 8);
        EXPECT_EQ(leaver->name(), c.leaver == 8 ? "" : "p8");
    }
}

// The owner's new stake: the table is cleared, no sound plays, and the ready
// check compares with the stake shown.
TEST_F(GameCardViewTest, AChangedStakeIsTheOneTheReadyCheckComparesWith)
{
    auto sound = std::make_shared<platform::RecordingSoundBackend>();
    const testing_support::SoundBackendInUse soundInUse(sound);
    Resources::resetForTesting();
    me->setMoney(1000);
    auto table = join(3, 4, 8, 100, { 8, kMe });
    sound->clear();
    table->setMoneyOnBoard(2000);
    const auto played = sound->events();
    EXPECT_EQ(std::count(played.begin(), played.end(), "play " + std::to_string(Resources::getInstance().com_dat_tien)), 0);
    EXPECT_EQ(table->money(), 2000);
    EXPECT_EQ(table->resetCards, 1);
    EXPECT_EQ(table->btnStart()->titleLabel().text(), text("VURO_ready"));
    table->doReady();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { text("VURO_koDuTienCuoc") });
}

TEST_F(GameCardViewTest, TheClockSkipsTheUsersTurnWhenItRunsOutOnTheSouthernTable)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 }, 3);
    table->setInterval(10);
    table->startTurnWithPlayer(kMe);
    ui->runUntilIdle();
    EXPECT_FALSE(table->progressTimer()->isHidden());
    ui->advance(5.0);
    EXPECT_LT(table->limitProgress(), 0.6f);
    EXPECT_TRUE(table->skips.empty());
    ui->advance(6.0);
    ASSERT_EQ(table->skips.size(), 1u);
    EXPECT_EQ(table->skips[0], std::make_pair(int8_t(3), int8_t(4)));
    EXPECT_EQ(table->currentPlayer(), -1);
    EXPECT_TRUE(table->progressTimer()->isHidden());
    EXPECT_EQ(table->dieTime(), 0);
    ui->advance(30.0);
    EXPECT_EQ(table->skips.size(), 1u);
}

TEST_F(GameCardViewTest, OtherTablesAndOtherPlayersTurnsAreNotSkipped)
{
    auto northern = join(3, 4, kMe, 100, { kMe, 8 }, 12);
    northern->setInterval(5);
    northern->startTurnWithPlayer(kMe);
    ui->advance(10.0);
    EXPECT_TRUE(northern->skips.empty());

    auto southern = join(3, 4, kMe, 100, { kMe, 8 }, 3);
    southern->setInterval(5);
    southern->startTurnWithPlayer(8);
    ui->advance(10.0);
    EXPECT_TRUE(southern->skips.empty());
}

// A turn length of 0 gives no countdown: the bar is shown full and empties at
// its first step, and the clock's first tick finds the turn over.
TEST_F(GameCardViewTest, ATurnOfZeroSecondsIsOverAtTheClocksFirstTick)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 }, 3);
    table->setInterval(0);
    table->startTurnWithPlayer(kMe);
    EXPECT_FALSE(table->progressTimer()->isHidden());
    EXPECT_NE(table->dieTime(), 0);
    ui->runUntilIdle();
    ASSERT_EQ(table->skips.size(), 1u);
    EXPECT_TRUE(table->progressTimer()->isHidden());
    EXPECT_EQ(table->dieTime(), 0);
    ui->advance(0.1);
    EXPECT_LE(table->limitProgress(), 0.0f);
    EXPECT_EQ(table->currentPlayer(), -1);

    // A move refused after that skip hands the turn back with dieTime 0: the
    // turn is over, but the skip went already and is not sent again.
    table->setCurrentPlayer(kMe);
    ui->advance(5.0);
    EXPECT_EQ(table->skips.size(), 1u);
    EXPECT_TRUE(table->progressTimer()->isHidden());
}

// The messages of a game's last move and of its end come together: the turn's
// clock, queued by the move, must not start after the stop.
TEST_F(GameCardViewTest, AClockQueuedByATurnJustBeforeTheGamesStopNeverTicks)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 }, 3);
    table->setInterval(3);
    table->startTurnWithPlayer(kMe);
    table->stopGame();
    ui->advance(10.0);
    EXPECT_EQ(table->clockTicks, 0);
    EXPECT_TRUE(table->skips.empty());
}

TEST_F(GameCardViewTest, BubblesShowAtOnceAndQueueWhatComesWhileShown)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8, 9 });
    const int seat = table->getSeatFromID(9);
    auto bubble = table->chatBubble(seat);
    ASSERT_TRUE(bubble->isHidden());
    EXPECT_TRUE(table->onChatFromWithId(9, "", "xin chào"));
    auto label = [&] { return std::dynamic_pointer_cast<CustomLabel>(bubble->subviews().front())->text(); };
    EXPECT_FALSE(bubble->isHidden());
    EXPECT_EQ(label(), "xin chào");
    table->showChatWithSeat(seat, "b");
    table->showChatWithSeat(seat, "c");
    EXPECT_EQ(label(), "xin chào");
    ui->advance(3.0);
    EXPECT_EQ(label(), "b, c");
    ui->advance(3.0);
    EXPECT_TRUE(bubble->isHidden());

    EXPECT_FALSE(table->onChatFromWithId(77, "", "watcher"));
    table->onBuzzWithContent("buzz");
    EXPECT_FALSE(table->chatBubble(4)->isHidden());
    ui->advance(4.0);
    EXPECT_TRUE(table->chatBubble(4)->isHidden());
}

// A line from id -1 goes to the chair whose record carries -1: the empty one.
TEST_F(GameCardViewTest, ALineFromIdMinusOneShowsAtTheEmptyChair)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8, -1, 9 });
    EXPECT_TRUE(table->onChatFromWithId(-1, "", "xin chào"));
    std::vector<int32_t> shown;
    for (int32_t seat = 0; seat < 4; ++seat) {
        if (!table->chatBubble(seat)->isHidden())
            shown.push_back(seat);
    }
    ASSERT_EQ(shown.size(), 1u);
    for (int32_t id : { kMe, 8, 9 })
        EXPECT_NE(table->getSeatFromID(id), shown.front()) << id;
}

TEST_F(GameCardViewTest, OwnChatIsSentTrimmedAndShownAtTheUsersSeat)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 });
    table->onChatFromMeWithText(" \t ");
    table->onChatFromMeWithText("  hi there\t");
    auto request = server.expectRequest(9);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), 3);
    EXPECT_EQ(request->readByte(), 4);
    EXPECT_EQ(request->readUTF(), "hi there");
    EXPECT_FALSE(table->chatBubble(0)->isHidden());
}

TEST_F(GameCardViewTest, GiftsStackBesideTheReceiverAndTheFifthReplacesTheOldest)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 });
    for (int item = 1; item <= 5; ++item)
        table->onShowGift(item, 8, kMe);
    ui->advance(1.0);
    auto stack = table->giftButtonsOf(kMe);
    ASSERT_EQ(stack.size(), 4u);
    EXPECT_EQ(me->gifts().size(), 0u); // the signed-in record is not the seat record
    EXPECT_EQ(table->players()[0]->gifts().front().itemId, 2);
    for (const auto& button : stack) {
        EXPECT_EQ(button->tag(), 8);
        // No item picture is cached here: the button has no picture, not "gift.png".
        EXPECT_FALSE(button->currentBackgroundImage());
    }
    // The user's k-th gift stands at (30k + 160, 200), oldest first.
    for (size_t k = 1; k <= stack.size(); ++k) {
        EXPECT_EQ(stack[k - 1]->center(), (platform::Point { 30.0 * static_cast<double>(k) + 160, 200 })) << "gift " << k;
        EXPECT_EQ(stack[k - 1]->frame().size, (platform::Size { 30, 30 }));
    }

    table->onShowGift(9, 8, 77);
    EXPECT_TRUE(table->giftButtonsOf(77).empty());
    EXPECT_TRUE(log.contains("gift 9 for user 77, who is not seated, ignored"));

    ui->tap(*stack.back());
    EXPECT_EQ(dialogs.messages().back(), "p8 " + text("VURO_whoGift"));
}

// The id -1 is the id of an empty chair's record: a ready report for it
// readies every empty chair, whose marks then show as any ready record's, and
// the owner's step the first one. Money and gifts for -1 go to nobody: an
// empty chair is no player.
TEST_F(GameCardViewTest, TheIdOfAnEmptyChairFindsItsRecordButNoMoneyOrGift)
{
    auto table = join(3, 4, kMe, 100, { kMe, -1, 8, -1 });
    const auto& records = table->players();
    table->setReadyWithPlayerId(-1, true);
    EXPECT_TRUE(records[1]->isReady());
    EXPECT_TRUE(records[3]->isReady());
    for (const int32_t seat : { 1, 3 })
        EXPECT_FALSE(table->okMark(seat)->isHidden()) << seat;
    table->setReadyWithPlayerId(-1, false);
    table->setOwnerWithNewOwner(-1);
    EXPECT_TRUE(records[1]->isReady());
    EXPECT_FALSE(records[3]->isReady());

    const int64_t before = records[1]->money();
    table->updateMoneyForPlayer(-1, 500);
    EXPECT_EQ(records[1]->money(), before);
    EXPECT_TRUE(table->lblMoney(1)->isHidden());
    table->onShowGift(9, 8, -1);
    EXPECT_TRUE(records[1]->gifts().empty());
    EXPECT_TRUE(table->giftButtonsOf(-1).empty());
}

TEST_F(GameCardViewTest, MoneyTextFliesFromTheTableToAWinnerAndGoes)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 });
    const size_t before = table->view().subviews().size();
    table->showFlyTextWirhFromId(8, 250);
    EXPECT_EQ(table->view().subviews().size(), before + 1);
    auto fly = std::dynamic_pointer_cast<platform::Label>(table->view().subviews().back());
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->text(), "+250");
    ui->advance(1.0);
    EXPECT_EQ(table->view().subviews().size(), before);
}

// On the phone the table picture takes (30,20,420,240) while a game runs and
// (66,65,350,170) while none does, moving there over one second; the tablet's
// keeps its frame.
TEST_F(GameCardViewTest, TheTablePictureGrowsForAGameAndShrinksAfterItOverASecondOnThePhone)
{
    const platform::Rect playing { 30, 20, 420, 240 };
    const platform::Rect idle { 66, 65, 350, 170 };
    auto table = join(3, 4, kMe, 100, { kMe, 8 });
    auto board = table->imgBoard();
    ASSERT_TRUE(board);
    const struct {
        bool gameRuns;
        platform::Rect frame;
    } steps[] = { { true, playing }, { false, idle }, { true, playing } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.gameRuns ? "a game runs" : "no game runs");
        const platform::Rect from = board->frame();
        table->setIsGameEnd(!step.gameRuns);
        table->animationBoard();
        EXPECT_TRUE(board->frame() == step.frame);
        ui->advance(0.5);
        const platform::Rect halfway = board->presentation().frame();
        EXPECT_FALSE(halfway == from);
        EXPECT_FALSE(halfway == step.frame);
        ui->advance(0.5);
        EXPECT_TRUE(board->presentation().frame() == step.frame);
    }

    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    auto tablet = join(3, 4, kMe, 100, { kMe, 8 });
    const platform::Rect laid = tablet->imgBoard()->frame();
    tablet->setIsGameEnd(false);
    tablet->animationBoard();
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    EXPECT_TRUE(tablet->imgBoard()->frame() == laid);
}

TEST_F(GameCardViewTest, LeavingBetweenGamesSendsTheLeaveAndPops)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 });
    ui->tap(*ui->outlet<platform::Button>(*table, "btnExit"));
    auto request = server.expectRequest(15);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), 3);
    EXPECT_EQ(request->readByte(), 4);
    ui->advance(1.0);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(GameCardViewTest, LeavingDuringAGameAsksFirst)
{
    auto table = join(3, 4, kMe, 100, { kMe, 8 });
    table->setIsGameEnd(false);
    table->clickLeaveBoard();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { text("VURO_doYouWantExit") });
    EXPECT_EQ(UIController::okValue(), 2);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

} // namespace
