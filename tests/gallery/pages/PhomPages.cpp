#include "gallery/GalleryPage.h"

#include "app/UIController.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::UiDriver;

constexpr int32_t kMe = 42;
constexpr int32_t kAn = 7;
constexpr int32_t kDung = 11;
constexpr int32_t kCuong = 9;

std::shared_ptr<Player> phomSeat(int32_t id, const std::string& name, int64_t money)
{
    auto seat = std::make_shared<TienLenPlayer>();
    seat->setIDDB(id);
    seat->setName(name);
    seat->setMoney(money);
    seat->setAvatar(static_cast<int16_t>(id % 4));
    seat->setIsReady(true);
    return seat;
}

PhomNewScreen::LaidDown laidDown(std::vector<int8_t> ids)
{
    PhomNewScreen::LaidDown slots;
    slots.fill(-1);
    for (size_t k = 0; k < ids.size() && k < slots.size(); ++k)
        slots[k] = ids[k];
    return slots;
}

// A game in its second round: every seat has discarded, Cuong has eaten a card,
// An has laid down three 10s, the user has eaten the 9 of spades into a run and
// holds his hand grouped into two sets with a card raised, and it is his turn.
std::shared_ptr<PhomNewView> showMidGame(Application& app, UiDriver& driver)
{
    GameController::resetForTesting();
    PhomNewMessageHandler::registerWithGameController();
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(152000);
    UIController::setMyInfo(me);
    UIController::setGameType(PhomNewMessageHandler::kGameId);

    GameController::showScreen(GameController::Game::PhomNew, 2, 5, kAn, 1000,
        { phomSeat(kAn, "an", 98000), phomSeat(kMe, "binh", 152000), phomSeat(kDung, "dung", 40500),
            phomSeat(kCuong, "cuong", 73000) });
    driver.advance(1.0);
    auto table = std::dynamic_pointer_cast<PhomNewView>(GameController::screen(GameController::Game::PhomNew));
    if (!table)
        return nullptr;
    table->start(30, { 16, 17, 18, 20, 24, 28, 7, 46, 49 }, kAn, kAn);
    driver.advance(1.6);
    table->onFire(kAn, kMe, 32, 0);
    for (const auto& card : table->myHand()) {
        if (card->cardID() == 24 || card->cardID() == 28)
            card->setSelected();
    }
    table->doEat();
    table->onEatCard(true, 2, kAn, 0);
    driver.advance(1.0);
    table->myHand().back()->setSelected();
    table->doFire();
    table->onFire(kMe, kDung, 7, 0);
    table->onFire(kDung, kCuong, 5, 0);
    table->onEatCard(true, 2, kAn, 0);
    table->onFire(kCuong, kAn, 22, 0);
    table->onHaPhom(laidDown({ 36, 37, 38 }), false);
    table->onFire(kAn, kMe, 12, 0);
    table->onGetCard(45);
    driver.advance(1.2);
    table->onChatFromWithId(kCuong, {}, "Ù rồi nhé!");
    table->myHand()[4]->setSelected();
    driver.advance(0.4);
    return table;
}

// The same game at its end: the user discards, Dung shows a full hand with it,
// the user pays for all, and every player's remaining cards and score are on the table.
void showFinish(Application& app, UiDriver& driver)
{
    auto table = showMidGame(app, driver);
    if (!table)
        return;
    table->onFire(kMe, kDung, 45, 1);
    table->onUWithUserID(kDung, 1, laidDown({ 0, 1, 2, 3, 4, 8, 12, 40, 41, 42 }), 10);
    table->onDenBai(kDung, 500);
    table->onFinish(35, { 44, 45, 46 }, kMe);
    table->onFinish(12, { 47, 51 }, kAn);
    table->onFinish(20, { 48, 50, 43 }, kDung);
    table->onFinish(0, {}, kCuong);
    driver.advance(1.0);
}

const GallerySection phomTables(62, {
        { "PhomNewView", "midGame", [](Application& app, UiDriver& driver) { showMidGame(app, driver); },
            {
                { gallery::kLeavesWindow, "ImageView at 210,-20 60x80", "known: the top seat's discards are drawn above the window", kPhoneOnly },
                { gallery::kLeavesWindow, "ImageView at 210,-55 60x80", "known: the top seat's discards are drawn above the window", kPhoneOnly },
                { gallery::kLeavesWindow, "ImageView at 452,-95 120x160", "known: the top seat's discards are drawn above the window", kTabletOnly },
            } },
        { "PhomNewView", "finish", showFinish,
            {
                { gallery::kLeavesWindow, "ImageView at", "known: the winner's shown cards run off the right edge and the top discards above the window" },
            } },
});

} // namespace
