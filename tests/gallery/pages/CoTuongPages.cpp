#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/TwoPlayerWinReport.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableEvents.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"
#include "games/cotuong/network/CoTuongLogicHandler.h"
#include "games/cotuong/rules/CoTuongBoard.h"
#include "games/cotuong/rules/Piece.h"
#include "games/cotuong/ui/CCBoard.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "platform/ui/Button.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

// Its own namespace: the gallery's pages may be compiled as one unit.
namespace coTuongPages {
namespace {

using testing_support::UiDriver;

constexpr int8_t kRoom = 3;
constexpr int8_t kBoard = 8;
constexpr int32_t kMe = 7;
constexpr int32_t kAnna = 12;

constexpr int8_t square(int column, int rowFromTop) { return int8_t((column + 3) + 16 * (rowFromTop + 3)); }

std::shared_ptr<ChessPlayer> seat(int32_t id, const char* name, int64_t money, int16_t avatar, int32_t exp, bool ready)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(money);
    player->setAvatar(avatar);
    player->setExp(exp);
    player->setIsReady(ready);
    return player;
}

// Minh (the user) owns table 8 of room 3; Anna sits opposite and is ready. The
// events go through the game's logic handler as the reading thread hands them on.
void seatAtTable(UiDriver& driver)
{
    // The table screen is kept for the run; each page starts with a new one, made
    // with this page's resources.
    GameController::resetForTesting();
    CoTuongMessageHandler::registerWithGameController();
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("Minh");
    me->setMoney(125000);
    me->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(1)));
    UIController::setMyInfo(me);
    UIController::setGameType(5);
    // Both players have been seen before: their avatars are at hand.
    GalleryPictures::avatarsArrive();
    auto& events = CoTuongLogicHandler::getInstance();
    events.onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000,
        { seat(kAnna, "anna", 89000, static_cast<int16_t>(GalleryPictures::avatar(2)), 250, true),
            seat(kMe, "minh", 125000, static_cast<int16_t>(GalleryPictures::avatar(1)), 1200, false) });
    driver.advance(1.0);
}

void playSomeMoves(UiDriver& driver)
{
    auto& events = CoTuongLogicHandler::getInstance();
    events.onStartGameWithRoomId(kRoom, kBoard, kMe, 60000, 600000, 600000);
    const struct {
        int32_t who;
        int8_t from, to;
        int32_t next;
        int32_t remain;
    } moves[] = {
        { kMe, square(1, 7), square(4, 7), kAnna, 584000 },
        { kAnna, square(7, 0), square(6, 2), kMe, 591000 },
        { kMe, square(7, 9), square(6, 7), kAnna, 571000 },
        { kAnna, square(6, 3), square(6, 4), kMe, 580000 },
        { kMe, square(4, 7), square(4, 3), kAnna, 560000 },
    };
    for (const auto& m : moves) {
        events.onMoveCaroWithRoomId(kRoom, kBoard, m.who, m.from, m.to, m.next, m.remain);
        driver.advance(0.5);
    }
    events.onChatFromBoardWithRoomId(kRoom, kBoard, "Nước này hay quá!", kAnna);
    driver.advance(0.5);
}

// After the moves Anna moves again and the user offers a draw: the draw row
// waits for her answer.
std::shared_ptr<CoTuongView> offerDraw(UiDriver& driver)
{
    auto& events = CoTuongLogicHandler::getInstance();
    events.onMoveCaroWithRoomId(kRoom, kBoard, kAnna, square(1, 0), square(2, 2), kMe, 575000);
    driver.advance(0.5);
    auto table = std::dynamic_pointer_cast<CoTuongView>(GameController::screenOfGameId(CoTuongCommand::kGameId));
    if (table && table->btnDraw())
        driver.tap(*table->btnDraw());
    driver.advance(0.5);
    return table;
}

