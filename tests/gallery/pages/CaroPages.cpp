#include "gallery/GalleryPage.h"

#include "app/UIController.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroLogicHandler.h"
#include "games/caro/network/CaroMessageHandler.h"
#include "app/ui/CustomUIScrollView.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroView.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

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

std::shared_ptr<ChessPlayer> seat(int32_t id, const char* name, int64_t money, int32_t exp, bool ready)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(id);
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
    UIController::setMyInfo(me);
    UIController::setGameType(1);
    CaroLogicHandler::getInstance().onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000,
        { seat(kAnna, "anna", 89000, 250, true), seat(kMe, "minh", 125000, 1200, false) });
    driver.advance(1.0);
}

// A game in its middle: the whole board in view (the smallest scale), eleven
// stones, and Anna's chat.
void playSomeMoves(UiDriver& driver)
{
    auto& events = CaroLogicHandler::getInstance();
    events.onStartGameWithRoomId(kRoom, kBoard, kMe, 20000, true);
    driver.advance(0.5);
    if (auto caro = std::dynamic_pointer_cast<CaroView>(GameController::screenOfGameId(CaroCommand::kGameId)))
        caro->board()->scrollCaroBoard()->setZoomScale(0.5);
    const int8_t cells[][2] = { { 9, 9 }, { 10, 10 }, { 10, 9 }, { 11, 9 }, { 8, 10 }, { 9, 10 }, { 11, 11 },
        { 8, 8 }, { 12, 12 }, { 7, 11 }, { 9, 11 } };
    int32_t mover = kMe;
    for (const auto& cell : cells) {
        const int32_t next = mover == kMe ? kAnna : kMe;
        events.onMoveCaroWithRoomId(kRoom, kBoard, mover, cell[0], cell[1], next);
        driver.advance(0.6);
        mover = next;
    }
    events.onChatFromBoardWithRoomId(kRoom, kBoard, "Nước này hay đấy!", kAnna);
    driver.advance(0.5);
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
});

} // namespace
} // namespace caroPages
