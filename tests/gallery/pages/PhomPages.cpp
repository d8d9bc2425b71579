#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/checks/PageException.h"

#include "app/UIController.h"
#include "app/Util.h"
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

// A ready player with sample avatar `avatar` (1 to GalleryPictures::kAvatarCount).
std::shared_ptr<Player> phomSeat(int32_t id, const std::string& name, int64_t money, int avatar)
{
    auto seat = std::make_shared<TienLenPlayer>();
    seat->setIDDB(id);
    seat->setName(name);
    seat->setMoney(money);
    seat->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(avatar)));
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

// Raises the card of the user's hand with this id, as a tap does.
void raise(PhomNewView& table, int8_t id)
{
    for (const auto& card : table.myHand()) {
        if (card->cardID() == id)
            card->setSelected();
    }
}

// Joins the table of the pages below: An, the user, Dung (who owns the room)
// and Cuong, all ready.
std::shared_ptr<PhomNewView> showTable(Application& app, UiDriver& driver)
{
    GameController::resetForTesting();
    PhomNewMessageHandler::registerWithGameController();
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(152000);
    me->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(1)));
    UIController::setMyInfo(me);
    GalleryPictures::avatarsArrive();
    UIController::setGameType(PhomNewMessageHandler::kGameId);

    GameController::showScreen(PhomNewMessageHandler::kGameId, 2, 5, kDung, 1000,
        { phomSeat(kAn, "an", 98000, 3), phomSeat(kMe, "binh", 152000, 1), phomSeat(kDung, "dung", 40500, 6),
            phomSeat(kCuong, "cuong", 73000, 4) });
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(PhomNewMessageHandler::kGameId))
        seated->resetSeat();
    driver.advance(1.0);
    return std::dynamic_pointer_cast<PhomNewView>(GameController::screenOfGameId(PhomNewMessageHandler::kGameId));
}

// The server's start of a game: every player is no longer ready, as the
// start message leaves them.
void startGame(PhomNewView& table, const std::vector<uint8_t>& cards, int32_t whoMoveFirst, int32_t firstHa)
{
    for (const auto& record : table.players()) {
        if (record)
            record->setIsReady(false);
    }
    table.start(30, cards, whoMoveFirst, firstHa);
}

// One game, dealt and played through the pages below. Card ids are rank * 4 +
// suit, aces low, suits spades, clubs, diamonds, hearts. An deals himself ten
// and discards first; the others hold nine:
// - the user: 5♠ 5♣ 5♦, 7♠ 8♠, 6♥, 2♥, Q♦, K♦;
// - An: 9♠, 10♠ 10♣ 10♦, 7♥, Q♥, K♥, 4♦, 3♥, 6♣ (he draws 9♥);
// - Dung: the four aces, 2♠ 3♠ 4♠, J♣, K♣ (he draws 2♣ and lets it go);
// - Cuong: 3♣, 4♥, 6♦, 3♦, 5♥, 7♦, 10♥, Q♠, K♠ (he draws 8♥ and lets the 6♦ go).
const std::vector<uint8_t> kUsersDeal { 16, 17, 18, 23, 24, 28, 7, 46, 50 };

// The deal: nine cards, the 5s grouped as a set, An to discard first.
std::shared_ptr<PhomNewView> showDeal(Application& app, UiDriver& driver)
{
    auto table = showTable(app, driver);
    if (!table)
        return nullptr;
    startGame(*table, kUsersDeal, kAn, kAn);
    // Two ticks of the turn clock: An's name is in the shown half of its blink.
    driver.advance(2.6);
    return table;
}

// The user moves first: ten cards in the hand, one to discard, and the players
// beside him chat.
void showFullHand(Application& app, UiDriver& driver)
{
    auto table = showTable(app, driver);
    if (!table)
        return;
    startGame(*table, { 16, 17, 18, 20, 24, 28, 7, 46, 50, 51 }, kMe, kMe);
    driver.advance(1.6);
    // The side seats talk while the user thinks.
    table->onChatFromWithId(kAn, {}, "Nhanh lên!");
    table->onChatFromWithId(kDung, {}, "Chờ tí");
    driver.advance(0.4);
}

