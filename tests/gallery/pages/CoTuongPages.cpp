#include "gallery/GalleryPage.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"
#include "games/cotuong/network/CoTuongLogicHandler.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "platform/ui/Button.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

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
    UIController::setMyInfo(me);
    UIController::setGameType(5);
    auto& events = CoTuongLogicHandler::getInstance();
    events.onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000,
        { seat(kAnna, "anna", 89000, 0, 250, true), seat(kMe, "minh", 125000, 0, 1200, false) });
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
            } },
    { "CoTuongView", "drawOffered",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
            offerDraw(driver);
        },
        {
            } },
    { "CoTuongView", "drawRefused",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
            offerDraw(driver);
            CoTuongLogicHandler::getInstance().onDenyDrawWithRoomId(kRoom, kBoard);
            driver.advance(0.5);
            driver.tapAlertButton(Resources::getInstance().textOrEmpty("VURO_OK"));
            driver.advance(0.5);
        },
        {
            } },
});

} // namespace
} // namespace coTuongPages
