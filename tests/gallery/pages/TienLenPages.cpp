#include "gallery/GalleryPage.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/ui/TienLenView.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "games/tienlenMB/rules/CardMBUtils.h"
#include "platform/ui/NavigationController.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::UiDriver;

std::shared_ptr<Player> tienLenSeat(int32_t id, const std::string& name, int64_t money, bool ready)
{
    auto seat = std::make_shared<TienLenPlayer>();
    seat->setIDDB(id);
    seat->setName(name);
    seat->setMoney(money);
    seat->setAvatar(static_cast<int16_t>(id % 4));
    seat->setIsReady(ready);
    return seat;
}

const std::vector<uint8_t> kUsersHand { 1, 6, 9, 14, 18, 22, 23, 27, 31, 36, 40, 47, 51 };

// The southern table seated with the user and three players, at the deal.
std::shared_ptr<TienLenView> seatAndDeal(Application& app, UiDriver& driver, int32_t game, double dealt)
{
    GameController::resetForTesting();
    TienLenMessageHandler::registerWithGameController();
    TienLenMBMessageHandler::registerWithGameController();
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(42);
    me->setName("binh");
    me->setMoney(152000);
    UIController::setMyInfo(me);
    UIController::setGameType(game);

    GameController::showScreen(game, 2, 5, 7, 1000,
        { tienLenSeat(7, "an", 98000, true), tienLenSeat(42, "binh", 152000, true), tienLenSeat(11, "dung", 40500, true),
            tienLenSeat(9, "cuong", 73000, true) });
    driver.advance(1.0);
    auto table = std::dynamic_pointer_cast<TienLenView>(GameController::screenOfGameId(game));
    if (!table)
        return nullptr;
    table->setIsFirstMatch(false);
    table->startWithWhoMoveFirst(11, 30, kUsersHand);
    driver.advance(dealt);
    return table;
}

// The top player's straight of four: at the southern table any suits; at the
// northern one, whose rules take only a straight of one suit, the first such
// run from the same low card that the rules accept and the user does not hold.
std::vector<uint8_t> topPlayersStraight(int32_t game, const std::vector<uint8_t>& usersHand)
{
    if (game != TienLenMBMessageHandler::kGameId)
        return { 16, 20, 25, 30 };
    for (uint8_t low = 16; low + 12 < 48; ++low) {
        const std::vector<uint8_t> run { low, uint8_t(low + 4), uint8_t(low + 8), uint8_t(low + 12) };
        const bool free = std::none_of(run.begin(), run.end(),
            [&](uint8_t card) { return std::find(usersHand.begin(), usersHand.end(), card) != usersHand.end(); });
        if (free && games::CardMBUtils::isSanh(run))
            return run;
    }
    ADD_FAILURE() << "the northern rules take no straight here";
    return {};
}

// A table in the middle of a game: the user's hand dealt with two cards raised,
// the top player's straight in the middle, a skip and a chat line in bubbles,
// and the turn bar at the user's seat.
std::shared_ptr<TienLenView> showMidGame(Application& app, UiDriver& driver, int32_t game)
{
    auto table = seatAndDeal(app, driver, game, 1.6);
    if (!table)
        return nullptr;
    table->moveWithPlayerId(11, topPlayersStraight(game, kUsersHand), 9);
    table->skipWithWho(9, 42, false);
    table->onChatFromWithId(7, {}, "Đánh nhanh lên nào!");
    const auto hand = table->myHand();
    hand[7]->setSelected();
    hand[8]->setSelected();
    driver.advance(0.4);
    return table;
}

// The end of a game: skips still in the bubbles, the places and money arriving
// together, the losers' hands shown and the money flying.
void showResults(Application& app, UiDriver& driver)
{
    auto table = showMidGame(app, driver, TienLenMessageHandler::kGameId);
    if (!table)
        return;
    table->skipWithWho(42, 7, false);
    table->skipWithWho(7, 11, true);
    table->finishWithWho(11, 0, 0, 10);
    table->onChatFromWithId(11, {}, "Nhất +3000");
    table->finishWithWho(9, 1, 0, 2);
    table->finishWithWho(7, 2, 0, 0);
    table->finishWithWho(42, 3, 0, 0);
    table->onChatFromWithId(42, {}, "Về bét -3000");
    table->stopGame();
    table->showCardsWithWho(42, kUsersHand);
    table->showFlyTextWirhFromId(42, -3000);
    table->showFlyTextWirhFromId(11, 3000);
    driver.advance(0.5);
}

// The user's turn with a play the table refuses, told in the system bubble,
// while the player on the right chats a long line.
void showRefusedPlay(Application& app, UiDriver& driver)
{
    auto table = seatAndDeal(app, driver, TienLenMessageHandler::kGameId, 1.6);
    if (!table)
        return;
    table->moveWithPlayerId(11, topPlayersStraight(TienLenMessageHandler::kGameId, kUsersHand), 9);
    table->skipWithWho(9, 42, false);
    table->onChatFromWithId(11, {}, "Chơi thêm ván nữa nhé!");
    table->showChatWithSeat(4, Resources::getInstance().textOrEmpty("VURO_notSameOrSmaller"));
    driver.advance(0.4);
}

const GallerySection tienLenTables(60, {
        { "TienLenView", "midGame",
            [](Application& app, UiDriver& driver) { showMidGame(app, driver, TienLenMessageHandler::kGameId); },
            {
                { gallery::kOverlayCovers, "ImageView at 0,50 205x32", "table page reworked separately", kPhoneOnly },
            } },
        { "TienLenView", "deal",
            [](Application& app, UiDriver& driver) { seatAndDeal(app, driver, TienLenMessageHandler::kGameId, 0.5); },
            {
            } },
        { "TienLenView", "results", showResults,
            {
            } },
        { "TienLenView", "refusedPlay", showRefusedPlay,
            {
                { gallery::kOverlayCovers, "ImageView at 684,142 310x52", "table page reworked separately", kTabletOnly },
            } },
        { "TienLenMBView", "midGame",
            [](Application& app, UiDriver& driver) { showMidGame(app, driver, TienLenMBMessageHandler::kGameId); },
            {
                { gallery::kOverlayCovers, "ImageView at 0,50 205x32", "table page reworked separately", kPhoneOnly },
            } },
});

} // namespace
