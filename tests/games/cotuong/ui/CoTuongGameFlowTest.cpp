#include "CoTuongTableTest.h"

#include "app/DialogKind.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/cotuong/rules/Team.h"
#include "games/cotuong/ui/CCBoard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

class CoTuongGameFlowTest : public CoTuongTableTest { };

// The user owns the table and moves first: start, moves by tapping with their
// square codes, the opponent's moves, a capture that gives check, a draw offer
// out of turn, refused and then agreed, the result and the next game.
TEST_F(CoTuongGameFlowTest, OwnerMovesFirstPlaysChecksOffersADrawAndStartsTheNextGame)
{
    joinTable(/*annaOwns=*/false, /*annaReady=*/false);
    EXPECT_EQ(table->lblName(0)->text(), "minh");
    EXPECT_EQ(table->lblName(2)->text(), "anna");
    EXPECT_EQ(table->lblMoney(2)->text(), Util::formatNumber(9000) + " " + text("VURO_zel"));
    EXPECT_EQ(startTitle(), upper("VURO_start"));
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);

    // Anna is not ready: the start does nothing. Once she is, it asks the server.
    driver.tap(*table->btnStart());
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));
    deliverUntil(ReplyBytes(16).int32(kAnna).boolean(true), [&] { return !table->okMark(2)->isHidden(); });
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_START), (std::vector<uint8_t> { kRoom, kBoard }));
    EXPECT_EQ(startTitle(), text("VURO_pleaseWait"));

    startGame(kMe);
    EXPECT_FALSE(table->board()->flipped());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kFirstMover);
    EXPECT_EQ(startTitle(), "00:59");
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "10:00");
    EXPECT_EQ(table->lblQuotaTime(2)->text(), "05:00");
    // The first mover plays the black pieces at the bottom.
    EXPECT_EQ(table->board()->pieceViewAt(4, 0)->image()->name(), "b_jiang.png");
    EXPECT_EQ(table->board()->pieceViewAt(4, 9)->image()->name(), "r_jiang.png");

    // The left cannon to the middle: selected with a click and its hints, then sent.
    soundsPlayed();
    tapPoint(1, 2);
    EXPECT_TRUE(table->board()->isPieceSelected());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "CLICK" }));
    EXPECT_GT(table->board()->hintCount(), 0u);
    tapPoint(4, 2);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, square(1, 7), square(4, 7) }));
    EXPECT_EQ(table->board()->hintCount(), 0u);
    // Nothing moves until the server says so.
    EXPECT_TRUE(table->board()->pieceViewAt(1, 2));

    reportMove(kMe, square(1, 7), square(4, 7), kAnna, 590000);
    EXPECT_TRUE(table->board()->pieceViewAt(4, 2));
    EXPECT_FALSE(table->board()->pieceViewAt(1, 2));
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "09:50");
    EXPECT_FALSE(table->imgTimer(2)->isHidden());
    driver.advance(0.35);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "MOVE" }));
    EXPECT_FALSE(table->board()->imgBorderPiece()->isHidden());

    // Anna's cannon comes to the middle too, in her frame's codes.
    reportMove(kAnna, square(7, 2), square(4, 2), kMe);
    EXPECT_TRUE(table->board()->pieceViewAt(4, 7));

    // Out of turn a draw offer is refused on the client.
    reportMove(kMe, square(0, 6), square(0, 5), kAnna);
    driver.tap(*table->btnDraw());
    EXPECT_EQ(alertMessage(), text("VURO_not_allow_click_draw"));
    dismissAlert();
    reportMove(kAnna, square(0, 3), square(0, 4), kMe);

    // The middle cannon takes the soldier over the user's own soldier and now
    // attacks the general over Anna's cannon: EAT at 0.3 s, then the check.
    driver.advance(0.5);
    soundsPlayed();
    tapPoint(4, 2);
    tapPoint(4, 6);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, square(4, 7), square(4, 3) }));
    reportMove(kMe, square(4, 7), square(4, 3), kAnna);
    soundsPlayed();
    driver.advance(0.35);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "EAT" }));
    driver.advance(0.1);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "CHIEU" }));
    EXPECT_EQ(table->board()->pieceViewAt(4, 6)->image()->name(), "b_pao.png");

    reportMove(kAnna, square(3, 0), square(4, 1), kMe);
    // The draw row's caption, under the row's button.
    const auto drawCaption = [&] {
        for (const auto& part : table->viewRight()->subviews()) {
            auto* caption = dynamic_cast<platform::Label*>(part.get());
            if (caption && caption->frame().minY() == table->btnDraw()->frame().minY() + 37)
                return caption->text();
        }
        return std::string {};
    };
    EXPECT_EQ(drawCaption(), text("VURO_pleaseDraw"));
    // The offer on the user's turn: "please wait" on the button itself, the
    // caption under it as it was; a second tap then sends nothing.
    driver.tap(*table->btnDraw());
    EXPECT_EQ(request(C::CS_WANT_DRAW), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    EXPECT_EQ(table->btnDraw()->currentTitle(), text("VURO_pleaseWait"));
    // The title is set in bold 10 on the phone, beside the row's picture rather than over it.
    EXPECT_EQ(table->btnDraw()->titleLabel().font(), platform::Font::boldSystemFont(10));
    EXPECT_EQ(drawCaption(), text("VURO_pleaseDraw"));
    driver.tap(*table->btnDraw());
    EXPECT_FALSE(server.sentBeforeBarrier(C::CS_WANT_DRAW));
    deliverUntil(tableEvent(C::SC_DENY_DRAW), [&] { return !table->isDrawing(); });
    EXPECT_EQ(alertMessage(), text("VURO_oppNotAgree"));
    EXPECT_EQ(table->btnDraw()->currentTitle(), text("VURO_pleaseDraw"));
    EXPECT_TRUE(table->isInBoard());
    dismissAlert();

    driver.tap(*table->btnDraw());
    EXPECT_EQ(request(C::CS_WANT_DRAW), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_gameDraw")));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);
    EXPECT_TRUE(table->lblQuotaTime(0)->isHidden());

    // The result: both changes, the report of the user's row, nobody ready.
    ReplyBytes result(C::SC_GAME_RESULT);
    result.byte(0).int32(kMe).int32(30).int32(-20).byte(0).int32(kAnna).int32(-30).int32(20);
    deliverUntil(result, [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(UIController::myInfo()->money(), kMoney - 20);
    EXPECT_EQ(table->getPlayerWithID(kAnna)->money(), 9020);
    EXPECT_EQ(table->getPlayerWithID(kAnna)->exp(), 220);
    dismissAlert();

    // The next game: continue, start again, and the board is set up afresh.
    driver.tap(*table->btnStart());
    EXPECT_EQ(startTitle(), upper("VURO_start"));
    deliverUntil(ReplyBytes(16).int32(kAnna).boolean(true), [&] { return table->getPlayerWithID(kAnna)->isReady(); });
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_START), (std::vector<uint8_t> { kRoom, kBoard }));
    startGame(kAnna);
    EXPECT_TRUE(table->board()->flipped());
    EXPECT_EQ(table->board()->pieceViewAt(4, 0)->image()->name(), "r_jiang.png");
    EXPECT_EQ(table->board()->pieceViewAt(2, 3)->image()->name(), "r_zu.png");
}

// The user is Anna's guest and moves second: ready, the turned board with its
// turned square codes, a draw the opponent offers and the user accepts, a
// resignation, a win on time and a winning move by the opponent.
// During a game the phone's left column holds each seat's avatar, name, money
// and quota and the stake at its left-edge place, (0, 118, 80, 45): none of
// them runs into another, and the names, money and quotas are set large
// enough to read (names and quotas 13 points and more, money 12).
TEST_F(CoTuongGameFlowTest, PhoneLeftColumnReadsDuringAGame)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    driver.advance(0.7);
    ASSERT_FALSE(table->lblQuotaTime(0)->isHidden());
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 0, 118, 80, 45 }));
    std::vector<Part> parts { { "stake", table->btnCuoc()->frame() } };
    for (const int32_t seat : { 0, 2 }) {
        const std::string s = std::to_string(seat);
        parts.push_back({ "seat " + s, table->btnSeat(seat)->frame() });
        const struct {
            const char* name;
            std::shared_ptr<platform::Label> label;
            double leastSize;
        } labels[] = {
            { "name ", table->lblName(seat), 13 },
            { "money ", table->lblMoney(seat), 12 },
            { "quota ", table->lblQuotaTime(seat), 13 },
        };
        for (const auto& l : labels) {
            EXPECT_GE(l.label->font().pointSize(), l.leastSize) << l.name << s;
            parts.push_back({ l.name + s, l.label->frame() });
        }
    }
    for (const auto& part : parts) {
        EXPECT_EQ(crowding(part, parts, 0), std::vector<std::string> {}) << part.name;
    }
}

