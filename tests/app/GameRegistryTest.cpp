#include "app/GameRegistry.h"
#include "app/ShellTraits.h"
#include "app/Util.h"
#include "platform/foundation/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Collects the log lines written while it lives.
class LogLines {
public:
    LogLines()
    {
        platform::Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { platform::Log::setSink({}); }
    std::vector<std::string> lines;
};

GameInfo madeUpGame(int32_t id, int lobbyOrder, GameFamily family = GameFamily::FourSeatCards)
{
    GameInfo game;
    game.id = id;
    game.lobbyOrder = lobbyOrder;
    game.screenClass = "MadeUpView";
    game.family = family;
    return game;
}

TEST(GameRegistryTest, EachGameDescribesItsTableFromItsOwnFolder)
{
    struct Case {
        int32_t id;
        const char* screenClass;
        GameFamily family;
        const char* roomWordKey;
    };
    const Case cases[] = {
        {3, "TienLenView", GameFamily::FourSeatCards, "VURO_roomTienLen"},
        {12, "TienLenMBView", GameFamily::FourSeatCards, "VURO_roomTienLenMB"},
        {13, "PhomNewView", GameFamily::FourSeatCards, "VURO_roomPhom"},
        {11, "BaiCaoView", GameFamily::BetTable, "VURO_roomBaiCao"},
        {2, "XiZachView", GameFamily::BetTable, "VURO_roomXiZach"},
        {4, "PokerView", GameFamily::Poker, "VURO_roomPoker"},
        {5, "CoTuongView", GameFamily::TwoPlayerBoard, "VURO_roomCoTuong"},
        {9, "CoVuaView", GameFamily::TwoPlayerBoard, "VURO_roomCoVua"},
        {1, "CaroView", GameFamily::TwoPlayerBoard, "VURO_roomCaro"},
        {8, "TetrisView", GameFamily::TwoPlayerBoard, "VURO_roomTetris"},
    };
    for (const auto& c : cases) {
        const GameInfo* game = GameRegistry::find(c.id);
        ASSERT_NE(game, nullptr) << c.id;
        EXPECT_EQ(game->screenClass, c.screenClass) << c.id;
        EXPECT_EQ(game->family, c.family) << c.id;
        EXPECT_EQ(game->roomWordKey, c.roomWordKey) << c.id;
        EXPECT_TRUE(game->hasTable()) << c.id;
        EXPECT_TRUE(game->makeHandler) << c.id;
    }
    // The older Phỏm is listed by the lobby but has no table here.
    const GameInfo* olderPhom = GameRegistry::find(7);
    ASSERT_NE(olderPhom, nullptr);
    EXPECT_FALSE(olderPhom->hasTable());
    EXPECT_FALSE(olderPhom->makeHandler);
    EXPECT_TRUE(GameRegistry::find(8)->upright);
    EXPECT_FALSE(GameRegistry::find(1)->upright);
}

TEST(GameRegistryTest, GamesComeInTheLobbysOrder)
{
    // The lobby asks the handlers from the end of this list: Poker's first of
    // the games built today. A game added later goes where its description says.
    const std::vector<int32_t> today {3, 13, 5, 9, 11, 2, 1, 12, 8, 4, 7};
    std::vector<int32_t> ids;
    int lastOrder = -1;
    for (const GameInfo* game : GameRegistry::games()) {
        EXPECT_GT(game->lobbyOrder, lastOrder) << game->id;
        lastOrder = game->lobbyOrder;
        if (std::find(today.begin(), today.end(), game->id) != today.end())
            ids.push_back(game->id);
    }
    EXPECT_EQ(ids, today);
}

TEST(GameRegistryTest, AnUnknownIdFromTheWireIsLoggedAndChangesNothing)
{
    LogLines log;
    EXPECT_EQ(GameRegistry::find(99), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string> {"No game 99 is built"}));
    EXPECT_FALSE(GameRegistry::isFamily(99, GameFamily::FourSeatCards));

    // A friend's status naming a game not built shows no game.
    log.lines.clear();
    EXPECT_EQ(Util::formatStatusOnlineWithRoomId(1, 2, 99), "");
    EXPECT_EQ(log.lines, (std::vector<std::string> {"No game 99 is built"}));

    // A table screen that names a game not built is a table, lying down.
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = 99;
    EXPECT_TRUE(traits.isNineTable());
}

TEST(GameRegistryTest, AGameOfItsOwnPlugsInAndAClashIsRefused)
{
    LogLines log;
    EXPECT_FALSE(GameRegistry::add(madeUpGame(3, 100)));
    EXPECT_EQ(GameRegistry::find(3)->screenClass, "TienLenView");
    EXPECT_FALSE(GameRegistry::add(madeUpGame(100, 0)));
    EXPECT_EQ(log.lines,
        (std::vector<std::string> {"Two games registered as game 3", "Games 3 and 100 registered in one place of the lobby's order"}));
    EXPECT_EQ(GameRegistry::findQuietly(100), nullptr);

    ASSERT_TRUE(GameRegistry::add(madeUpGame(100, 100, GameFamily::BetTable)));
    EXPECT_EQ(GameRegistry::games().back()->id, 100);
    EXPECT_TRUE(GameRegistry::isFamily(100, GameFamily::BetTable));
    // Its friends' statuses name no game until it gives a status text.
    EXPECT_EQ(Util::formatStatusOnlineWithRoomId(1, 2, 100), "");
    GameRegistry::removeForTesting(100);
    EXPECT_EQ(GameRegistry::findQuietly(100), nullptr);
}

} // namespace
