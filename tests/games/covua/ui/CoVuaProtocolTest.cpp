#include "CoVuaTableTest.h"

#include "platform/ui/NavigationController.h"

namespace {

class CoVuaProtocolTest : public CoVuaTableTest {
protected:
    static constexpr int16_t SC_CHAT_FROM_BOARD = 9;
    static constexpr int16_t SC_KICK = 11;
};

// Events that name a table are dropped unless it is the open one; a move names
// none and always applies.
TEST_F(CoVuaProtocolTest, EventsOfAnotherTableAreDroppedButMovesAlwaysApply)
{
    joinTable(/*annaOwns=*/false);
    const struct {
        int8_t room, board;
    } others[] = { { kRoom, kBoard + 1 }, { kRoom + 1, kBoard } };
    for (const auto& other : others) {
        ReplyBytes otherStart(C::SC_START);
        otherStart.byte(other.room).byte(other.board).int32(60).int32(kMe).int32(600).int32(600);
        deliverThenProbe(otherStart);
        EXPECT_FALSE(table->isInBoard());
        ReplyBytes chat(SC_CHAT_FROM_BOARD);
        chat.byte(other.room).byte(other.board).int32(kAnna).utf("not here");
        deliverThenProbe(chat);
        EXPECT_EQ(bubbleText(1), "");
    }

    startGame(kMe);
    reportMove(kMe, sq('d', 2), sq('d', 4), kAnna);
    EXPECT_EQ(pieceOn(4, 3), "qc_11.png");

    // The opponent's chat shows in her bubble and stays out of the table chat.
    deliverUntil(tableEvent(SC_CHAT_FROM_BOARD).int32(kAnna).utf("xin chào"), [&] { return bubbleText(1) == "xin chào"; });
    EXPECT_TRUE(table->historyChat().empty());
}

// The move's last byte: castling rooks on either side for either player, the
// promotion piece, and a move cut short before it, which is a plain move.
TEST_F(CoVuaProtocolTest, MoveTypesMoveRooksAndPromotePawns)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);

    // Anna's promotion opens no picker; her pawn becomes the queen her move names.
    reportMove(kMe, sq('a', 2), sq('a', 3), kAnna);
    deliverThenProbe(ReplyBytes(C::SC_CHESS_COMMAND).byte(8).int32(kAnna));
    EXPECT_FALSE(pickerShown());
    EXPECT_TRUE(table->board().bElevated());
    reportMove(kAnna, sq('h', 7), sq('h', 1), kMe, 500, 5);
    EXPECT_EQ(pieceOn(7, 7), "qc_25.png");
    EXPECT_FALSE(table->board().bElevated());

    // A type byte of 3 records a bishop as the promotion piece.
    deliverThenProbe(move(kMe, sq('b', 2), sq('b', 3), kMe, 500, 3));
    EXPECT_EQ(table->board().indexElevate(), 3);

    // A move that ends before its type byte plays as a plain move.
    ReplyBytes cut(C::SC_MOVE);
    cut.int32(kMe).byte(int8_t(sq('c', 2))).byte(int8_t(sq('c', 3))).int32(kAnna).int32(500);
    deliverUntil(cut, [&] { return table->turn() == kAnna; });
    driver.advance(0.6);
    EXPECT_EQ(pieceOn(6, 2), "");
    EXPECT_EQ(pieceOn(5, 2), "qc_11.png");
    EXPECT_FALSE(log.contains("Exception OutOfRangeException"));

    // The mover moving again changes neither the board nor the turn.
    deliverThenProbe(move(kMe, sq('g', 2), sq('g', 3), kMe));
    EXPECT_EQ(pieceOn(6, 6), "qc_11.png");
    EXPECT_EQ(table->turn(), kAnna);
    reportMove(kAnna, sq('g', 7), sq('g', 6), kMe);

    // Queen's-side castlings, once the server has cleared the way: the user's
    // rook from a1 to d1, Anna's from a8 to d8.
    for (const char file : { 'b', 'c', 'd' }) {
        reportMove(kMe, sq(file, 1), sq(file, 4), kAnna);
        reportMove(kAnna, sq(file, 8), sq(file, 5), kMe);
    }
    reportMove(kMe, sq('e', 1), sq('c', 1), kAnna, 500, C::kCastleQueenSide);
    EXPECT_EQ(pieceOn(7, 3), "qc_14.png");
    EXPECT_EQ(pieceOn(7, 0), "");
    reportMove(kAnna, sq('e', 8), sq('c', 8), kMe, 500, C::kCastleQueenSide);
    EXPECT_EQ(pieceOn(0, 3), "qc_24.png");
    EXPECT_EQ(pieceOn(0, 2), "qc_26.png");
}

