#include "CaroTableTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "support/RecordingGraphicsContext.h"

#include <algorithm>

namespace {

class CaroGameFlowTest : public CaroTableTest {
protected:
    bool drawsRedLine()
    {
        testing_support::RecordingGraphicsContext context;
        auto& border = *table->board()->viewCaroBoard();
        border.drawRect(context, border.bounds());
        return std::any_of(context.calls.begin(), context.calls.end(),
            [](const std::string& call) { return call.find("#ff0000ff") != std::string::npos; });
    }
};

// A start leaves the texts that wait for the opponent's bubble: they show
// when the bubble's current text has had its time.
TEST_F(CaroGameFlowTest, AStartKeepsTheTextsWaitingInTheBubbles)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(tableEvent(9).int32(kAnna).utf("một"), [&] { return bubbleText(1) == "một"; });
    deliverUntil(tableEvent(9).int32(kAnna).utf("hai"), [&] { return table->chatPlayers()[1] == "hai"; });
    startGame(kAnna);
    EXPECT_EQ(table->chatPlayers()[1], "hai");
    driver.advance(3.0);
    EXPECT_EQ(bubbleText(1), "hai");
}

// The user owns the table: a slower speed for the game, zooming in and out on
// the empty board, the start, moves by tapping cells, the opponent's stone
// brought into view, the countdown's beeps, the winning move with its line,
// and continue to an empty board.
TEST_F(CaroGameFlowTest, OwnerZoomsPlaysWinsWithALineAndContinues)
{
    joinTable(/*annaOwns=*/false);
    EXPECT_EQ(table->lblName(0)->text(), "minh");
    EXPECT_EQ(table->lblName(2)->text(), "anna");
    EXPECT_EQ(startTitle(), upper("VURO_start"));
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);
    EXPECT_EQ(columnCaptions(), (std::vector<std::string> { text("VURO_toc_do"), text("VURO_dat_pass"), text("VURO_invite") }));
    EXPECT_EQ(table->btnCuoc()->frame(), CaroView::stakeFrameOnAppear());
    EXPECT_EQ(table->board()->frame().size.width, 280);
    EXPECT_EQ(table->board()->center(), (platform::Point { 240, 160 }));

    // The speed popup: slower is sent with the start.
    EXPECT_EQ(table->customInterval(), 1);
    driver.tap(*table->viewRight()->subviews().front());
    auto speed = table->optionSpeed();
    ASSERT_NE(speed, nullptr);
    driver.advance(1.0);
    driver.tap(*driver.outlet<platform::Button>(*speed, "btnSlower"));
    driver.advance(1.0);
    EXPECT_EQ(table->customInterval(), 2);

    // Zoom on the board outside a game: a double tap zooms in by half, a
    // two-finger tap back out; taps send nothing while no game runs. (The
    // stake sits over the middle of the board until the start.)
    auto& scroll = *table->board()->scrollCaroBoard();
    const platform::Point middle = cellOnScreen(3, 3);
    driver.tapAt(middle);
    driver.tapAt(middle);
    driver.advance(1.0);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 1.5);
    EXPECT_DOUBLE_EQ(CaroBoard::savedZoomScale(), 1.5);
    driver.tapWithTwoFingers({ middle.x - 20, middle.y }, { middle.x + 20, middle.y });
    driver.advance(1.0);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 1.0);
    EXPECT_TRUE(noMoveSent());

    // The stake set on joining made Anna not ready; once she is, the start goes.
    driver.tap(*table->btnStart());
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));
    deliverUntil(ReplyBytes(C::SC_SOMEONE_READY).int32(kAnna).boolean(true), [&] { return !table->okMark(2)->isHidden(); });
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_START), (std::vector<uint8_t> { kRoom, kBoard, 2 }));
    EXPECT_EQ(startTitle(), text("VURO_pleaseWait"));

    soundsPlayed();
    // The stake keeps its font through the game; only its place changes.
    table->btnCuoc()->titleLabel().setFont(platform::Font::systemFont(9));
    startGame(kMe, 20000);
    EXPECT_EQ(table->interval(), 20);
    EXPECT_EQ(table->dieTime(), 19);
    EXPECT_TRUE(table->btnStart()->isHidden());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kFirstMover);
    EXPECT_EQ(columnCaptions(), (std::vector<std::string> { text("VURO_pleaseLose"), text("VURO_pleaseDraw") }));
    // The user moves first and plays X; the owner's mark shows it.
    EXPECT_EQ(table->okMark(0)->image(), table->board()->imgX());
    EXPECT_FALSE(table->okMark(0)->isHidden());
    EXPECT_EQ(table->okMark(2)->image(), table->board()->imgO());
    // The stake moves to the start button's place in 0.5 s; the hidden start
    // button is not written into by the countdown.
    driver.advance(0.5);
    EXPECT_EQ(table->btnCuoc()->presentation().frame(), table->btnStart()->frame());
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::systemFont(9));
    driver.advance(1.0);
    EXPECT_EQ(startTitle(), text("VURO_pleaseWait"));

    // A tap sends the cell; the stone waits for the server.
    tapCell(9, 9);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, 9, 9 }));
    EXPECT_EQ(table->board()->stoneAt(9, 9), nullptr);
    reportMove(kMe, 9, 9, kAnna);
    EXPECT_EQ(stoneName(9, 9), table->board()->imgX()->name());
    EXPECT_EQ(table->turn(), kAnna);
    EXPECT_FALSE(table->imgTimer(2)->isHidden());
    // The ring keeps its pictures' size, on its view's bottom; they are drawn
    // as large as the view, which rings the avatar.
    EXPECT_EQ(table->imgTimer(2)->contentMode(), platform::ContentMode::Bottom);
    ASSERT_NE(table->imgTimer(2)->currentImage(), nullptr);
    EXPECT_EQ(table->imgTimer(2)->currentImage()->size(), table->imgTimer(2)->bounds().size);
    EXPECT_EQ(table->imgTimer(2)->center(), table->outletNamed("ava2")->center());
    driver.advance(0.6);
    EXPECT_FALSE(table->board()->viewCaroBoard()->borderCurrentCell()->isHidden());
    EXPECT_EQ(table->board()->viewCaroBoard()->borderCurrentCell()->center(),
        CaroUtils::convertBoardPointToScreenPointWithX(9, 9));

    // Anna's stone out of sight is brought to the middle of the view.
    scroll.setContentOffset({ 0, 0 });
    reportMove(kAnna, 12, 11, kMe);
    driver.advance(1.0);
    EXPECT_EQ(stoneName(12, 11), table->board()->imgO()->name());
    const platform::Point seen = table->board()->viewCaroBoard()->convertPointTo(
        CaroUtils::convertBoardPointToScreenPointWithX(12, 11), table->board().get());
    EXPECT_NEAR(seen.x, 140, 0.5);
    EXPECT_NEAR(seen.y, 140, 0.5);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "MOVE", "MOVE" }));

    // The countdown from 20: nothing until 6, a beep for each of 5 down to 0,
    // none below; the server decides the time-out.
    EXPECT_EQ(table->dieTime(), 19);
    driver.advance(13.0);
    EXPECT_EQ(table->dieTime(), 6);
    EXPECT_TRUE(soundsPlayed().empty());
    driver.advance(6.0);
    EXPECT_EQ(table->dieTime(), 0);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>(6, "beep"));
    driver.advance(3.0);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(table->isInBoard());

    // The user wins with the fifth stone; the line runs to the row's far end.
    EXPECT_FALSE(drawsRedLine());
    tapCell(9, 13);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, 9, 13 }));
    deliverUntil(moveAndWin(kMe, 9, 13, 9, 9), [&] { return !table->isInBoard(); });
    EXPECT_EQ(stoneName(9, 13), table->board()->imgX()->name());
    EXPECT_EQ(table->board()->winPoint1(), CaroUtils::convertBoardPointToScreenPointWithX(9, 13));
    EXPECT_EQ(table->board()->winPoint2(), (platform::Point { 266, 266 }));
    EXPECT_TRUE(drawsRedLine());
    EXPECT_TRUE(noticeShows(Util::format(text("VURO_whoWin"), { "minh" })));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "WIN" }));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
    EXPECT_FALSE(table->btnStart()->isHidden());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);
    driver.advance(0.5);
    EXPECT_EQ(table->btnCuoc()->presentation().frame(), CaroView::stakeFrameAfterGame());
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::systemFont(9));
    // The finished board stays until continue, which empties it.
    EXPECT_EQ(table->board()->totalMovedCells(), 3);
    driver.tap(*table->btnStart());
    EXPECT_EQ(table->board()->totalMovedCells(), 0);
    EXPECT_EQ(table->board()->stoneAt(9, 9), nullptr);
    EXPECT_FALSE(drawsRedLine());
    EXPECT_FALSE(table->btnCuoc()->isHidden());
    EXPECT_EQ(startTitle(), upper("VURO_start"));
}

