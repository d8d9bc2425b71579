#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/TwoPlayerWinReport.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroLogicHandler.h"
#include "games/caro/network/CaroMessageHandler.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroCell.h"
#include "games/caro/ui/CaroUtils.h"
#include "games/caro/ui/CaroView.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableEvents.h"
#include "app/ui/CustomUIScrollView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include <memory>
#include <vector>

// Its own namespace: the gallery's pages may be compiled as one unit.
namespace caroPages {
namespace {

using testing_support::UiDriver;

constexpr int8_t kRoom = 3;
constexpr int8_t kBoard = 8;
constexpr int32_t kMe = 7;
constexpr int32_t kAnna = 12;

// A player with the gallery's sample avatar `avatar`.
std::shared_ptr<ChessPlayer> seat(int32_t id, const char* name, int64_t money, int32_t exp, bool ready, int avatar)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(id);
    player->setAvatar(GalleryPictures::avatar(avatar));
    player->setName(name);
    player->setMoney(money);
    player->setExp(exp);
    player->setIsReady(ready);
    return player;
}

// Minh (the user) owns table 8 of room 3; Anna sits opposite and is ready. The
// events go through the game's logic handler as the reading thread hands them on.
void seatAtTable(UiDriver& driver)
{
    // The table screen is kept for the run; each page starts with a new one, made
    // with this page's resources, at the first zoom scale.
    GameController::resetForTesting();
    CaroMessageHandler::registerWithGameController();
    CaroBoard::setSavedZoomScale(1.0);
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("Minh");
    me->setMoney(125000);
    me->setAvatar(GalleryPictures::avatar(1));
    UIController::setMyInfo(me);
    GalleryPictures::avatarsArrive();
    UIController::setGameType(1);
    CaroLogicHandler::getInstance().onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000,
        { seat(kAnna, "anna", 89000, 250, true, 2), seat(kMe, "minh", 125000, 1200, false, 1) });
    driver.advance(1.0);
}

// The user drags the board until cell (x, y) is in the middle of the view.
void lookAt(int32_t x, int32_t y, UiDriver& driver)
{
    auto caro = std::dynamic_pointer_cast<CaroView>(GameController::screenOfGameId(CaroCommand::kGameId));
    if (!caro || !caro->board())
        return;
    auto& scroll = *caro->board()->scrollCaroBoard();
    const platform::Point middle = CaroUtils::convertBoardPointToScreenPointWithX(x, y);
    const platform::Size seen = scroll.bounds().size;
    scroll.setContentOffset({ middle.x * scroll.zoomScale() - seen.width / 2, middle.y * scroll.zoomScale() - seen.height / 2 });
    driver.advance(0.1);
}

// A game in its middle: eleven stones, and Anna's chat.
void playSomeMoves(UiDriver& driver)
{
    auto& events = CaroLogicHandler::getInstance();
    // The stake set on joining made Anna not ready; the start waits for her.
    events.onSomeOneReadyWithWhoId(kAnna, true);
    driver.advance(0.2);
    events.onStartGameWithRoomId(kRoom, kBoard, kMe, 20000, true);
    driver.advance(0.5);
    const int8_t cells[][2] = { { 9, 9 }, { 10, 10 }, { 10, 9 }, { 11, 9 }, { 8, 10 }, { 9, 10 }, { 11, 11 },
        { 8, 8 }, { 12, 12 }, { 7, 11 }, { 9, 11 } };
    int32_t mover = kMe;
    for (const auto& cell : cells) {
        const int32_t next = mover == kMe ? kAnna : kMe;
        events.onMoveCaroWithRoomId(kRoom, kBoard, mover, cell[0], cell[1], next);
        driver.advance(0.6);
        mover = next;
    }
    lookAt(10, 10, driver);
    events.onChatFromBoardWithRoomId(kRoom, kBoard, "Nước này hay đấy!", kAnna);
    driver.advance(0.5);
}