// The first round and the start of the second: An discarded the 9♠, which the
// user ate into his run of spades; the user let the 2♥ go, Dung the 2♣; Cuong
// drew and discarded the 6♦; An drew the 9♥ and discarded the 7♥; the user has
// drawn the Q♣.
std::shared_ptr<PhomNewView> playToSecondRound(Application& app, UiDriver& driver)
{
    auto table = showDeal(app, driver);
    if (!table)
        return nullptr;
    table->onFire(kAn, kMe, 32, 0);
    for (const auto& card : table->myHand()) {
        if (card->cardID() == 24 || card->cardID() == 28)
            card->setSelected();
    }
    table->doEat();
    table->onEatCard(true, 2, kAn, 0);
    driver.advance(1.0);
    raise(*table, 7);
    table->doFire();
    table->onFire(kMe, kDung, 7, 0);
    table->onFire(kDung, kCuong, 5, 0);
    table->onFire(kCuong, kAn, 22, 0);
    table->onFire(kAn, kMe, 27, 0);
    table->onGetCard(45);
    driver.advance(1.2);
    return table;
}

// The game in its second round: the user holds the Q♣ he drew raised to
// discard, and Cuong hurries him.
std::shared_ptr<PhomNewView> showMidGame(Application& app, UiDriver& driver)
{
    auto table = playToSecondRound(app, driver);
    if (!table)
        return nullptr;
    table->onChatFromWithId(kCuong, {}, "Đánh nhanh lên!");
    raise(*table, 45);
    driver.advance(0.4);
    return table;
}

// The user discards one of his own cards.
void discard(PhomNewView& table, int32_t next, int8_t id, int8_t slot)
{
    raise(table, id);
    table.doFire();
    table.onFire(kMe, next, id, slot);
}

// The same game played on to its last round, no discard fitting anyone's
// sets: the user keeps the Q♣ with his Q♦ and lets the K♦ go; Dung draws and
// discards the 9♦, Cuong the K♠; An draws the J♦ and discards the K♥, the user
// the J♥ he draws, Dung the 6♠, Cuong the Q♠. An draws the 8♣, lays his three
// 10s down and discards the J♦, keeping the Q♥ the user's queens would take;
// the user draws the 7♣ and lays his two sets down, three discards each on the
// table.
void showLayDown(Application& app, UiDriver& driver)
{
    auto table = playToSecondRound(app, driver);
    if (!table)
        return;
    discard(*table, kDung, 50, 1);
    table->onFire(kDung, kCuong, 34, 1);
    table->onFire(kCuong, kAn, 48, 1);
    table->onFire(kAn, kMe, 51, 1);
    table->onGetCard(43);
    driver.advance(0.5);
    discard(*table, kDung, 43, 2);
    table->onFire(kDung, kCuong, 20, 2);
    table->onFire(kCuong, kAn, 44, 2);
    table->onHaPhom(laidDown({ 36, 37, 38 }), false);
    table->onFire(kAn, kMe, 42, 2);
    table->onGetCard(25);
    driver.advance(0.5);
    table->onHaPhom(laidDown({ 16, 17, 18, 24, 28, 32 }), false);
    // Three more ticks of the turn clock: the user's name is in the shown half of its blink.
    driver.advance(3.2);
}

// The server's money line for a player: said in his bubble, flown and added
// to his seat, as the table shows a bonus.
void bonus(PhomNewView& table, int32_t who, const std::string& said, int32_t amount)
{
    table.onChatFromWithId(who, {}, said);
    table.showFlyTextWirhFromId(who, amount);
    table.updateMoneyForPlayer(who, amount);
}

// What a full hand wins: fifteen stakes.
constexpr int32_t kFullHand = 15 * 1000;

