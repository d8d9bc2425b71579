#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"

#include "app/UIController.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/ui/PokerView.h"
#include "platform/ui/Button.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::UiDriver;

// The players, as such a table shows them: the user Bình, Tuấn Anh, Hoa Mai,
// Minh Đức, Hùng, Thu Trang and Hải Yến.
constexpr int32_t kMe = 42, kTuanAnh = 7, kHoaMai = 9, kMinhDuc = 11, kHung = 13, kThuTrang = 15, kHaiYen = 17;

// Each sample player's own sample avatar.
int16_t avatarOf(int32_t id)
{
    return static_cast<int16_t>(GalleryPictures::avatar(id == kMe ? GalleryPictures::kAvatarCount : (id - 5) / 2));
}

std::shared_ptr<Player> pokerSeat(int32_t id, const std::string& name)
{
    auto seat = std::make_shared<TienLenPlayer>();
    seat->setIDDB(id);
    seat->setName(name);
    seat->setMoney(50000);
    seat->setAvatar(avatarOf(id));
    return seat;
}

// The table joined with these ids by server slot (-1 for a free one), and the
// stacks of those seated.
std::shared_ptr<PokerView> openTable(Application& app, UiDriver& driver, const std::vector<int32_t>& slots)
{
    GameController::resetForTesting();
    PokerMessageHandler::registerWithGameController();
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("Bình");
    me->setMoney(152000);
    me->setAvatar(avatarOf(kMe));
    UIController::setMyInfo(me);
    UIController::setGameType(4);
    GalleryPictures::avatarsArrive();
    const std::pair<int32_t, const char*> names[] = { { kMe, "Bình" }, { kTuanAnh, "Tuấn Anh" },
        { kHoaMai, "Hoa Mai" }, { kMinhDuc, "Minh Đức" }, { kHung, "Hùng" }, { kThuTrang, "Thu Trang" },
        { kHaiYen, "Hải Yến" } };
    GameTableScreen::PlayerList players;
    std::vector<int32_t> ids, stacks;
    for (int32_t id : slots) {
        std::string name;
        for (const auto& [known, shown] : names)
            name = known == id ? shown : name;
        players.push_back(pokerSeat(id, name));
        if (id != -1) {
            ids.push_back(id);
            stacks.push_back(id == kMe ? 12500 : 1800 + 730 * (id % 7));
        }
    }
    GameController::showScreen(PokerMessageHandler::kPokerGame, 2, 5, kTuanAnh, 100, players);
    auto table = std::dynamic_pointer_cast<PokerView>(GameController::screenOfGameId(PokerMessageHandler::kPokerGame));
    if (!table)
        return nullptr;
    table->resetSeat();
    driver.advance(1.0);
    table->onJoinBoardtWithUserID(ids, stacks);
    driver.runUntilIdle();
    return table;
}

// The user watches a hand under way. He came in on the flop, as the server
// reports it to one who comes in: the blinds ($50 and $100) called by all four
// before the flop, a $400 pot, then Hùng bets $200 and Tuấn Anh calls. He sees
// Hoa Mai call and Minh Đức fold, and the turn card: a $1000 pot, Hùng's turn;
// the free seats offer a place. Stacks start as openTable gives them: Hùng 6180,
// Tuấn Anh 1800, Hoa Mai 3260, Minh Đức 4720.
void showWatching(Application& app, UiDriver& driver)
{
    auto table = openTable(app, driver, { -1, kHung, kTuanAnh, -1, kHoaMai, kMinhDuc, -1, -1, -1, kMe, -1 });
    if (!table)
        return;
    table->onPlayingWithID(kHoaMai, 3, { 4, 38, 49 }, { kHung, kTuanAnh, kHoaMai, kMinhDuc }, { 5880, 1500, 3160, 4620 },
        { 200, 200, 0, 0 });
    driver.advance(1.0);
    table->onCallWithCurUser(kHoaMai, 200, 2960, kMinhDuc, { 5, 3, 2, 6 });
    table->onFoldWithCurUser(kMinhDuc, 4620, kHung, { 1, 5, 4, 6 });
    driver.advance(1.1);
    table->onTurnWithCurUser(kHung, 24, 1, { 1000 });
    driver.advance(2.0);
}