// A short game that the user, moving first with Red, wins by mate: the
// central cannon takes the middle soldier, the other cannon comes behind it
// on the file, and Black's general, hemmed in by his own advisors, can neither
// step off the file nor be screened (a piece put between becomes the front
// cannon's screen). Each move is one the board's rules allow the piece; the
// last comes as the winning move the server reports.
void playToMate(UiDriver& driver)
{
    auto& events = CoTuongLogicHandler::getInstance();
    events.onStartGameWithRoomId(kRoom, kBoard, kMe, 60000, 600000, 600000);
    driver.advance(0.5);
    struct Move {
        int32_t who;
        int column, row, toColumn, toRow; // rows from the top, as the user sees the board
        int32_t remain;
    };
    const Move moves[] = {
        { kMe, 7, 7, 4, 7, 593000 },
        { kAnna, 7, 2, 3, 2, 588000 },
        { kMe, 4, 7, 4, 3, 581000 },
        { kAnna, 8, 0, 8, 2, 574000 },
        { kMe, 1, 7, 1, 5, 570000 },
        { kAnna, 1, 2, 2, 2, 561000 },
        { kMe, 1, 5, 4, 5, 566000 },
    };
    for (const auto& m : moves) {
        auto table = std::dynamic_pointer_cast<CoTuongView>(GameController::screenOfGameId(CoTuongCommand::kGameId));
        ASSERT_TRUE(table && table->board());
        // The rules count rows from the bottom of the user's board.
        const auto* piece = table->board()->model().getUnitAtPoint(m.column, 9 - m.row);
        ASSERT_NE(piece, nullptr) << m.column << "," << m.row;
        EXPECT_TRUE(piece->isMoveAllowed(m.toColumn, 9 - m.toRow)) << m.column << "," << m.row;
        const int8_t from = square(m.column, m.row);
        const int8_t to = square(m.toColumn, m.toRow);
        if (&m == &moves[std::size(moves) - 1])
            events.onMoveAndWinWithRoomId(kRoom, kBoard, m.who, from, to);
        else
            events.onMoveCaroWithRoomId(kRoom, kBoard, m.who, from, to, m.who == kMe ? kAnna : kMe, m.remain);
        driver.advance(0.6);
    }
    auto table = std::dynamic_pointer_cast<CoTuongView>(GameController::screenOfGameId(CoTuongCommand::kGameId));
    ASSERT_TRUE(table && table->board());
    const auto* cannon = table->board()->model().getUnitAtPoint(4, 4);
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(cannon->detectEatJiang()) << "the last move gives no check";
}

const GallerySection coTuong(40, {
    { "CoTuongView", "", [](Application&, UiDriver& driver) { seatAtTable(driver); },
        {
            } },
    { "CoTuongView", "midgame",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
        },
        {
            { "overlay covers content", "ImageView at 65,20",
                "the opponent's bubble stands at (65, 20), where the table puts it, over the top row of pieces",
                kPhoneOnly },
            } },
    { "CoTuongView", "drawOffered",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
            offerDraw(driver);
        },
        {
            { "overlay covers content", "ImageView at 65,20",
                "the opponent's bubble stands at (65, 20), where the table puts it, over the top row of pieces",
                kPhoneOnly },
            } },
    { "CoTuongView", "drawRefused",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
            offerDraw(driver);
            // The refusal is told in an alert, which the user has yet to close.
            CoTuongLogicHandler::getInstance().onDenyDrawWithRoomId(kRoom, kBoard);
            driver.advance(0.5);
        },
        {
            } },
    { "CoTuongView", "gameEnd",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playToMate(driver);
            driver.advance(0.3);
            reportTwoPlayerWin(CoTuongLogicHandler::getInstance(), driver, kMe, kAnna);
            CoTuongLogicHandler::getInstance().onChatFromBoardWithRoomId(kRoom, kBoard, "Ván hay lắm!", kAnna);
            driver.advance(0.3);
        },
        {
            { "overlay covers content", "ImageView at 65,20",
                "the opponent's bubble stands at (65, 20), where the table puts it, over the top row of pieces",
                kPhoneOnly },
            { "overlay covers content", "ImageView at",
                "the notice stands just above the stake plank resting in the board's middle, over the pieces there" },
            } },
});

} // namespace
} // namespace coTuongPages