TEST_F(CoTuongGameFlowTest, GuestMovesSecondOnATurnedBoardAndEndsGamesEveryWay)
{
    joinTable(/*annaOwns=*/true);
    EXPECT_EQ(startTitle(), upper("VURO_ready"));
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kGuestIdle);
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_READY), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    EXPECT_EQ(startTitle(), text("VURO_pleaseWait"));
    deliverUntil(ReplyBytes(16).int32(kMe).boolean(true), [&] { return startTitle() == upper("VURO_cancel"); });
    EXPECT_FALSE(table->okMark(0)->isHidden());

    startGame(kAnna);
    EXPECT_TRUE(table->board()->flipped());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kSecondMover);
    // The owner's quota is Anna's.
    EXPECT_EQ(table->lblQuotaTime(2)->text(), "10:00");
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "05:00");

    // Not the user's turn: a tap on an own piece selects nothing and plays nothing.
    soundsPlayed();
    tapPoint(1, 2);
    EXPECT_FALSE(table->board()->isPieceSelected());
    EXPECT_TRUE(soundsPlayed().empty());

    // Anna's cannon from her (1, 7) to (4, 7), rows from the top of her view,
    // shows turned on the user's board: from (7, 7) to (4, 7) rows from the bottom.
    reportMove(kAnna, square(1, 7), square(4, 7), kMe);
    EXPECT_FALSE(table->board()->pieceViewAt(7, 7));
    EXPECT_EQ(table->board()->pieceViewAt(4, 7)->image()->name(), "b_pao.png");

    // The user's taps are turned into the first mover's frame: 254 - code.
    tapPoint(1, 2);
    tapPoint(4, 2);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, 254 - square(1, 7), 254 - square(4, 7) }));
    reportMove(kMe, 254 - square(1, 7), 254 - square(4, 7), kAnna);
    EXPECT_EQ(table->board()->pieceViewAt(4, 2)->image()->name(), "r_pao.png");

    // Anna offers a draw; the user accepts.
    deliverUntil(tableEvent(C::SC_OPPONENT_WANT_DRAW), [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(alertMessage(), text("VURO_oppWantDraw"));
    EXPECT_EQ(driver.alertButtonTitles(), (std::vector<std::string> { text("VURO_no"), text("VURO_OK") }));
    dismissAlert("VURO_OK");
    EXPECT_EQ(request(C::CS_WANT_DRAW), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_gameDraw")));
    driver.tap(*table->btnStart());
    EXPECT_EQ(startTitle(), upper("VURO_ready"));

    // A resignation, confirmed: the button waits, and the server ends the game.
    startGame(kMe);
    EXPECT_FALSE(table->board()->flipped());
    driver.tap(*table->btnLose());
    EXPECT_EQ(alertMessage(), text("VURO_confirm_lose"));
    dismissAlert("VURO_OK");
    EXPECT_EQ(request(C::CS_WANT_LOSE), (std::vector<uint8_t> { kRoom, kBoard }));
    EXPECT_TRUE(table->isLosing());
    EXPECT_EQ(table->resignButtonTitle(), text("VURO_pleaseWait"));
    driver.tap(*table->btnLose());
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    soundsPlayed();
    deliverUntil(tableEvent(C::SC_WANT_LOSE).int32(kMe), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_youLose")));
    EXPECT_EQ(table->resignButtonTitle(), text("VURO_pleaseLose"));
    EXPECT_TRUE(soundsPlayed().empty());

    // Anna runs out of time: the user wins, with the win sound.
    startGame(kAnna);
    deliverUntil(tableEvent(C::SC_FORCE_LOSE).int32(kAnna), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_youWinTimeOut")));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "WIN" }));

    // Anna's winning move names her, whatever table it names, and nobody moves next.
    startGame(kAnna);
    ReplyBytes win(C::SC_MOVE_AND_WIN);
    win.byte(kRoom).byte(kBoard + 1).int32(kAnna).byte(int8_t(square(1, 7))).byte(int8_t(square(4, 7)));
    deliverUntil(win, [&] { return !table->isInBoard(); });
    EXPECT_EQ(table->turn(), -1);
    EXPECT_EQ(table->board()->pieceViewAt(4, 7)->image()->name(), "b_pao.png");
    EXPECT_TRUE(noticeShows(Util::format(text("VURO_whoWin"), { "anna" })));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
}

// The turn clock: one tick a second from interval - 1, beeps in the last six
// seconds, and a late turn stays at 00:00 in silence.
TEST_F(CoTuongGameFlowTest, TurnClockCountsDownBeepsAndRestartsOnEachMove)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna, 8000);
    EXPECT_EQ(startTitle(), "00:07");
    soundsPlayed();
    driver.advance(1.0);
    EXPECT_EQ(startTitle(), "00:06");
    EXPECT_TRUE(soundsPlayed().empty());
    driver.advance(6.0);
    EXPECT_EQ(startTitle(), "00:00");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>(6, "beep"));
    driver.advance(2.0);
    EXPECT_EQ(startTitle(), "00:00");
    EXPECT_TRUE(soundsPlayed().empty());
    reportMove(kAnna, square(1, 7), square(4, 7), kMe);
    driver.advance(1.0);
    EXPECT_EQ(startTitle(), "00:07");
}

// While a game runs the start button's title is the turn clock on the
// button's own resting picture, with the layout's colour and margins: a blink
// still pending at the start ends on that picture and the ticks keep it. At
// the end of the game it is the continue button again.
TEST_F(CoTuongGameFlowTest, TheTurnClockIsTheButtonsTitleOnItsRestingPicture)
{
    joinTable(/*annaOwns=*/true);
    const auto& button = *table->btnStart();
    const platform::Color buttonColour = button.titleColorForState(platform::ControlStates::Normal);
    startGame(kAnna, 8000);
    EXPECT_EQ(startTitle(), "00:07");
    driver.advance(1.0);
    for (const char* shown : { "00:06", "00:05" }) {
        EXPECT_EQ(startTitle(), shown);
        EXPECT_EQ(button.currentBackgroundImage()->name(), "button_chuc_nang.png");
        EXPECT_EQ(button.titleEdgeInsets(), platform::EdgeInsets {});
        EXPECT_EQ(button.titleColorForState(platform::ControlStates::Normal), buttonColour);
        driver.advance(1.0);
    }
    deliverUntil(tableEvent(C::SC_FORCE_LOSE).int32(kAnna), [&] { return !table->isInBoard(); });
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
    EXPECT_EQ(button.currentBackgroundImage()->name().rfind("button_chuc_nang", 0), 0u);
}

// The hints are 22 points square, the origin marker 24 and the target marker
// 30 (twice each on the tablet); a captured piece stays in its side and on
// its point, under the mover, until the move has been seen 0.3 s later.
TEST_F(CoTuongGameFlowTest, HintsMarkersAndACaptureAsTheBoardShowsThem)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    auto& board = *table->board();
    tapPoint(1, 2);
    ASSERT_GT(board.hintCount(), 0u);
    for (const auto& view : board.subviews()) {
        if (view->tag() == CCBoard::kHintTag) {
            EXPECT_EQ(view->frame().size, (platform::Size { 22, 22 }));
        }
    }
    tapPoint(1, 9);
    request(C::CS_MOVE);

    // The cannon over the other cannon onto the horse.
    const auto horse = board.pieceViewAt(1, 9);
    ASSERT_TRUE(horse);
    const std::size_t annasPieces = board.model().team_1()->pieces().size();
    reportMove(kMe, square(1, 7), square(1, 0), kAnna);
    EXPECT_EQ(board.imgStillMovedPiece()->frame().size, (platform::Size { 24, 24 }));
    EXPECT_FALSE(board.imgStillMovedPiece()->isHidden());
    EXPECT_EQ(board.model().team_1()->pieces().size(), annasPieces);
    EXPECT_EQ(horse->superview(), &board);
    driver.advance(0.35);
    EXPECT_EQ(board.model().team_1()->pieces().size(), annasPieces - 1);
    EXPECT_EQ(horse->superview(), nullptr);
    EXPECT_EQ(board.imgBorderPiece()->frame().size, (platform::Size { 30, 30 }));
    EXPECT_FALSE(board.imgBorderPiece()->isHidden());
}

} // namespace
