#include "CoVuaTableTest.h"

namespace {

class CoVuaTableFaultsTest : public CoVuaTableTest {
protected:
    static constexpr int16_t SC_DRAW = 25;
    static constexpr int16_t SC_SOMEONE_JOINBOARD = 12;
    static constexpr int16_t SC_SOMEONE_LEAVEBOARD = 14;
    static constexpr int16_t SC_KICK = 11;

    // A tap on a square that must change nothing: no piece raised, no mark, no
    // click, and (after a tap on a target) no move sent.
    void expectTapIgnored(int row, int column)
    {
        soundsPlayed();
        tapSquare(row, column);
        auto piece = table->getPieceViewFromXY(row, column);
        EXPECT_FALSE(piece && piece->isSelected()) << row << "," << column;
        EXPECT_TRUE(marks().empty()) << row << "," << column;
        EXPECT_TRUE(soundsPlayed().empty()) << row << "," << column;
    }
    void expectNoMoveSent() { EXPECT_FALSE(server.sentBeforeBarrier(C::CS_MOVE)); }
};

// A tap picks up a piece of the side whose turn it is, whoever owns it (the
// server refuses a move that is not the mover's); while the user's move waits
// for the server, taps do nothing.
TEST_F(CoVuaTableFaultsTest, TapsPickThePiecesOfTheSideToMove)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna);

    // Anna's turn, white to move: not the user's own black pieces, but hers.
    expectTapIgnored(6, 4);
    expectTapIgnored(7, 1);
    tapSquare(0, 1);
    EXPECT_TRUE(table->getPieceViewFromXY(0, 1)->isSelected());
    EXPECT_TRUE(table->isSelected());
    // An empty square that is no target closes the selection and sends nothing.
    tapSquare(4, 4);
    EXPECT_FALSE(table->isSelected());
    expectNoMoveSent();

    // The user's turn, black to move: the user's own pieces.
    reportMove(kAnna, sq('e', 2), sq('e', 4), kMe);
    expectTapIgnored(0, 1);
    tapSquare(6, 3);
    EXPECT_TRUE(table->getPieceViewFromXY(6, 3)->isSelected());
    tapSquare(4, 3);
    EXPECT_EQ(request(C::CS_MOVE), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 7), sq('e', 5) }));

    // While the move waits for the server, nothing more.
    expectTapIgnored(6, 4);
    expectTapIgnored(4, 4);
    expectNoMoveSent();
}

// A move that comes once the game is over (here after "continue" emptied the
// board) has no game to go into: no piece appears, the turn stays with nobody.
TEST_F(CoVuaTableFaultsTest, AMoveAfterTheGameIsIgnored)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna);
    reportMove(kAnna, sq('e', 2), sq('e', 4), kMe);
    deliverUntil(tableEvent(SC_DRAW), [&] { return !table->isInBoard(); });
    driver.tap(*table->btnStart());
    ASSERT_EQ(pieceOn(6, 4), "");

    deliverThenProbe(move(kMe, sq('e', 7), sq('e', 5), kAnna));
    driver.advance(0.6);
    EXPECT_TRUE(log.contains("while no game runs; ignored"));
    EXPECT_EQ(pieceOn(4, 4), "");
    EXPECT_EQ(table->turn(), -1);
}

// Each start forgets the castling memory of the last game, also when the user
// played black then and white now (whose attack test would otherwise count the
// user's own pieces as attackers and never offer castling).
TEST_F(CoVuaTableFaultsTest, CastlingIsOfferedAgainInTheNextGame)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna);
    reportMove(kAnna, sq('e', 2), sq('e', 4), kMe);
    EXPECT_EQ(playByTaps(6, 3, 4, 3), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 7), sq('e', 5) }));
    reportMove(kMe, sq('e', 7), sq('e', 5), kAnna);
    reportMove(kAnna, sq('d', 2), sq('d', 4), kMe);
    EXPECT_EQ(playByTaps(7, 3, 6, 3), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 8), sq('e', 7) }));
    reportMove(kMe, sq('e', 8), sq('e', 7), kAnna);
    EXPECT_TRUE(table->board().bKingMoved());
    deliverUntil(tableEvent(SC_DRAW), [&] { return !table->isInBoard(); });
    driver.tap(*table->btnStart());

    // The next game the user plays white.
    startGame(kMe);
    EXPECT_TRUE(table->isWhite());
    EXPECT_FALSE(table->board().bKingMoved());
    EXPECT_EQ(playByTaps(7, 6, 5, 5), (std::vector<uint8_t> { kRoom, kBoard, sq('g', 1), sq('f', 3) }));
    reportMove(kMe, sq('g', 1), sq('f', 3), kAnna);
    reportMove(kAnna, sq('a', 7), sq('a', 6), kMe);
    EXPECT_EQ(playByTaps(6, 4, 5, 4), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 2), sq('e', 3) }));
    reportMove(kMe, sq('e', 2), sq('e', 3), kAnna);
    reportMove(kAnna, sq('a', 6), sq('a', 5), kMe);
    EXPECT_EQ(playByTaps(7, 5, 6, 4), (std::vector<uint8_t> { kRoom, kBoard, sq('f', 1), sq('e', 2) }));
    reportMove(kMe, sq('f', 1), sq('e', 2), kAnna);
    reportMove(kAnna, sq('a', 5), sq('a', 4), kMe);
    tapSquare(7, 4);
    EXPECT_EQ(marks(), (std::vector<std::pair<int, int>> { { 7, 5 }, { 7, 6 } }));
}

