#include "CoVuaTableTest.h"

#include "app/DialogKind.h"
#include "games/covua/ui/CoVuaGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <string>
#include <vector>

namespace {

class CoVuaGameFlowTest : public CoVuaTableTest { };

using Squares = std::vector<std::pair<int, int>>;

// The user owns the table and plays white from the bottom of the screen: taps
// that send square codes, the opponent's replies, castling on the king's side
// with the rook the server's move type brings, a capture that gives check, the
// resignation, the result and the next game's empty board.
TEST_F(CoVuaGameFlowTest, WhiteOwnerCastlesGivesCheckAndResigns)
{
    joinTable(/*annaOwns=*/false);
    EXPECT_EQ(table->lblName(0)->text(), "Minh");
    EXPECT_EQ(table->lblName(2)->text(), "Anna");
    EXPECT_EQ(startTitle(), upper("VURO_start"));
    deliverUntil(ReplyBytes(SC_SOMEONE_READY).int32(kAnna).boolean(true), [&] { return !table->okMark(2)->isHidden(); });
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_START), (std::vector<uint8_t> { kRoom, kBoard }));

    startGame(kMe);
    EXPECT_TRUE(table->isWhite());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kFirstMover);
    EXPECT_TRUE(noticeShows("Minh" + text("VURO_firstFire")));
    EXPECT_FALSE(table->btnLotto()->isHidden());
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "10:00");
    EXPECT_EQ(table->lblQuotaTime(2)->text(), "05:00");
    EXPECT_EQ(pieceOn(7, 4), "qc_16.png");
    EXPECT_EQ(pieceOn(0, 3), "qc_25.png");
    EXPECT_TRUE(table->imgBorderPiece()->isHidden());

    // e2-e4: the pawn rises with a click, its two squares are marked, and it
    // moves only when the server reports the move.
    soundsPlayed();
    tapSquare(6, 4);
    EXPECT_TRUE(table->getPieceViewFromXY(6, 4)->isSelected());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "CLICK" }));
    EXPECT_EQ(marks(), (Squares { { 4, 4 }, { 5, 4 } }));
    tapSquare(4, 4);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 2), sq('e', 4) }));
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(pieceOn(6, 4), "qc_11.png");
    reportMove(kMe, sq('e', 2), sq('e', 4), kAnna, 595);
    EXPECT_EQ(pieceOn(4, 4), "qc_11.png");
    EXPECT_EQ(pieceOn(6, 4), "");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "MOVE" }));
    EXPECT_FALSE(table->imgBorderPiece()->isHidden());
    EXPECT_EQ(table->imgBorderPiece()->center(), table->geometry().pieceCentre(4, 4));
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "09:55");
    EXPECT_FALSE(table->imgTimer(2)->isHidden());

    // The opponent's moves come in white's square codes as well.
    reportMove(kAnna, sq('e', 7), sq('e', 5), kMe, 290);
    EXPECT_EQ(pieceOn(3, 4), "qc_21.png");
    EXPECT_EQ(table->lblQuotaTime(2)->text(), "04:50");
    EXPECT_FALSE(table->imgTimer(0)->isHidden());

    EXPECT_EQ(playByTaps(7, 6, 5, 5), (std::vector<uint8_t> { kRoom, kBoard, sq('g', 1), sq('f', 3) }));
    reportMove(kMe, sq('g', 1), sq('f', 3), kAnna);
    reportMove(kAnna, sq('b', 8), sq('c', 6), kMe);
    EXPECT_EQ(pieceOn(2, 2), "qc_22.png");
    EXPECT_EQ(playByTaps(7, 5, 4, 2), (std::vector<uint8_t> { kRoom, kBoard, sq('f', 1), sq('c', 4) }));
    reportMove(kMe, sq('f', 1), sq('c', 4), kAnna);
    reportMove(kAnna, sq('g', 8), sq('f', 6), kMe);

    // Castling: the king is offered g1 beside its own steps; the request is the
    // king's two-square move, and the server's type 8 brings the rook to f1.
    tapSquare(7, 4);
    EXPECT_EQ(marks(), (Squares { { 6, 4 }, { 7, 5 }, { 7, 6 } }));
    tapSquare(7, 6);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 1), sq('g', 1) }));
    soundsPlayed();
    reportMove(kMe, sq('e', 1), sq('g', 1), kAnna, 480, C::kCastleKingSide);
    EXPECT_EQ(pieceOn(7, 6), "qc_16.png");
    EXPECT_EQ(pieceOn(7, 5), "qc_14.png");
    EXPECT_EQ(pieceOn(7, 4), "");
    EXPECT_EQ(pieceOn(7, 7), "");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "MOVE", "MOVE" }));
    EXPECT_TRUE(table->board().bKingMoved());

    // Bc4xf7: the capture, then the server's check notice on the black king.
    reportMove(kAnna, sq('d', 7), sq('d', 6), kMe);
    EXPECT_EQ(playByTaps(4, 2, 1, 5), (std::vector<uint8_t> { kRoom, kBoard, sq('c', 4), sq('f', 7) }));
    soundsPlayed();
    reportMove(kMe, sq('c', 4), sq('f', 7), kAnna);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "EAT", "MOVE" }));
    EXPECT_EQ(pieceOn(1, 5), "qc_13.png");
    deliverThenProbe(ReplyBytes(C::SC_PLAYING).byte(1));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "CHIEU" }));
    EXPECT_TRUE(table->board().bKingBlack());
    reportMove(kAnna, sq('e', 8), sq('f', 7), kMe);
    EXPECT_EQ(pieceOn(1, 5), "qc_26.png");
    EXPECT_FALSE(table->board().bKingBlack());

    // The user resigns; the server ends the game.
    driver.tap(*table->btnLose());
    EXPECT_EQ(alertMessage(), text("VURO_confirm_lose"));
    dismissAlert("VURO_OK");
    EXPECT_EQ(request(C::CS_WANT_LOSE), (std::vector<uint8_t> { kRoom, kBoard }));
    deliverUntil(tableEvent(SC_WANT_LOSE).int32(kMe), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_youLose")));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
    EXPECT_TRUE(table->btnLotto()->isHidden());
    EXPECT_TRUE(table->imgBorderPiece()->isHidden());
    EXPECT_EQ(table->turn(), -1);

    ReplyBytes result(SC_GAME_RESULT);
    result.byte(0).int32(kMe).int32(-200).int32(-100).byte(1).int32(kAnna).int32(25).int32(100);
    deliverUntil(result, [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(UIController::myInfo()->money(), kMoney - 100);
    // More experience lost than the user had leaves none.
    EXPECT_EQ(UIController::myInfo()->exp(), 0);
    EXPECT_EQ(table->getPlayerWithID(kAnna)->money(), 9100);
    dismissAlert();

    // The board stays until continue, which clears it for the next game.
    EXPECT_EQ(pieceOn(7, 6), "qc_16.png");
    driver.tap(*table->btnStart());
    EXPECT_EQ(pieceOn(7, 6), "");
    EXPECT_EQ(startTitle(), upper("VURO_start"));
}

// The user is Anna's guest and plays black from the bottom of the screen: the
// turned square codes, the opponent's castling, the user's pawn promoted through
// the picker in black, a check notice, and a win on time.
// On the phone the lottery button (shown while a game runs) and the start
// button, which shows the clock, stand clear of the seats' widgets, of the
// stake at both its places, (10, 122, 80, 45) in a game and (195, 128, 130,
// 52) between games, of the board and of the right-hand column: 4 points at
// the least.
TEST_F(CoVuaGameFlowTest, PhoneLotteryAndStartButtonsStandClearDuringAGame)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    ASSERT_FALSE(table->btnLotto()->isHidden());
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 10, 122, 80, 45 }));
    std::vector<Part> parts { { "stake", table->btnCuoc()->frame() }, { "idle stake", { 195, 128, 130, 52 } },
        { "column", table->viewRight()->frame() } };
    for (const auto& view : table->view().subviews()) {
        const auto* image = dynamic_cast<const platform::ImageView*>(view.get());
        if (image && image->image() && image->image()->name() == "covua-board.png")
            parts.push_back({ "board", image->frame() });
    }
    for (const int32_t seat : { 0, 2 }) {
        const std::string s = std::to_string(seat);
        parts.push_back({ "seat " + s, table->btnSeat(seat)->frame() });
        parts.push_back({ "name " + s, table->lblName(seat)->frame() });
        parts.push_back({ "money " + s, table->lblMoney(seat)->frame() });
        parts.push_back({ "quota " + s, table->lblQuotaTime(seat)->frame() });
    }
    ASSERT_EQ(parts.size(), 12u);
    for (const Part& button : { Part { "lottery", table->btnLotto()->frame() }, Part { "start", table->btnStart()->frame() } }) {
        EXPECT_EQ(crowding(button, parts, 4), std::vector<std::string> {}) << button.name;
        EXPECT_EQ(table->view().bounds().unionWith(button.frame), table->view().bounds()) << button.name;
    }
}