// The opponent owns the table and moves first: the user plays O, the column
// offers resign and draw, and the first stone, Anna's, is an X.
TEST_F(CaroGameFlowTest, WhenTheOpponentMovesFirstTheUserPlaysO)
{
    joinTable(/*annaOwns=*/true);
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kGuestIdle);
    EXPECT_TRUE(columnCaptions().empty());
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_READY), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    deliverUntil(ReplyBytes(C::SC_SOMEONE_READY).int32(kMe).boolean(true), [&] { return !table->okMark(0)->isHidden(); });

    startGame(kAnna, 30000);
    EXPECT_EQ(table->interval(), 30);
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kSecondMover);
    EXPECT_EQ(columnCaptions(), (std::vector<std::string> { text("VURO_pleaseLose"), text("VURO_pleaseDraw") }));
    EXPECT_EQ(table->okMark(0)->image(), table->board()->imgO());
    EXPECT_EQ(table->okMark(2)->image(), table->board()->imgX());
    EXPECT_FALSE(table->okMark(0)->isHidden());
    EXPECT_FALSE(table->okMark(2)->isHidden());
    EXPECT_FALSE(table->imgTimer(2)->isHidden());

    reportMove(kAnna, 3, 4, kMe);
    EXPECT_EQ(stoneName(3, 4), table->board()->imgX()->name());
    tapCell(4, 4);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, 4, 4 }));
    reportMove(kMe, 4, 4, kAnna);
    EXPECT_EQ(stoneName(4, 4), table->board()->imgO()->name());

    // Anna wins: no win sound for the user, and the notice names her.
    soundsPlayed();
    deliverUntil(moveAndWin(kAnna, 3, 5, 3, 9), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(Util::format(text("VURO_whoWin"), { "anna" })));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kGuestIdle);
}

