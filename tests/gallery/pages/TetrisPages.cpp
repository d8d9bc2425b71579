#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/TwoPlayerWinReport.h"
#include "gallery/checks/PageException.h"
#include "gallery/checks/PageFailure.h"

#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisLogicHandler.h"
#include "games/tetris/network/TetrisMessageHandler.h"
#include "games/tetris/ui/TetrisView.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <memory>
#include <vector>

// Its own namespace: the gallery's pages may be compiled as one unit.
namespace tetrisPages {
namespace {

using testing_support::UiDriver;

constexpr int8_t kRoom = 3;
constexpr int8_t kBoard = 8;
constexpr int32_t kMe = 7;
constexpr int32_t kAnna = 12;

std::shared_ptr<ChessPlayer> seat(int32_t id, const char* name, int64_t money, int avatar, int32_t exp, bool ready)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setAvatar(GalleryPictures::avatar(avatar));
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(money);
    player->setExp(exp);
    player->setIsReady(ready);
    return player;
}

std::shared_ptr<TetrisView> table()
{
    return std::dynamic_pointer_cast<TetrisView>(GameController::screenOfGameId(TetrisCommand::kGameId));
}

// Minh (the user) owns table 8 of room 3; Anna sits opposite. The events go
// through the game's logic handler as the reading thread hands them on.
void seatAtTable(UiDriver& driver)
{
    GameController::resetForTesting();
    TetrisMessageHandler::registerWithGameController();
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("Minh");
    me->setMoney(125000);
    me->setAvatar(GalleryPictures::avatar(1));
    UIController::setMyInfo(me);
    UIController::setGameType(8);
    // Both players have been seen before: their avatars are at hand.
    GalleryPictures::avatarsArrive();
    TetrisLogicHandler::getInstance().onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000,
        { seat(kAnna, "anna", 89000, 2, 250, true), seat(kMe, "minh", 125000, 1, 1200, false) });
    driver.advance(1.0);
}

// Five squares side by side that clear two rows, a few pieces swiped into place
// and dropped, one turned by a tap, two rows of the opponent's garbage, the
// opponent's height and the next piece on its way down.
void playSomePieces(UiDriver& driver, bool annaChats = true)
{
    auto& events = TetrisLogicHandler::getInstance();
    events.onStartGameWithRoomId(kRoom, kBoard, { 0, 0, 0, 0, 0, 1, 0, 2, 3, 6, 4, 1, 5 });
    driver.advance(0.1);
    auto screen = table();
    const auto at = [&](platform::Point p) { return screen->stage()->convertPointTo(p, nullptr); };
    const platform::Point finger { 160, 220 };
    const struct {
        int columns;
        bool turn;
    } pieces[] = { { -4, false }, { -2, false }, { 0, false }, { 2, false }, { 4, false }, { -3, false }, { 0, false },
        { 2, true }, { -4, true }, { 3, false }, { -1, false } };
    for (const auto& piece : pieces) {
        if (piece.turn)
            driver.tapAt(at(finger));
        if (piece.columns != 0) {
            const double stride = piece.columns < 0 ? -20 : 20;
            const int steps = piece.columns < 0 ? -piece.columns : piece.columns;
            driver.drag(at(finger), at({ finger.x + stride * steps, finger.y }), steps);
        }
        driver.drag(at(finger), at({ finger.x, finger.y + 120 }), 3);
        driver.advance(1.0);
    }
    events.setRowsOfOpponentWithnDel(kMe, 2);
    events.readRowAddWithUserId(kMe, { 2, 6 });
    events.getHeightFromServerWithHeight(7);
    driver.advance(0.1);
    driver.drag(at(finger), at({ finger.x + 80, finger.y }), 4);
    driver.drag(at(finger), at({ finger.x, finger.y + 120 }), 3);
    driver.advance(1.0);
    driver.advance(2.5);
    if (!annaChats)
        return;
    events.onChatFromBoardWithRoomId(kRoom, kBoard, "Đỡ này!", kAnna);
    driver.advance(0.3);
}

// Anna's stack tops out: the server sends the result, which ends the game (the
// well empties, the stake goes to the user) and shows the user's report, the
// only place the table tells the result; the page is taken while it shows.
void annaTopsOut(UiDriver& driver)
{
    sendTwoPlayerWin(TetrisLogicHandler::getInstance(), kMe, kAnna);
    driver.advance(1.0);
}

const GallerySection tetris(44, {
    { "TetrisView", "", [](Application&, UiDriver& driver) { seatAtTable(driver); },
        {
            } },
    { "TetrisView", "midgame",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomePieces(driver);
        },
        {
            // The bar of the opponent's gauge stands on his stack's height and
            // runs on below the bottom of the screen, which shows only its top.
            {"leaves the window", "ImageView at 254,", "the opponent's gauge bar runs off the bottom of the screen",
                gallery::PageException::On::Phone},
            {"leaves the window", "ImageView at 585,", "the opponent's gauge bar runs off the bottom of the screen",
                gallery::PageException::On::Tablet},
        } },
    { "TetrisView", "gameEnd",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomePieces(driver, false);
            annaTopsOut(driver);
        },
        {
            {"money format", "Label \"minh: ",
                "the match report writes its money line as \"Tiền+4,750Zel.\": the level and money texts joined "
                "straight to the signed amount, and the currency to the amount, with a closing stop"},
        } },
});

} // namespace
} // namespace tetrisPages
