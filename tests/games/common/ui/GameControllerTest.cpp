/*
 * Checks how GameController keeps one table screen for each game id, and in what order it sets up
 * message handlers. Most tests go through the fixture's join, which yields the table screen, and
 * then compare that screen with what the controller's lookups and the navigation stack hold. A
 * table stays findable until closeTablesOffStack is called with a stack that no longer contains
 * it, so the tests change the stack first and make that call afterwards. The last test needs no
 * table and reads the handler list that startGame leaves in GlobalLogicHandler.
 */
#include "CardTableTest.h"

#include "games/common/ui/GameController.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/IGameMessageHandler.h"
#include "platform/ui/NavigationController.h"

#include <gtest/gtest.h>

namespace {

class GameControllerTest : public CardTableTest { };

// The table is made at a join and kept while it stays on the stack; once it
// has left the stack (the shell reports each change) its game has no open
// table, its questions close, it goes, and the next join makes it afresh.
TEST_F(GameControllerTest, AJoinMakesTheTableAndALeftTableGoesBeforeTheNextJoin)
{
    // Asking for a screen must not make one: before the first join both lookups come back empty.
    EXPECT_EQ(GameController::cardScreenOfGameId(11), nullptr);
    EXPECT_FALSE(GameController::openTable(11));

    auto first = join(3, 7, kMe, 500, { kMe, 8 });
    ASSERT_TRUE(first);
    // Two controllers are the one the stack starts with and the table on top of it.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->viewControllers().back(), std::dynamic_pointer_cast<platform::ViewController>(first));
    EXPECT_EQ(first->roomId(), 3);
    EXPECT_EQ(first->boardId(), 7);
    EXPECT_EQ(first->money(), 500);
    EXPECT_EQ(first->players().size(), 2u);

    // A screen over the table leaves it open.
    navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
    GameController::closeTablesOffStack(*navigation);
    EXPECT_EQ(GameController::cardScreenOfGameId(11), first);
    EXPECT_TRUE(GameController::openTable(11));
    navigation->popViewController(false);

    // Skipping puts up a question, left unanswered here so that it is still open when its table
    // goes.
    first->doSkip();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const int dismissals = dialogs.dismissals;
    // The test's own strong reference has to go before the pop, or the table could never expire.
    std::weak_ptr<TestCardTable> left = first;
    first.reset();
    navigation->popViewController(false);
    GameController::closeTablesOffStack(*navigation);
    EXPECT_GT(dialogs.dismissals, dismissals) << "the skip question outlives its table";
    EXPECT_FALSE(GameController::openTable(11));
    EXPECT_EQ(GameController::cardScreenOfGameId(11), nullptr);
    // The clocks get a second to run, so a table kept alive by one of them would show up in the
    // next check.
    ui->advance(1.0);
    EXPECT_TRUE(left.expired()) << "the left table and its clocks live on";

    // This join differs from the first in every value, so anything left over from the old table
    // would be noticed. The room id is negative, and the empty seat, -1, still counts as an entry,
    // which makes four players.
    auto second = join(-4, 9, 8, 900, { 8, kMe, 10, -1 });
    ASSERT_TRUE(second);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(second->roomId(), -4);
    EXPECT_EQ(second->boardId(), 9);
    EXPECT_EQ(second->money(), 900);
    EXPECT_EQ(second->ownerID(), 8);
    EXPECT_EQ(second->players().size(), 4u);
    const auto table = GameController::openTable(11);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->roomId, -4);
    EXPECT_EQ(table->boardId, 9);
}

TEST_F(GameControllerTest, AJoinWhileTheTableIsShownDoesNotPushItTwice)
{
    auto first = join(1, 1, kMe, 100, { kMe });
    auto again = join(1, 2, kMe, 100, { kMe });
    EXPECT_EQ(first, again);
    // The second join reuses the screen and only moves it to board 2, so the stack does not grow.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(again->boardId(), 2);
}

TEST_F(GameControllerTest, EachGameHasItsOwnTable)
{
    auto baiCao = join(1, 1, kMe, 100, { kMe }, 11);
    auto xiZach = join(1, 1, kMe, 100, { kMe }, 2);
    EXPECT_NE(baiCao, xiZach);
    EXPECT_EQ(GameController::cardScreenOfGameId(11), baiCao);
    EXPECT_EQ(GameController::cardScreenOfGameId(2), xiZach);
    // Game 3 has had no join, so it has no screen even while two other games have theirs.
    EXPECT_EQ(GameController::cardScreenOfGameId(3), nullptr);
    EXPECT_EQ(GameController::screenOfGameId(7), nullptr);
    EXPECT_FALSE(GameController::hasTable(7));
}

TEST_F(GameControllerTest, TheCardTablesWithTheirStakeAtTheJoinGetItBeforeTheyAreShown)
{
    auto tienLen = join(2, 5, kMe, 700, { kMe, 8 }, 3);
    ASSERT_TRUE(tienLen);
    EXPECT_EQ(tienLen->money(), 700);
    EXPECT_EQ(tienLen->roomId(), 2);
}

// Answers to a single game id and ignores messages; the test needs it only as an object it can
// recognise in the list.
class NamedHandler : public IGameMessageHandler {
public:
    explicit NamedHandler(int8_t game) : m_game(game) { }
    bool isGameType(int8_t gameId) const override { return gameId == m_game; }
    void onMessage(transport::Message&) override { }
    void onPostSetupGameType() override { }
    int8_t m_game;
};

TEST_F(GameControllerTest, RegistersTheHandlersThatExistInTheFixedOrder)
{
    // Set in the order 4, 1, 3 but expected as 3, 1, 4, which is neither the order of setting nor
    // that of the ids. Each factory returns the same captured object, so the pointers can be
    // compared.
    auto poker = std::make_shared<NamedHandler>(4);
    auto tienLen = std::make_shared<NamedHandler>(3);
    auto caro = std::make_shared<NamedHandler>(1);
    GameController::setMessageHandler(4, [poker] { return poker; });
    GameController::setMessageHandler(1, [caro] { return caro; });
    GameController::setMessageHandler(3, [tienLen] { return tienLen; });
    GameController::startGame();
    const auto handlers = GlobalLogicHandler::getGameMessageHandlers();
    ASSERT_EQ(handlers.size(), 3u);
    EXPECT_EQ(handlers[0], tienLen);
    EXPECT_EQ(handlers[1], caro);
    EXPECT_EQ(handlers[2], poker);
}

} // namespace
