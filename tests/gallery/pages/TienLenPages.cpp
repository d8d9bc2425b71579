#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/games/TienLenGame.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/popups/menuAuto.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/ui/TienLenView.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The Tiến lên tables in play. Every state is a game the table's own rules
// played out (TienLenGame), told to the table as the server tells it.
namespace tienLenPages {
namespace {

using testing_support::UiDriver;
using Variant = TienLenGame::Variant;

constexpr int32_t kAn = 7, kMe = 42, kDung = 11, kCuong = 9;
// Server seats in turn order: the user sits second, so An plays before him,
// Dung after him and Cuong across the table.
constexpr std::array<int32_t, TienLenGame::kPlayers> kTurnOrder { kAn, kMe, kDung, kCuong };
constexpr int32_t kStake = 1000;
// Time between two steps of play, as players take it.
constexpr double kStepSeconds = 0.8;

int32_t gameId(Variant variant)
{
    return variant == Variant::Southern ? TienLenMessageHandler::kGameId : TienLenMBMessageHandler::kGameId;
}

// A player with sample avatar `avatar` (1 to GalleryPictures::kAvatarCount).
std::shared_ptr<Player> tienLenSeat(int32_t id, const std::string& name, int64_t money, int avatar)
{
    auto seat = std::make_shared<TienLenPlayer>();
    seat->setIDDB(id);
    seat->setName(name);
    seat->setMoney(money);
    seat->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(avatar)));
    seat->setIsReady(true);
    return seat;
}

// The table of An (its owner) with the user, Dung and Cuong seated and ready.
std::shared_ptr<TienLenView> seatTable(Application& app, UiDriver& driver, Variant variant)
{
    GameController::resetForTesting();
    TienLenMessageHandler::registerWithGameController();
    TienLenMBMessageHandler::registerWithGameController();
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(152000);
    UIController::setMyInfo(me);
    UIController::setGameType(gameId(variant));
    // The players have been seen before: their avatars are at hand.
    GalleryPictures::avatarsArrive();

    GameController::showScreen(gameId(variant), 2, 5, kAn, kStake,
        { tienLenSeat(kAn, "an", 98000, 7), tienLenSeat(kMe, "binh", 152000, 1), tienLenSeat(kDung, "dung", 40500, 4),
            tienLenSeat(kCuong, "cuong", 73000, 8) });
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(gameId(variant)))
        seated->resetSeat();
    driver.advance(1.0);
    auto table = std::dynamic_pointer_cast<TienLenView>(GameController::screenOfGameId(gameId(variant)));
    if (table)
        table->setIsFirstMatch(false);
    return table;
}

// The game is dealt: the user's thirteen cards fly in for `dealt` seconds.
std::shared_ptr<TienLenView> deal(Application& app, UiDriver& driver, const TienLenGame& game, Variant variant,
    double dealt = 1.6)
{
    auto table = seatTable(app, driver, variant);
    if (!table)
        return nullptr;
    table->startWithWhoMoveFirst(game.first(), 30, game.dealt(kMe));
    driver.advance(dealt);
    return table;
}

// Steps [from, to) of the game, each as its command reaches the table.
void play(TienLenView& table, UiDriver& driver, const TienLenGame& game, size_t from, size_t to)
{
    const auto& steps = game.steps();
    for (size_t i = from; i < to && i < steps.size(); ++i) {
        const auto& step = steps[i];
        switch (step.kind) {
        case TienLenGame::Kind::Move: table.moveWithPlayerId(step.who, step.cards, step.next); break;
        case TienLenGame::Kind::Skip: table.skipWithWho(step.who, step.next, step.clears); break;
        case TienLenGame::Kind::Finish: table.finishWithWho(step.who, step.place, 0, 10 - 3 * step.place); break;
        }
        driver.advance(kStepSeconds);
    }
}

// Raises the user's cards with these ids, as the user's taps do.
void select(TienLenView& table, const std::vector<uint8_t>& ids)
{
    for (const auto& card : table.myHand()) {
        if (std::ranges::find(ids, static_cast<uint8_t>(card->cardID())) != ids.end())
            card->setSelected();
    }
}

// The money each place wins or loses, in stakes (the first takes from the
// last, the second from the third), and how the table names the place.
struct Place {
    int32_t stakes;
    const char* name;
};
constexpr Place kPlaces[] = { { 2, "Nhất" }, { 1, "Nhì" }, { -1, "Ba" }, { -2, "Bét" } };

// The end of the game: the last player's cards laid face up, and each player's
// money for his place said, flown and added, as the server sends them.
void endGame(TienLenView& table, const TienLenGame& game)
{
    table.stopGame();
    table.showCardsWithWho(game.last(), game.handAfter(game.last(), game.steps().size()));
    for (const auto& step : game.steps()) {
        if (step.kind != TienLenGame::Kind::Finish)
            continue;
        const Place& place = kPlaces[step.place];
        const int32_t amount = place.stakes * kStake;
        const std::string said = std::string(place.name) + (amount > 0 ? " +" : " ") + Util::formatNumber(amount);
        table.onChatFromWithId(step.who, {}, said);
        table.showFlyTextWirhFromId(step.who, amount);
        table.updateMoneyForPlayer(step.who, amount);
    }
}