// The check notice plays the check sound for a king on the board; other
// values play nothing.
TEST_F(CoVuaProtocolTest, CheckNoticePlaysTheCheckSoundForAKing)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    const struct {
        int8_t king;
        std::vector<std::string> sounds;
    } cases[] = { { 2, {} }, { -1, {} }, { 0, { "CHIEU" } }, { 1, { "CHIEU" } } };
    for (const auto& c : cases) {
        soundsPlayed();
        deliverThenProbe(ReplyBytes(C::SC_PLAYING).byte(c.king));
        EXPECT_EQ(soundsPlayed(), c.sounds) << int { c.king };
    }
    // A notice without its byte reads 0, the white king.
    soundsPlayed();
    deliverThenProbe(ReplyBytes(C::SC_PLAYING));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> { "CHIEU" });
}

// A join shows the table and then seats the same players once more: the join
// and stake sounds and the vibration come twice, and the stake leaves every
// seat, the owner's too, not ready.
TEST_F(CoVuaProtocolTest, AJoinSeatsThePlayersASecondTime)
{
    askToJoin();
    sound->clear();
    send(joinReply(/*annaOwns=*/true, /*annaReady=*/true));
    waitForTable();
    const auto events = sound->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "vibrate"), 2);
    const auto& r = Resources::getInstance();
    EXPECT_EQ(Flow::soundsPlayed({ { r.com_player_join_board, "join" }, { r.com_dat_tien, "stake" } }),
        (std::vector<std::string> { "join", "stake", "join", "stake" }));
    for (const auto& player : table->players())
        EXPECT_FALSE(player->isReady()) << player->IDDB();
    EXPECT_EQ(table->lblName(2)->text(), "Anna");
}

// A start leaves the texts that wait for the opponent's bubble: they show
// when the bubble's current text has had its time.
TEST_F(CoVuaProtocolTest, AStartKeepsTheTextsWaitingInTheBubbles)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(tableEvent(SC_CHAT_FROM_BOARD).int32(kAnna).utf("một"), [&] { return bubbleText(1) == "một"; });
    deliverUntil(tableEvent(SC_CHAT_FROM_BOARD).int32(kAnna).utf("hai"), [&] { return table->chatPlayers()[1] == "hai"; });
    startGame(kAnna);
    EXPECT_EQ(table->chatPlayers()[1], "hai");
    driver.advance(3.0);
    EXPECT_EQ(bubbleText(1), "hai");
}

// Kicked while another screen covers the table: the navigation goes back to
// the screen below the table, and the user is told.
TEST_F(CoVuaProtocolTest, KickedBelowAnotherScreenGoesBackBelowTheTable)
{
    joinTable(/*annaOwns=*/true);
    auto cover = std::make_shared<platform::ViewController>();
    push(cover);
    ASSERT_EQ(driver.topScreen(), cover.get());
    deliverUntil(tableEvent(SC_KICK).int32(kMe), [&] { return driver.visibleAlert() != nullptr; });
    settle();
    EXPECT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(alertMessage(), text("VURO_youAreKicked"));
}

} // namespace