TEST_F(CoVuaGameFlowTest, BlackGuestPromotesThroughThePickerAndWinsOnTime)
{
    joinTable(/*annaOwns=*/true);
    EXPECT_EQ(startTitle(), upper("VURO_ready"));
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_READY), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
    deliverUntil(ReplyBytes(SC_SOMEONE_READY).int32(kMe).boolean(true),
        [&] { return startTitle() == upper("VURO_cancel"); });

    startGame(kAnna);
    EXPECT_FALSE(table->isWhite());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kSecondMover);
    // The owner's quota is Anna's.
    EXPECT_EQ(table->lblQuotaTime(2)->text(), "10:00");
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "05:00");
    // Black at the bottom: the king on the fourth column, the queen on the fifth.
    EXPECT_EQ(pieceOn(7, 3), "qc_26.png");
    EXPECT_EQ(pieceOn(7, 4), "qc_25.png");
    EXPECT_EQ(pieceOn(0, 3), "qc_16.png");

    reportMove(kAnna, sq('e', 2), sq('e', 4), kMe);
    EXPECT_EQ(pieceOn(3, 3), "qc_11.png");
    EXPECT_EQ(pieceOn(1, 3), "");

    // The a-pawn stands on the right; its two squares are above it.
    tapSquare(6, 7);
    EXPECT_EQ(marks(), (Squares { { 4, 7 }, { 5, 7 } }));
    tapSquare(4, 7);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, sq('a', 7), sq('a', 5) }));
    reportMove(kMe, sq('a', 7), sq('a', 5), kAnna);
    reportMove(kAnna, sq('g', 1), sq('f', 3), kMe);
    // The pawn just moved is still the selected piece: the first tap raises nothing.
    tapSquare(4, 7);
    EXPECT_FALSE(table->getPieceViewFromXY(4, 7)->isSelected());
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(playByTaps(4, 7, 3, 7), (std::vector<uint8_t> { kRoom, kBoard, sq('a', 5), sq('a', 4) }));
    reportMove(kMe, sq('a', 5), sq('a', 4), kAnna);
    reportMove(kAnna, sq('f', 1), sq('c', 4), kMe);
    EXPECT_EQ(playByTaps(3, 7, 2, 7, 2), (std::vector<uint8_t> { kRoom, kBoard, sq('a', 4), sq('a', 3) }));
    reportMove(kMe, sq('a', 4), sq('a', 3), kAnna);

    // Anna castles on the king's side: on the black user's screen her rook goes
    // from the top-left corner to the third column.
    soundsPlayed();
    reportMove(kAnna, sq('e', 1), sq('g', 1), kMe, 500, C::kCastleKingSide);
    EXPECT_EQ(pieceOn(0, 1), "qc_16.png");
    EXPECT_EQ(pieceOn(0, 2), "qc_14.png");
    EXPECT_EQ(pieceOn(0, 0), "");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "MOVE", "MOVE" }));

    EXPECT_EQ(playByTaps(2, 7, 1, 6, 2), (std::vector<uint8_t> { kRoom, kBoard, sq('a', 3), sq('b', 2) }));
    reportMove(kMe, sq('a', 3), sq('b', 2), kAnna);
    EXPECT_EQ(pieceOn(1, 6), "qc_21.png");

    // Bc4xf7 and the check notice on the black king.
    reportMove(kAnna, sq('c', 4), sq('f', 7), kMe);
    soundsPlayed();
    deliverThenProbe(ReplyBytes(C::SC_PLAYING).byte(1));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "CHIEU" }));

    // b2xa1: the server names the user as promoting; the picker shows black
    // pieces; the knight is chosen, sent, and put on a1 by the server's move.
    EXPECT_EQ(playByTaps(1, 6, 0, 7, 2), (std::vector<uint8_t> { kRoom, kBoard, sq('b', 2), sq('a', 1) }));
    deliverUntil(ReplyBytes(C::SC_CHESS_COMMAND).byte(8).int32(kMe), [&] { return pickerShown(); });
    settle(0.5);
    const auto& picker = *table->pcView();
    EXPECT_EQ(picker.btnXe()->currentImage()->name(), "qc_24.png");
    EXPECT_EQ(picker.btnNgua()->currentImage()->name(), "qc_22.png");
    EXPECT_EQ(picker.btnTuong()->currentImage()->name(), "qc_23.png");
    EXPECT_EQ(picker.btnHau()->currentImage()->name(), "qc_25.png");
    // Its plate lies over the board, clear of the seats' column and the buttons beside it.
    const auto& geometry = table->geometry();
    const platform::Rect plate = picker.imgPanel()->convertRectTo(picker.imgPanel()->bounds(), &table->view());
    EXPECT_GE(plate.origin.x, geometry.boardX()) << "plate from x " << plate.origin.x;
    EXPECT_LE(plate.maxX(), geometry.boardX() + 8 * geometry.PIECESIZE()) << "plate to x " << plate.maxX();
    // The four pieces are all it offers: no caption over them.
    std::vector<const platform::View*> parts {table->pcView()->rootView().get()};
    while (!parts.empty()) {
        const platform::View* part = parts.back();
        parts.pop_back();
        if (const auto* label = dynamic_cast<const platform::Label*>(part); label && !label->isHidden()
            && label->superview() && !dynamic_cast<const platform::Button*>(label->superview()))
            ADD_FAILURE() << "a caption \"" << label->text() << "\"";
        for (const auto& child : part->subviews())
            parts.push_back(child.get());
    }
    driver.tap(*picker.btnNgua());
    EXPECT_EQ(request(C::CS_CHESS_COMMAND), (std::vector<uint8_t> { kRoom, kBoard, 8, 2 }));
    settle(1.0);
    EXPECT_FALSE(pickerShown());
    soundsPlayed();
    reportMove(kMe, sq('b', 2), sq('a', 1), kAnna, 400, 2);
    EXPECT_EQ(pieceOn(0, 7), "qc_22.png");
    EXPECT_EQ(pieceOn(1, 6), "");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "EAT", "MOVE" }));
    EXPECT_FALSE(table->board().bElevated());

    // Anna runs out of time: the user wins, with the win sound.
    deliverUntil(tableEvent(SC_FORCE_LOSE).int32(kAnna), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_youWinTimeOut")));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> { "WIN" }));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
}

// Leaving at once, the grid beneath gets the room of its own room record again,
// neither the room it showed nor the table's.
TEST_F(CoVuaGameFlowTest, LeavingAtOnceGivesTheBoardGridTheRoomOfItsRoomRecord)
{
    joinTable(/*annaOwns=*/true);
    EXPECT_EQ(leaveAtOnceOverGrid(/*recordRoom=*/5, /*shownRoom=*/1), 5);
}

} // namespace
