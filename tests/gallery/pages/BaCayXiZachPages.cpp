#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/baicao/ui/BaiCaoView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "games/xizach/ui/XiZachView.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::UiDriver;

std::shared_ptr<Player> seat(int32_t id, const std::string& name, int64_t money, bool ready)
{
    auto player = std::make_shared<BaiCaoPlayer>();
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(money);
    player->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(id % GalleryPictures::kAvatarCount + 1)));
    player->setIsReady(ready);
    return player;
}

// Seats the user (binh) at a table owned by An, with Cuong and Dung, and the
// players' bets under their seats.
template <class Table>
std::shared_ptr<Table> seatTable(Application& app, UiDriver& driver, int32_t game)
{
    GameController::resetForTesting();
    BaiCaoMessageHandler::registerWithGameController();
    XiZachMessageHandler::registerWithGameController();
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(42);
    me->setName("binh");
    me->setMoney(152000);
    me->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(42 % GalleryPictures::kAvatarCount + 1)));
    UIController::setMyInfo(me);
    GalleryPictures::avatarsArrive();
    UIController::setGameType(game);
    GameController::showScreen(game, 2, 5, 7, 1000,
        { seat(7, "an", 98000, true), seat(42, "binh", 152000, true), seat(11, "dung", 40500, true),
            seat(9, "cuong", 73000, true) });
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(game))
        seated->resetSeat();
    driver.advance(1.0);
    auto table = std::dynamic_pointer_cast<Table>(GameController::screenOfGameId(game));
    if (!table)
        return nullptr;
    table->setMoneyOnBoard(5000, 42);
    table->setMoneyOnBoard(2000, 11);
    table->setMoneyOnBoard(10000, 9);
    return table;
}

// Each player's money won or lost, as the server reports it at the end: the
// amount in the player's bubble, flying, and added to the seat's money. A draw
// is reported as a change of nothing.
void settleMoney(GameCardView& table, std::initializer_list<std::pair<int32_t, int32_t>> changes)
{
    for (const auto& [who, amount] : changes) {
        const std::string said = amount > 0 ? "Thắng +" + Util::formatNumber(amount)
            : amount < 0                    ? "Thua " + Util::formatNumber(amount)
                                            : std::string("Hòa");
        table.onChatFromWithId(who, {}, said);
        table.showFlyTextWirhFromId(who, amount);
        table.updateMoneyForPlayer(who, amount);
    }
}

// Cards are numbered rank * 4 + suit, ranks from the ace (0) to the king (12),
// suits spades, clubs, diamonds, hearts.
//
// Ba cây mid-game: the hands dealt, the user's first card revealed, Dung's
// whole hand shown (jack, queen and king: three court cards, "ba tây"), a
// score in a bubble and the clock running.
// The user holds 5, 2, 2 (9 points); An, the dealer, 3, 6, 9 (8 points); Cuong
// 4, 7, king (1 point).
std::shared_ptr<BaiCaoView> baiCaoMidGame(Application& app, UiDriver& driver)
{
    auto table = seatTable<BaiCaoView>(app, driver, BaiCaoMessageHandler::kGameId);
    if (!table)
        return nullptr;
    table->startWithInterval(30, { 17, 4, 5 });
    driver.advance(2.2);
    table->moveWithPlayerId(42, { 17, 255, 255 });
    table->moveWithPlayerId(11, { 40, 45, 50 });
    table->onChatFromWithId(11, {}, "Ba tây!");
    driver.advance(0.4);
    return table;
}

void showBaiCaoResults(Application& app, UiDriver& driver)
{
    auto table = baiCaoMidGame(app, driver);
    if (!table)
        return;
    table->stopGame();
    table->showCardsWithPlayers(4, { { 42, { 17, 4, 5 } }, { 7, { 8, 21, 33 } }, { 11, { 40, 45, 50 } },
                                        { 9, { 12, 26, 51 } } });
    table->onChatFromWithId(42, {}, "9 nút");
    driver.advance(3.2);
    // Each player against the dealer: the user's 9 and Dung's three court cards
    // beat his 8, Cuong's 1 loses; the dealer pays and takes the bets.
    settleMoney(*table, { { 42, 5000 }, { 7, 3000 }, { 11, 2000 }, { 9, -10000 } });
    driver.advance(0.5);
}