// A game the user, playing X, wins with five in a row: Anna blocks his
// column's four but not the open three it forks with on his row, then only one
// end of the open four that follows. The last stone comes as the winning move
// the server reports, with the line's far end.
void playToFive(UiDriver& driver)
{
    auto& events = CaroLogicHandler::getInstance();
    // The stake set on joining made Anna not ready; the start waits for her.
    events.onSomeOneReadyWithWhoId(kAnna, true);
    driver.advance(0.2);
    events.onStartGameWithRoomId(kRoom, kBoard, kMe, 20000, true);
    driver.advance(0.5);
    const int8_t cells[][2] = { { 9, 9 }, { 10, 10 }, { 8, 8 }, { 7, 7 }, { 9, 10 }, { 11, 9 }, { 7, 8 }, { 8, 10 },
        { 9, 11 }, { 9, 12 }, { 9, 8 }, { 9, 7 }, { 10, 8 }, { 11, 8 } };
    int32_t mover = kMe;
    for (const auto& cell : cells) {
        const int32_t next = mover == kMe ? kAnna : kMe;
        events.onMoveCaroWithRoomId(kRoom, kBoard, mover, cell[0], cell[1], next);
        driver.advance(0.6);
        mover = next;
    }
    // The user drags the board to look the whole game over before his last move.
    lookAt(9, 9, driver);
    auto caro = std::dynamic_pointer_cast<CaroView>(GameController::screenOfGameId(CaroCommand::kGameId));
    ASSERT_TRUE(caro && caro->board());
    events.onMoveAndWinWithRoomId(kRoom, kBoard, kMe, 6, 8, 10, 8, 1, 0);
    driver.advance(0.3);
    reportTwoPlayerWin(events, driver, kMe, kAnna);
    events.onChatFromBoardWithRoomId(kRoom, kBoard, "Ván hay lắm!", kAnna);
    driver.advance(0.3);
    // Five of the user's stones in the row, each one played by him.
    for (int8_t x = 6; x <= 10; ++x) {
        const CaroCell* cell = caro->board()->getCellWithX(x, 8);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->cellValue(), 0) << "cell " << int(x) << ",8 is not X";
        EXPECT_NE(cell->status(), 0) << "cell " << int(x) << ",8 is empty";
    }
}

const GallerySection caro(41, {
    { "CaroView", "", [](Application&, UiDriver& driver) { seatAtTable(driver); },
        {
            } },
    { "CaroView", "midgame",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
        },
        {
            } },
    { "CaroView", "gameEnd",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playToFive(driver);
        },
        {
            { "overlay covers content", "ImageView at",
                "the notice stands just above the stake plank resting in the board's middle, over the stones there" },
            } },
});

// A column row's button (80 x 60) shows its picture at its own size, centred
// and aligned right, and the row's caption lies over the button from 37 points
// down: each picture leaves that band clear, so the caption reads on the table.
TEST(CaroColumnPictures, LeaveTheCaptionsBandClear)
{
    constexpr int kButtonWidth = 80, kButtonHeight = 60, kCaptionTop = 37;
    for (const char* name :
        { "caro-toc-do-danh.png", "caro-mat-khau.png", "caro-moi-choi.png", "caro-xin-thua.png", "caro-xin-hoa.png" }) {
        SCOPED_TRACE(name);
        const auto picture = platform::Image::named(name);
        ASSERT_TRUE(picture);
        SDL_Surface* loaded = IMG_Load(picture->path().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        EXPECT_LE(rgba->w, kButtonWidth);
        const int top = (kButtonHeight - rgba->h) / 2;
        int lowestOpaque = -1;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                if (row[x * 4 + 3] > 16)
                    lowestOpaque = top + y;
        }
        SDL_FreeSurface(rgba);
        EXPECT_LT(lowestOpaque, kCaptionTop) << "the picture reaches into the caption at " << lowestOpaque;
    }
}

} // namespace
} // namespace caroPages