// The user seated at the bottom; the blinds $50 and $100, everybody but Hoa Mai
// calls before the flop (a $400 pot), Minh Đức bets $200 on the flop and the
// user's turn comes with the slider open. Stacks start as openTable gives
// them: the user 12500, Hùng 6180, Tuấn Anh 1800, Hoa Mai 3260, Minh Đức 4720.
std::shared_ptr<PokerView> showHand(Application& app, UiDriver& driver)
{
    auto table = openTable(app, driver, { kMe, kHung, kTuanAnh, -1, kHoaMai, kMinhDuc, -1, -1, -1, -1 });
    if (!table)
        return nullptr;
    PokerScreen::Start start;
    start.interval = 20;
    start.myCards = { 0, 51 };
    start.dealerID = kHoaMai;
    start.smallID = kMinhDuc;
    start.bigID = kMe;
    start.money = 50;
    start.firstUserID = kHung;
    table->start(start);
    driver.advance(4.0);
    table->onCallWithCurUser(kHung, 100, 6080, kTuanAnh, { 5, 3, 2, 6 });
    table->onCallWithCurUser(kTuanAnh, 100, 1700, kHoaMai, { 5, 3, 2, 6 });
    table->onFoldWithCurUser(kHoaMai, 3260, kMinhDuc, { 5, 3, 2, 6 });
    table->onCallWithCurUser(kMinhDuc, 100, 4620, kMe, { 5, 4, 2, 6 });
    table->onCheckWithCurUser(kMe, kHung, { 1, 5, 4, 6 });
    table->onFlopWithCurUser(kMinhDuc, { 4, 38, 49 }, 1, { 400 });
    driver.advance(1.2);
    table->onBetWithCurUser(kMinhDuc, 200, 4420, kMe, { 5, 3, 2, 6 });
    return table;
}

// Every drawn seat taken and a seventh player at a seat not drawn; the cards
// dealt, the dealer and the blinds ($50, $100) marked on their seats, and the
// first round of bets in front of the players: the user raises to $300 and
// Hùng raises to $600, Tuấn Anh to act.
void showDealt(Application& app, UiDriver& driver)
{
    auto table = openTable(app, driver, { kMe, kHung, kTuanAnh, kHoaMai, kMinhDuc, kThuTrang, kHaiYen, -1, -1, -1 });
    if (!table)
        return;
    PokerScreen::Start start;
    start.interval = 20;
    start.myCards = { 12, 30 };
    start.dealerID = kHoaMai;
    start.smallID = kMinhDuc;
    start.bigID = kThuTrang;
    start.money = 50;
    start.firstUserID = kMe;
    table->start(start);
    driver.advance(5.0);
    table->onRaiseWithCurUser(kMe, 300, 12200, kHung, { 5, 3, 2, 6 });
    table->onRaiseWithCurUser(kHung, 600, 5580, kTuanAnh, { 5, 3, 2, 6 });
    driver.advance(1.0);
}

void showMidHand(Application& app, UiDriver& driver)
{
    auto table = showHand(app, driver);
    if (!table)
        return;
    table->doRaise();
    driver.advance(0.6);
}

// The user and Hùng call Minh Đức's $200, Tuấn Anh folds: a $1000 pot. The turn
// and the river come and are checked through, and Hùng's pair of sevens with the
// board's two makes four of a kind: he takes the pot (5880 + 1000).
void showShowdown(Application& app, UiDriver& driver)
{
    auto table = showHand(app, driver);
    if (!table)
        return;
    table->onCallWithCurUser(kMe, 200, 12200, kHung, { 5, 3, 6 });
    table->onCallWithCurUser(kHung, 200, 5880, kTuanAnh, { 5, 3, 6 });
    table->onFoldWithCurUser(kTuanAnh, 1700, kMinhDuc, { 5, 4, 6 });
    table->onTurnWithCurUser(kMinhDuc, 24, 1, { 1000 });
    driver.advance(1.2);
    table->onRiverWithCurUser(kMinhDuc, 26, 1, { 1000 });
    driver.advance(1.0);
    table->onShowdownWithExp(10, "FOUR OF A KIND", kHung, 1000, 0, { 24, 25, 26, 27, 49, 25, 27 });
    table->onResult({ kHung, kMe, kMinhDuc }, { 6880, 12200, 4420 });
    // The page is drawn once the pot's chips have reached him: his cards have
    // settled on his avatar, framed in green with the board's sevens, and his
    // new stack shows.
    driver.advance(1.5);
}

// The chat list open between the top seats, the newest line on top, emoticons drawn.
void showChat(Application& app, UiDriver& driver)
{
    auto table = openTable(app, driver, { kMe, kHung, kTuanAnh, -1, kHoaMai, kMinhDuc, -1, -1, -1, -1 });
    if (!table || !table->btnChatBoard())
        return;
    table->onChatFromWithId(kTuanAnh, "", "Chào cả bàn :)");
    table->onChatFromWithId(kHung, "", "Ván này mình thắng :D");
    table->onChatFromWithId(kMe, "", "(y) chơi thôi");
    driver.tapAt(UiDriver::centreOf(*table->btnChatBoard()));
    driver.advance(0.6);
}

const GallerySection pokerTables(64, {
        { "PokerView", "watching", showWatching,
            {
            } },
        { "PokerView", "dealt", showDealt,
            {
            } },
        { "PokerView", "midHand", showMidHand,
            {
            } },
        { "PokerView", "showdown", showShowdown,
            {
            } },
        { "PokerView", "chat", showChat,
            {
                { "text too small", "Label \"Tuấn Anh\"", "a chat row's name in the row file's bold 11, one file for both devices", kTabletOnly },
                { "text too small", "Label \"Hùng\"", "a chat row's name in the row file's bold 11, one file for both devices", kTabletOnly },
                { "text too small", "Label \"Bình\"", "a chat row's name in the row file's bold 11, one file for both devices", kTabletOnly },
            } },
});

} // namespace