// The user's turn to answer the combination on the table, with the combination
// the rules find for him raised: the main button offers to play it.
void showMidGame(Application& app, UiDriver& driver, Variant variant, uint32_t seed, size_t from)
{
    const TienLenGame game(variant, seed, kTurnOrder, kDung);
    auto table = deal(app, driver, game, variant);
    if (!table)
        return;
    const size_t turn = game.answerAt(kMe, from);
    ASSERT_LT(turn, game.steps().size()) << "the user never answers in this game";
    play(*table, driver, game, 0, turn);
    table->onChatFromWithId(kAn, {}, "Đánh nhanh lên nào!");
    select(*table, game.steps()[turn].cards);
    driver.advance(0.4);
}

// The user's turn on a single card: he plays a lower one, and the table says why
// it refuses it; he takes the card back, and the button offers the skip.
void showRefusedPlay(Application& app, UiDriver& driver)
{
    const TienLenGame game(Variant::Southern, 8, kTurnOrder, kDung);
    auto table = deal(app, driver, game, Variant::Southern);
    if (!table)
        return;
    size_t turn = game.turnAt(kMe);
    for (; turn < game.steps().size(); turn = game.turnAt(kMe, turn + 1)) {
        const auto onTable = game.tableAfter(turn);
        if (onTable.size() == 1 && game.handAfter(kMe, turn).front() < onTable.front())
            break;
    }
    ASSERT_LT(turn, game.steps().size()) << "the user never holds a lower single on his turn";
    play(*table, driver, game, 0, turn);
    select(*table, { game.handAfter(kMe, turn).front() });
    driver.advance(0.3);
    if (table->btnStart())
        driver.tap(*table->btnStart());
    driver.advance(0.4);
    // The user takes the refused card back into his hand: the button offers the skip.
    select(*table, { game.handAfter(kMe, turn).front() });
    driver.advance(0.3);
}

// The game played to its end; `settled` seconds after the last card.
void showEnd(Application& app, UiDriver& driver, Variant variant, uint32_t seed, double settled)
{
    const TienLenGame game(variant, seed, kTurnOrder, kDung);
    auto table = deal(app, driver, game, variant);
    if (!table)
        return;
    play(*table, driver, game, 0, game.steps().size());
    endGame(*table, game);
    driver.advance(settled);
}

// Cuong's connection drops in the middle of a game and the table tells the
// user that the machine plays for him.
void showAutoPlayNotice(Application& app, UiDriver& driver)
{
    const TienLenGame game(Variant::Southern, 42, kTurnOrder, kDung);
    auto table = deal(app, driver, game, Variant::Southern);
    if (!table)
        return;
    play(*table, driver, game, 0, 9);
    auto sheet = std::dynamic_pointer_cast<menuAuto>(table->mnuAuto());
    ASSERT_TRUE(sheet) << "the table has no message sheet";
    table->view().addSubview(sheet->view().shared_from_this());
    ASSERT_TRUE(sheet->lblColor()) << "the message sheet has no label";
    sheet->lblColor()->setText("cuong đang được máy chơi thay");
    sheet->viewWillAppear(false);
    driver.advance(1.0);
}

const GallerySection tienLenTables(60, {
        { "TienLenView", "midGame", [](Application& app, UiDriver& driver) { showMidGame(app, driver, Variant::Southern, 30, 4); } },
        { "TienLenView", "deal",
            [](Application& app, UiDriver& driver) {
                // The user won the last game and leads this one: his thirteen
                // cards have just come in, none picked yet.
                const TienLenGame game(Variant::Southern, 20, kTurnOrder, kMe);
                auto table = deal(app, driver, game, Variant::Southern, 1.6);
                ASSERT_TRUE(table);
                driver.advance(0.4);
            } },
        // Every place is in, with the money each is paid.
        { "TienLenView", "results",
            [](Application& app, UiDriver& driver) { showEnd(app, driver, Variant::Southern, 27, 1.5); } },
        { "TienLenView", "refusedPlay", showRefusedPlay },
        { "TienLenView", "menuAutoMessage", showAutoPlayNotice },
        // The user went out second.
        { "TienLenView", "gameEnd",
            [](Application& app, UiDriver& driver) { showEnd(app, driver, Variant::Southern, 23, 1.5); } },
        { "TienLenMBView", "midGame", [](Application& app, UiDriver& driver) { showMidGame(app, driver, Variant::Northern, 5, 12); } },
        { "TienLenMBView", "gameEnd",
            [](Application& app, UiDriver& driver) { showEnd(app, driver, Variant::Northern, 3, 1.5); } },
});

} // namespace
} // namespace tienLenPages
