#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/TwoPlayerWinReport.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableEvents.h"
#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaLogicHandler.h"
#include "games/covua/network/CoVuaMessageHandler.h"
#include "games/covua/rules/CoVuaBoard.h"
#include "games/covua/ui/CellEffect.h"
#include "games/covua/ui/CoVuaView.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

// Its own namespace: the gallery's pages may be compiled as one unit.
namespace coVuaPages {
namespace {

using testing_support::UiDriver;

constexpr int8_t kRoom = 3;
constexpr int8_t kBoard = 8;
constexpr int32_t kMe = 7;
constexpr int32_t kAnna = 12;

constexpr int8_t sq(char file, int rank) { return int8_t(10 * (file - 'a') + rank - 1); }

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

// Minh (the user) owns table 8 of room 3; Anna sits opposite. The events go
// through the game's logic handler as the reading thread hands them on.
void seatAtTable(UiDriver& driver)
{
    // The table screen is kept for the run; each page starts with a new one, made
    // with this page's resources.
    GameController::resetForTesting();
    CoVuaMessageHandler::registerWithGameController();
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("Minh");
    me->setMoney(125000);
    me->setAvatar(GalleryPictures::avatar(1));
    UIController::setMyInfo(me);
    GalleryPictures::avatarsArrive();
    UIController::setGameType(9);
    CoVuaLogicHandler::getInstance().tableEvents().onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000,
        { seat(kAnna, "anna", 89000, 250, true, 2), seat(kMe, "minh", 125000, 1200, false, 1) });
    driver.advance(1.0);
}

// An Italian opening in which the user, white, has castled and Anna's knight
// has taken on e4; the user picks up his knight on f3, whose squares are
// marked (e5 to take), and Anna says a word.
void playSomeMoves(UiDriver& driver)
{
    auto& events = CoVuaLogicHandler::getInstance();
    events.onStartGame(kRoom, kBoard, kMe, 60, 600, 600);
    driver.advance(0.5);
    const struct {
        int32_t who;
        int8_t from, to;
        int32_t next;
        int32_t quota;
        int32_t castles;
    } moves[] = {
        { kMe, sq('e', 2), sq('e', 4), kAnna, 594, 0 },
        { kAnna, sq('e', 7), sq('e', 5), kMe, 591, 0 },
        { kMe, sq('g', 1), sq('f', 3), kAnna, 583, 0 },
        { kAnna, sq('b', 8), sq('c', 6), kMe, 580, 0 },
        { kMe, sq('f', 1), sq('c', 4), kAnna, 571, 0 },
        { kAnna, sq('g', 8), sq('f', 6), kMe, 566, 0 },
        { kMe, sq('e', 1), sq('g', 1), kAnna, 559, 1 },
        { kAnna, sq('f', 6), sq('e', 4), kMe, 548, 0 },
    };
    for (const auto& m : moves) {
        if (m.castles)
            events.intoPalaceWithWhoMove(m.who, m.castles);
        events.onMove(m.who, m.from, m.to, m.next, m.quota);
        driver.advance(0.6);
    }
    events.tableEvents().onChatFromBoardWithRoomId(kRoom, kBoard, "Nước này hay quá!", kAnna);
    driver.advance(0.5);
    auto table = std::dynamic_pointer_cast<CoVuaView>(GameController::screenOfGameId(CoVuaCommand::kGameId));
    if (table)
        driver.tapAt(table->geometry().pieceCentre(5, 5));
    // The picture is taken while the picked knight stands raised, at the top of its bob.
    driver.advance(0.97);
    // The marked squares are the f3 knight's own: e1, d4, e5, g5 and h4.
    std::set<std::pair<int32_t, int32_t>> marked;
    if (table)
        for (const auto& cell : table->cellEffects())
            marked.insert({ cell->getX(), cell->getY() });
    EXPECT_EQ(marked, (std::set<std::pair<int32_t, int32_t>> { { 7, 4 }, { 4, 3 }, { 3, 4 }, { 3, 6 }, { 4, 7 } }));
}

// The user's a-pawn runs up the board and takes on b7 while Anna's h-pawn takes
// on g2: his pawn stands one step from promotion, with a8 and c8 to take. Each
// of the user's moves is one the board's own rules offer his piece (they mark
// the targets of the user's pieces only); Anna's mirror his.
void pushPawnToPromotion(UiDriver& driver)
{
    auto& events = CoVuaLogicHandler::getInstance();
    events.onStartGame(kRoom, kBoard, kMe, 60, 600, 600);
    driver.advance(0.5);
    const struct {
        int32_t who;
        int8_t from, to;
        int32_t next;
        int32_t quota;
    } moves[] = {
        { kMe, sq('a', 2), sq('a', 4), kAnna, 596 },
        { kAnna, sq('h', 7), sq('h', 5), kMe, 593 },
        { kMe, sq('a', 4), sq('a', 5), kAnna, 590 },
        { kAnna, sq('h', 5), sq('h', 4), kMe, 587 },
        { kMe, sq('a', 5), sq('a', 6), kAnna, 583 },
        { kAnna, sq('h', 4), sq('h', 3), kMe, 581 },
        { kMe, sq('a', 6), sq('b', 7), kAnna, 575 },
        { kAnna, sq('h', 3), sq('g', 2), kMe, 572 },
    };
    for (const auto& m : moves) {
        auto table = std::dynamic_pointer_cast<CoVuaView>(GameController::screenOfGameId(CoVuaCommand::kGameId));
        if (!table) {
            ADD_FAILURE() << "no chess table";
            return;
        }
        if (m.who == kMe) {
            games::covua::CoVuaBoard rules = table->board();
            const auto from = rules.squareOfCode(m.from);
            const auto to = rules.squareOfCode(m.to);
            ASSERT_TRUE(from && to);
            rules.checkListCanMove(from->row, from->column, m.who);
            EXPECT_TRUE(rules.listCanMove(to->row, to->column)) << int(m.from) << " to " << int(m.to);
        }
        events.onMove(m.who, m.from, m.to, m.next, m.quota);
        driver.advance(0.6);
    }
}

// The shortest of the usual mates: the user, white, brings his queen and
// bishop against f7, Anna develops her knights without seeing it, and the
// queen takes on f7 with the bishop behind her: the king can take neither,
// and every square he might go to is the queen's or his own pieces'. The
// server ends the game with Anna's loss. Each of the user's moves is one the
// board's rules offer his piece (they mark the user's targets only).
void playScholarsMate(UiDriver& driver)
{
    auto& events = CoVuaLogicHandler::getInstance();
    events.onStartGame(kRoom, kBoard, kMe, 60, 600, 600);
    driver.advance(0.5);
    const struct {
        int32_t who;
        int8_t from, to;
        int32_t next;
        int32_t quota;
    } moves[] = {
        { kMe, sq('e', 2), sq('e', 4), kAnna, 595 },
        { kAnna, sq('e', 7), sq('e', 5), kMe, 592 },
        { kMe, sq('f', 1), sq('c', 4), kAnna, 588 },
        { kAnna, sq('b', 8), sq('c', 6), kMe, 584 },
        { kMe, sq('d', 1), sq('h', 5), kAnna, 581 },
        { kAnna, sq('g', 8), sq('f', 6), kMe, 569 },
        { kMe, sq('h', 5), sq('f', 7), kAnna, 577 },
    };
    for (const auto& m : moves) {
        auto table = std::dynamic_pointer_cast<CoVuaView>(GameController::screenOfGameId(CoVuaCommand::kGameId));
        ASSERT_TRUE(table) << "no chess table";
        if (m.who == kMe) {
            games::covua::CoVuaBoard rules = table->board();
            const auto from = rules.squareOfCode(m.from);
            const auto to = rules.squareOfCode(m.to);
            ASSERT_TRUE(from && to);
            rules.checkListCanMove(from->row, from->column, m.who);
            EXPECT_TRUE(rules.listCanMove(to->row, to->column)) << int(m.from) << " to " << int(m.to);
        }
        events.onMove(m.who, m.from, m.to, m.next, m.quota);
        driver.advance(0.6);
    }
    events.tableEvents().onWantLoseWithRoomId(kRoom, kBoard, kAnna);
    driver.advance(0.3);
    reportTwoPlayerWin(events.tableEvents(), driver, kMe, kAnna);
    events.tableEvents().onChatFromBoardWithRoomId(kRoom, kBoard, "Ván hay lắm!", kAnna);
    driver.advance(0.3);
}

const GallerySection coVua(41, {
    { "CoVuaView", "", [](Application&, UiDriver& driver) { seatAtTable(driver); },
        {
            } },
    { "CoVuaView", "midgame",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playSomeMoves(driver);
        },
        {
            { "text too small", "Button \"5,000 Zel\"",
                "during a game the stake button's title is the table's system 10 on both devices", kTabletOnly },
            } },
    { "CoVuaView", "promotion",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            pushPawnToPromotion(driver);
            CoVuaLogicHandler::getInstance().fElevate(kMe);
            driver.advance(1.0);
        },
        {
            { "text too small", "Button \"5,000 Zel\"",
                "during a game the stake button's title is the table's system 10 on both devices", kTabletOnly },
        } },
    { "CoVuaView", "gameEnd",
        [](Application&, UiDriver& driver) {
            seatAtTable(driver);
            playScholarsMate(driver);
        },
        {
            } },
});

} // namespace
} // namespace coVuaPages