// Draw offers and resignation go through the Caro service for the open table:
// the user's offer, refused; Anna's offer, declined; then the user resigns.
TEST_F(CaroGameFlowTest, DrawOffersAndResignationGoToTheServer)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    driver.tap(*table->btnDraw());
    EXPECT_EQ(request(C::CS_WANT_DRAW), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    deliverUntil(tableEvent(C::SC_DENY_DRAW), [&] { return !table->isDrawing(); });
    EXPECT_EQ(alertMessage(), text("VURO_oppNotAgree"));
    dismissAlert();

    deliverUntil(tableEvent(C::SC_OPPONENT_WANT_DRAW), [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(alertMessage(), text("VURO_oppWantDraw"));
    dismissAlert("VURO_no");
    EXPECT_EQ(request(C::CS_WANT_DRAW), (std::vector<uint8_t> { kRoom, kBoard, 0 }));

    driver.tap(*table->btnLose());
    EXPECT_EQ(alertMessage(), text("VURO_confirm_lose"));
    dismissAlert();
    EXPECT_EQ(request(C::CS_WANT_LOSE), (std::vector<uint8_t> { kRoom, kBoard }));
    EXPECT_TRUE(table->isLosing());
    deliverUntil(tableEvent(C::SC_WANT_LOSE).int32(kMe), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_youLose")));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
}

// Both seat bubbles keep the short picture up to 180 points wide, the
// opponent's as the user's; only the middle one turns long above 160.
TEST_F(CaroGameFlowTest, SeatBubblesTurnLongAbove180PointsAndTheMiddleOneAbove160)
{
    joinTable(/*annaOwns=*/true);
    // A line whose bubble (text + 50 points) is `least` to `most` points wide.
    const auto lineOfBubbleWidth = [](double least, double most, const platform::Font& font, double margins) {
        std::string line;
        while (font.sizeOf(line).width + margins < least)
            line += "a";
        EXPECT_LE(font.sizeOf(line).width + margins, most);
        return line;
    };
    const platform::Font seatFont = platform::Font::systemFont(14);
    const std::string between = lineOfBubbleWidth(170, 180, seatFont, 50);
    const std::string wider = lineOfBubbleWidth(185, 200, seatFont, 50);
    const std::string widerNotice = lineOfBubbleWidth(185, 200, seatFont, 50);
    const auto chatFrom = [&](int32_t id, const std::string& line) {
        ReplyBytes reply(C::SC_CHAT_FROM_BOARD);
        reply.byte(kRoom).byte(kBoard).int32(id).utf(line);
        return reply;
    };
    const auto picture = [&](int32_t bubble) {
        auto chat = table->chatBubble(bubble);
        return chat && chat->image() ? chat->image()->name() : std::string {};
    };
    const struct {
        int32_t from;
        int32_t bubble;
        const std::string& line;
        const char* picture;
    } cases[] = {
        { kAnna, 1, between, "caro-khung-chat-2.png" },
        { kAnna, 1, wider, "caro-khung-chat-1.png" },
        { kMe, 0, between, "caro-khung-chat-2.png" },
        { kMe, 0, wider, "caro-khung-chat-1.png" },
        { 99, 2, widerNotice, "caro-khung-chat-4.png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.line.size());
        deliverUntil(chatFrom(c.from, c.line), [&] { return bubbleText(c.bubble) == c.line; });
        EXPECT_EQ(picture(c.bubble), c.picture);
        driver.advance(6.0);
        EXPECT_TRUE(table->chatBubble(c.bubble)->isHidden());
    }
}

// A winning move lays its stone and draws the line and does nothing else: the
// turn and the clock stay with the player who moved until the game is closed.
TEST_F(CaroGameFlowTest, AWinningMoveLeavesTheTurnAndTheClockAsTheyWere)
{
    const struct {
        int32_t winner;
        int32_t ringSeat;
    } cases[] = { { kMe, 0 }, { kAnna, 2 } };
    joinTable(/*annaOwns=*/false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        startGame(c.winner);
        ASSERT_EQ(table->turn(), c.winner);
        table->moveAndWinWithWhoWin(c.winner, 4, 4, 4, 8, 1, 0);
        runUntilIdle();
        EXPECT_EQ(table->board()->totalMovedCells(), 1);
        EXPECT_EQ(table->board()->winPoint2(), CaroUtils::convertBoardPointToScreenPointWithX(4, 8));
        EXPECT_EQ(table->turn(), c.winner);
        EXPECT_FALSE(table->imgTimer(c.ringSeat)->isHidden());
        EXPECT_TRUE(table->imgTimer(2 - c.ringSeat)->isHidden());
        EXPECT_TRUE(table->isInBoard());
    }
}

// The stake widget stands at (160, 140, 160, 40) on the phone (the tablet's
// (420, 350, 180, 60) as the screen appears, (420, 340, 180, 60) after a
// game) with its title in orange; the start button's titles are bold 14.
TEST_F(CaroGameFlowTest, TheStakeAndTheStartButtonLookAsTheCaroTableSays)
{
    joinTable(/*annaOwns=*/false);
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 160, 140, 160, 40 }));
    EXPECT_EQ(table->btnCuoc()->titleColorForState(platform::ControlStates::Normal), platform::Color::orange());
    EXPECT_EQ(table->btnStart()->titleLabel().font(), platform::Font::boldSystemFont(14));
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    EXPECT_EQ(CaroView::stakeFrameOnAppear(), (platform::Rect { 420, 350, 180, 60 }));
    EXPECT_EQ(CaroView::stakeFrameAfterGame(), (platform::Rect { 420, 340, 180, 60 }));
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    EXPECT_EQ(CaroView::stakeFrameAfterGame(), (platform::Rect { 160, 140, 160, 40 }));
}

// Each time the table comes back into sight its start button rests on
// "caro-start.png", under that name, so the blink goes on with "caro-start2.png".
TEST_F(CaroGameFlowTest, TheBlinkGoesOnFromTheRestingPictureWhenTheTableIsShownAgain)
{
    joinTable(/*annaOwns=*/false);
    push(std::make_shared<platform::ViewController>());
    application->navigation()->popViewController(false);
    runUntilIdle();
    ASSERT_EQ(driver.topScreen(), table.get());
    EXPECT_EQ(table->startImageName(), "caro-start.png");
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->btnStart()->currentBackgroundImage()->name(), "caro-start2.png");
    EXPECT_EQ(table->startImageName(), "caro-start2.png");
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->btnStart()->currentBackgroundImage()->name(), "caro-start.png");
    EXPECT_EQ(table->startImageName(), "caro-start.png");
}

// Leaving at once, the grid beneath gets the room of its own room record again,
// neither the room it showed nor the table's.
TEST_F(CaroGameFlowTest, LeavingAtOnceGivesTheBoardGridTheRoomOfItsRoomRecord)
{
    joinTable(/*annaOwns=*/true);
    EXPECT_EQ(leaveAtOnceOverGrid(/*recordRoom=*/5, /*shownRoom=*/1), 5);
}

} // namespace