// Xì dách mid-game: the user has drawn a third card (2, jack, 4: 16 points)
// and stood, Dung has drawn a third card too, and Cuong's turn blinks while
// the dealer announces it.
std::shared_ptr<XiZachView> xiZachMidGame(Application& app, UiDriver& driver)
{
    auto table = seatTable<XiZachView>(app, driver, XiZachMessageHandler::kGameId);
    if (!table)
        return nullptr;
    table->startWithInterval(20, 42, { 5, 40 });
    driver.advance(1.6);
    table->getCardWithPlayerId(42, 12);
    table->getCardWithPlayerId(11, -1);
    driver.advance(0.5);
    table->getRemainTimeWithPlayerId(9, 15);
    driver.advance(0.7);
    return table;
}

void showXiZachResults(Application& app, UiDriver& driver)
{
    auto table = xiZachMidGame(app, driver);
    if (!table)
        return;
    // Cuong draws a third card and stands; the dealer An stands on 7 and 10.
    table->getCardWithPlayerId(9, -1);
    driver.advance(0.5);
    table->stopGame();
    // Every hand turns up: the dealer's 17; Cuong's 9, 6, 5 (20) and Dung's
    // queen, 8, ace (19) beat it, the user's 16 loses.
    ShownHand mine { 42, 3, { 5, 40, 12, -1, -1 } };
    ShownHand an { 7, 2, { 24, 37, -1, -1, -1 } };
    ShownHand cuong { 9, 3, { 32, 22, 17, -1, -1 } };
    ShownHand dung { 11, 3, { 44, 30, 3, -1, -1 } };
    table->showCardsWithPlayers(4, { mine, an, cuong, dung });
    driver.advance(3.2);
    settleMoney(*table, { { 42, -5000 }, { 9, 10000 }, { 11, 2000 }, { 7, -7000 } });
    driver.advance(0.5);
}

// Xì dách with the hands full: the user (2, jack, ace, 2, 3: 18 points in five
// cards, the most a hand may hold) and Dung have drawn their five, Cuong his
// fourth and his turn runs on; the dealer An draws last.
void showXiZachFullHands(Application& app, UiDriver& driver)
{
    auto table = seatTable<XiZachView>(app, driver, XiZachMessageHandler::kGameId);
    if (!table)
        return;
    table->startWithInterval(20, 42, { 5, 40 });
    driver.advance(1.6);
    for (int8_t id : { 0, 6, 8 })
        table->getCardWithPlayerId(42, id);
    driver.advance(0.5);
    table->getRemainTimeWithPlayerId(11, 15);
    for (int k = 0; k < 3; ++k)
        table->getCardWithPlayerId(11, -1);
    // The dealer's notice of Dung's turn has gone when Cuong's comes.
    driver.advance(4.0);
    table->getRemainTimeWithPlayerId(9, 15);
    for (int k = 0; k < 2; ++k)
        table->getCardWithPlayerId(9, -1);
    driver.advance(0.7);
}

const GallerySection baCayXiZachTables(61, {
        { "BaiCaoView", "waiting",
            [](Application& app, UiDriver& driver) { seatTable<BaiCaoView>(app, driver, BaiCaoMessageHandler::kGameId); },
            {
            } },
        { "BaiCaoView", "deal",
            [](Application& app, UiDriver& driver) {
                if (auto table = seatTable<BaiCaoView>(app, driver, BaiCaoMessageHandler::kGameId)) {
                    table->startWithInterval(30, { 17, 4, 30 });
                    driver.advance(0.9);
                }
            },
            {
            } },
        { "BaiCaoView", "midGame", [](Application& app, UiDriver& driver) { baiCaoMidGame(app, driver); },
            {
            } },
        { "BaiCaoView", "results", showBaiCaoResults,
            {
            } },
        { "XiZachView", "waiting",
            [](Application& app, UiDriver& driver) { seatTable<XiZachView>(app, driver, XiZachMessageHandler::kGameId); },
            {
            } },
        { "XiZachView", "midGame", [](Application& app, UiDriver& driver) { xiZachMidGame(app, driver); },
            {
            } },
        { "XiZachView", "fullHands", showXiZachFullHands,
            {
            } },
        { "XiZachView", "results", showXiZachResults,
            {
                { "overlay covers content", "ImageView at 275,95",
                    "the right seat's bubble ends 55 points from the window's edge, between the top seat's bet (to y "
                    "95) and its own (from y 130); 150 points wide, its frame meets the deck's (x 201 to 281, from y "
                    "123) by 6 by 12 points, where neither picture draws",
                    kPhoneOnly },
            } },
});

} // namespace