// The seat byte of a player joining indexes the table's seats: one outside
// them, or the user's own, is dropped with a log line and the table stays as it
// was; a good one seats the player.
TEST_F(CoVuaTableFaultsTest, JoinsAtSeatsOutsideTheTableAreDropped)
{
    joinTable(/*annaOwns=*/false);
    auto joinAt = [](int8_t seat, int32_t id, const char* name) {
        ReplyBytes join(SC_SOMEONE_JOINBOARD);
        join.byte(seat).int32(id).utf(name).int64(7000).int16(2).int32(10);
        return join;
    };
    // Anna sits at seat 0 and the user at seat 1.
    for (const int8_t seat : { int8_t { 2 }, int8_t { 5 }, int8_t { -1 }, int8_t { 127 }, int8_t { 1 } }) {
        deliverThenProbe(joinAt(seat, 99, "bao"));
        EXPECT_EQ(table->getPlayerWithID(99), nullptr) << int { seat };
        EXPECT_EQ(table->lblName(2)->text(), "Anna") << int { seat };
        EXPECT_EQ(table->lblName(0)->text(), "Minh") << int { seat };
        EXPECT_EQ(table->players().size(), 2u);
    }
    EXPECT_TRUE(log.contains("join at seat 5 of a table of 2 seats ignored"));
    EXPECT_TRUE(log.contains("join at the user's own seat 1 ignored"));

    deliverUntil(ReplyBytes(SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe), [&] { return table->lblName(2)->isHidden(); });
    deliverUntil(joinAt(0, 99, "bao"), [&] { return table->getPlayerWithID(99) != nullptr; });
    EXPECT_EQ(table->lblName(2)->text(), "bao");
}

// The quota labels show the minutes and the seconds of the quota, which the
// chess events carry in seconds; the seconds used to read "00" whatever they were.
TEST_F(CoVuaTableFaultsTest, QuotaLabelsShowMinutesAndSeconds)
{
    joinTable(/*annaOwns=*/false);
    const struct {
        int32_t quota;
        const char* shown;
    } cases[] = {
        { 600, "10:00" },
        { 95, "01:35" },
        { 59, "00:59" },
        { 0, "00:00" },
        { -5, "00:00" },
        // More seconds than milliseconds fit in 32 bits: the largest that do.
        { 3000000, "35791:23" },
    };
    for (const auto& c : cases) {
        deliverThenProbe(start(kMe, 60, c.quota, 300));
        EXPECT_EQ(table->lblQuotaTime(0)->text(), c.shown) << c.quota;
    }
    startGame(kMe);
    EXPECT_EQ(playByTaps(6, 4, 4, 4), (std::vector<uint8_t> { kRoom, kBoard, sq('e', 2), sq('e', 4) }));
    reportMove(kMe, sq('e', 2), sq('e', 4), kAnna, 577);
    EXPECT_EQ(table->lblQuotaTime(0)->text(), "09:37");
    reportMove(kAnna, sq('e', 7), sq('e', 5), kMe, 181);
    EXPECT_EQ(table->lblQuotaTime(2)->text(), "03:01");
}

// Once no game runs (the user resigned and went on, the opponent left or was
// kicked, a second join reply came), a late promotion notice naming the user
// raises no picker and sends nothing; the kick and the join leave no game
// counted as running on the cleared board.
TEST_F(CoVuaTableFaultsTest, ALatePromotionNoticeOutsideAGameIsIgnored)
{
    enum class End { ResignAndContinue, OpponentLeaves, OpponentKicked, SecondJoin };
    const std::pair<End, const char*> ends[] = { { End::ResignAndContinue, "resigned, then continue" },
        { End::OpponentLeaves, "the opponent left" }, { End::OpponentKicked, "the opponent was kicked" },
        { End::SecondJoin, "a second join reply" } };
    joinTable(/*annaOwns=*/false);
    for (const auto& [end, name] : ends) {
        SCOPED_TRACE(name);
        if (!table->getPlayerWithID(kAnna)) {
            ReplyBytes comes(SC_SOMEONE_JOINBOARD);
            comes.byte(0).int32(kAnna).utf("Anna").int64(9000).int16(3).int32(250);
            deliverUntil(comes, [&] { return table->getPlayerWithID(kAnna) != nullptr; });
        }
        startGame(kMe);
        reportMove(kMe, sq('e', 2), sq('e', 4), kAnna);
        switch (end) {
        case End::ResignAndContinue:
            deliverUntil(tableEvent(SC_WANT_LOSE).int32(kMe), [&] { return !table->isInBoard(); });
            driver.tap(*table->btnStart());
            break;
        case End::OpponentLeaves:
            deliverThenProbe(ReplyBytes(SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe));
            break;
        case End::OpponentKicked:
            deliverThenProbe(tableEvent(SC_KICK).int32(kAnna));
            break;
        case End::SecondJoin:
            deliverThenProbe(joinReply(/*annaOwns=*/false, /*annaReady=*/true));
            break;
        }
        EXPECT_FALSE(table->isInBoard());
        EXPECT_EQ(table->turn(), -1);
        EXPECT_EQ(pieceOn(4, 4), "");

        deliverThenProbe(ReplyBytes(C::SC_CHESS_COMMAND).byte(8).int32(kMe));
        settle(0.5);
        EXPECT_FALSE(pickerShown());
        EXPECT_TRUE(log.contains("promotion of user 7 while no game runs; ignored"));
        EXPECT_FALSE(server.sentBeforeBarrier(C::CS_CHESS_COMMAND));
    }
}

} // namespace