// The user discards the Q♣ and Dung takes it into J♣ Q♣ K♣ for a full hand:
// his ten cards on the table. The server then names the user, whose discard
// gave it, to pay for all, and pays Dung: his win said in his bubble as it
// flies to his seat.
std::shared_ptr<PhomNewView> showWinner(Application& app, UiDriver& driver)
{
    auto table = showMidGame(app, driver);
    if (!table)
        return nullptr;
    // The user thinks a while: Cuong's line has gone when he discards.
    driver.advance(3.0);
    table->onFire(kMe, kDung, 45, 1);
    // Dung eats it off the user's discards, then shows his ten cards.
    table->onEatCard(true, 2, kMe, 1);
    table->onUWithUserID(kDung, 1, laidDown({ 4, 8, 12, 41, 45, 49, 0, 1, 2, 3 }), 10);
    // One more tick of the turn clock: Dung's name is in the shown half of its blink.
    driver.advance(2.0);
    table->onDenBai(kDung, 500);
    bonus(*table, kDung, "Ù +" + Util::formatNumber(kFullHand), kFullHand);
    // The amount halfway to Dung's seat.
    driver.advance(0.1);
    return table;
}

// The same game at its end: the user, whose discard gave Dung his full hand,
// pays for all. No one had laid a set down, so each loser's whole hand is
// shown beside his seat, with the points of the cards outside his sets: An
// 3♥ 4♦ 6♣ 9♥ Q♥ K♥ beside his 10s (47), the user 6♥ Q♦ K♦ (31), Cuong all
// nine (65).
void showFinish(Application& app, UiDriver& driver)
{
    auto table = showWinner(app, driver);
    if (!table)
        return;
    // The user's payment (five stakes for each of the three who lost) comes
    // with the cards and scores.
    driver.advance(3.2);
    table->onFinish(31, { 16, 17, 18, 24, 28, 32, 23, 46, 50 }, kMe);
    table->onFinish(47, { 36, 37, 38, 11, 14, 21, 35, 47, 51 }, kAn);
    table->onFinish(0, {}, kDung);
    table->onFinish(65, { 9, 15, 10, 19, 26, 31, 39, 44, 48 }, kCuong);
    bonus(*table, kMe, "Đền -" + Util::formatNumber(kFullHand), -kFullHand);
    driver.advance(1.0);
}

// The rows the table lays partly past its edges: the top seat's discards on a
// phone, centred 20 below the top, their upper 20 points above it; the right
// seat's laid-down cards, centred a third of a card from the right edge, their
// last 10 (20) points beyond it.
std::vector<gallery::PageException> rowsPastTheEdges()
{
    std::vector<gallery::PageException> past {
        { "leaves the window", "ImageView at 430,",
            "the right seat's laid-down cards are centred at x 460, a third of a card from the edge", kPhoneOnly },
        { "leaves the window", "ImageView at 924,",
            "the right seat's laid-down cards are centred at x 984, a third of a card from the edge", kTabletOnly },
    };
    for (int x = 0; x <= 420; x += 10) {
        past.push_back({ "leaves the window", "ImageView at " + std::to_string(x) + ",-20 ",
            "the top seat's discards are centred at y 20 on a phone", kPhoneOnly });
    }
    return past;
}

const GallerySection phomTables(62, {
        { "PhomNewView", "waiting", [](Application& app, UiDriver& driver) { showTable(app, driver); } },
        { "PhomNewView", "deal", [](Application& app, UiDriver& driver) { showDeal(app, driver); } },
        { "PhomNewView", "fullHand", showFullHand },
        { "PhomNewView", "midGame", [](Application& app, UiDriver& driver) { showMidGame(app, driver); }, rowsPastTheEdges() },
        { "PhomNewView", "layDown", showLayDown, rowsPastTheEdges() },
        { "PhomNewView", "winnerShow", [](Application& app, UiDriver& driver) { showWinner(app, driver); }, rowsPastTheEdges() },
        { "PhomNewView", "finish", showFinish, rowsPastTheEdges() },
});

} // namespace
