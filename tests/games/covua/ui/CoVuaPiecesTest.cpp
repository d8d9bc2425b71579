#include "CoVuaTableTest.h"

#include "games/covua/ui/CoVuaGeometry.h"
#include "games/covua/ui/CellEffect.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <cstddef>
#include <memory>

namespace {

using games::covua::ChessSquare;

// Where the board lies, and which square a point falls on: the division
// truncates toward zero, so a point less than a square left of or above the
// board still counts as the first column or row.
TEST(CoVuaGeometryTest, PointsFallOnTheSquaresUnderThem)
{
    const CoVuaGeometry phone(false);
    const CoVuaGeometry tablet(true);
    EXPECT_EQ(phone.LEFT(), 108);
    EXPECT_EQ(tablet.LEFT(), 208);
    const struct {
        const CoVuaGeometry& geometry;
        platform::Point point;
        std::optional<ChessSquare> square;
    } cases[] = {
        { phone, phone.pieceCentre(0, 0), ChessSquare { 0, 0 } },
        { phone, phone.pieceCentre(7, 7), ChessSquare { 7, 7 } },
        { phone, phone.pieceCentre(6, 4), ChessSquare { 6, 4 } },
        { phone, { 108 - 30, 100 }, ChessSquare { 2, 0 } },
        { phone, { 108 - 40, 100 }, std::nullopt },
        { phone, { 200, 12 + 8 * 38 + 1 }, std::nullopt },
        { phone, { 412, 100 }, std::nullopt },
        { tablet, tablet.pieceCentre(0, 0), ChessSquare { 0, 0 } },
        { tablet, tablet.pieceCentre(7, 7), ChessSquare { 7, 7 } },
        { tablet, { 300, 64 + 20 - 70 }, ChessSquare { 0, 1 } },
        { tablet, { 817, 300 }, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.geometry.squareAt(c.point), c.square) << c.point.x << "," << c.point.y;
    EXPECT_EQ(phone.pieceCentre(7, 4), (platform::Point { 108 + 4 * 38 + 19, 7 * 38 + 19 + 8 }));
    EXPECT_EQ(tablet.highlightCentre(0, 0), (platform::Point { 208 + 38, 64 + 38 + 12 }));
}

class CoVuaPiecesTest : public CoVuaTableTest { };

// A raised piece bobs: at rest at the click, 10 points up half a second later,
// and so on every half second, until another tap puts it down for good.
TEST_F(CoVuaPiecesTest, ASelectedPieceBobsUntilTheNextTap)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    auto knight = table->getPieceViewFromXY(7, 1);
    ASSERT_NE(knight, nullptr);
    const platform::Point rest = table->geometry().pieceCentre(7, 1);
    const platform::Point raised { rest.x, rest.y - 10 };
    tapSquare(7, 1);
    EXPECT_EQ(marks(), (std::vector<std::pair<int, int>> { { 5, 0 }, { 5, 2 } }));
    for (const platform::Point expected : { rest, raised, rest, raised }) {
        EXPECT_EQ(knight->center(), expected);
        driver.advance(0.5);
    }
    // Another of the user's pieces: the knight comes down and stays there.
    tapSquare(6, 0);
    EXPECT_TRUE(table->getPieceViewFromXY(6, 0)->isSelected());
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(knight->center(), rest);
        driver.advance(0.5);
    }
    // A tap on no target closes the selection and marks nothing.
    tapSquare(3, 3);
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(table->isSelected());
    EXPECT_FALSE(server.sentBeforeBarrier(C::CS_MOVE));
}

// The king is offered a square a knight attacks (its own steps are not tested),
// and that knight on the king's way withholds castling on the queen's side as
// well, though that side is safe.
TEST_F(CoVuaPiecesTest, AnAttackedKingsWayWithholdsBothCastlings)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    // The server moves what it likes: clear both sides of the user's back rank
    // and bring Anna's knight to h2, from where it attacks f1.
    const std::pair<uint8_t, uint8_t> mine[] = { { sq('b', 1), sq('b', 4) }, { sq('c', 1), sq('c', 4) },
        { sq('d', 1), sq('d', 4) }, { sq('f', 1), sq('f', 4) }, { sq('g', 1), sq('g', 4) } };
    const std::pair<uint8_t, uint8_t> hers[] = { { sq('a', 7), sq('a', 6) }, { sq('b', 7), sq('b', 6) },
        { sq('c', 7), sq('c', 6) }, { sq('g', 8), sq('g', 3) }, { sq('g', 3), sq('h', 2) } };
    for (size_t i = 0; i < std::size(mine); ++i) {
        reportMove(kMe, mine[i].first, mine[i].second, kAnna);
        reportMove(kAnna, hers[i].first, hers[i].second, kMe);
    }
    tapSquare(7, 4);
    EXPECT_EQ(marks(), (std::vector<std::pair<int, int>> { { 7, 3 }, { 7, 5 } }));
}

// The last-move marker is made over every view of the interface file; the
// pieces come over it, the highlights under them and over the board's
// picture; a picked-up piece has no square of its own under it.
TEST_F(CoVuaPiecesTest, TheMarkerLiesOverTheTableAndUnderThePieces)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    const auto& shown = table->view().subviews();
    const auto at = [&](const platform::View* view) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].get() == view)
                return static_cast<long>(i);
        }
        return -1L;
    };
    const long marker = at(table->imgBorderPiece().get());
    EXPECT_GT(marker, at(table->btnStart().get()));
    EXPECT_GT(marker, at(table->viewRight().get()));
    tapSquare(6, 4);
    ASSERT_FALSE(table->cellEffects().empty());
    EXPECT_EQ(at(table->cellEffects().front().get()), 2);
    EXPECT_LT(marker, at(table->getPieceViewFromXY(6, 4).get()));
    for (const auto& view : shown) {
        auto picture = std::dynamic_pointer_cast<platform::ImageView>(view);
        EXPECT_FALSE(picture && picture->image() && picture->image()->name() == "covua-selected.png");
    }
}

// The end of a game leaves the board as it stands: a raised piece stays
// raised with its marks, an open promotion picker stays open.
TEST_F(CoVuaPiecesTest, TheEndOfAGameLeavesTheRaisedPieceAndThePicker)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    deliverUntil(ReplyBytes(C::SC_CHESS_COMMAND).byte(8).int32(kMe), [&] { return pickerShown(); });
    tapSquare(6, 4);
    ASSERT_TRUE(table->getPieceViewFromXY(6, 4)->isSelected());
    deliverUntil(tableEvent(25), [&] { return !table->isInBoard(); });
    driver.advance(1.0);
    EXPECT_TRUE(table->getPieceViewFromXY(6, 4)->isSelected());
    EXPECT_FALSE(marks().empty());
    EXPECT_TRUE(pickerShown());
    EXPECT_EQ(table->turn(), -1);
}

// During a game Cờ vua's stake button stands at (10, 122, 80, 45) in system
// 10, and goes back to (195, 128, 130, 52) in bold 13 after it.
TEST_F(CoVuaPiecesTest, TheStakeButtonMovesAsideDuringAGame)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    driver.advance(0.7);
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 10, 122, 80, 45 }));
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::systemFont(10));
    deliverUntil(tableEvent(25), [&] { return !table->isInBoard(); });
    driver.advance(0.7);
    EXPECT_EQ(table->btnCuoc()->frame(), (platform::Rect { 195, 128, 130, 52 }));
    EXPECT_EQ(table->btnCuoc()->titleLabel().font(), platform::Font::boldSystemFont(13));
}

} // namespace
