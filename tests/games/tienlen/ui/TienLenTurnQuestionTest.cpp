#include "TienLenTableTest.h"

#include "games/tienlen/network/TienLenService.h"
#include "platform/ui/AlertView.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<uint8_t>;

// Single cards from the 3 to the 2 with a pair of 9s and no king: no instant win.
const Ids kQuestionHand { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

class TienLenTurnQuestionTest : public TienLenTableTest {
protected:
    // A southern game in which Cuong leads a single and the turn comes to the
    // user, who taps "skip" and leaves the question open.
    void askToSkipInTheUsersTurn()
    {
        joinTable(kSouthern);
        deliver(startReply(kQuestionHand, kCuong), [&] { return table->isStartGame(); });
        waitForDeal();
        deliver(moveReply(kCuong, { 2 }, kMe), [&] { return table->currentPlayer() == kMe; });
        ASSERT_EQ(mainTitle(), text("VURO_skip"));
        tapMainButton();
        ASSERT_TRUE(driver.visibleAlert());
        ASSERT_EQ(driver.visibleAlert()->message(), text("VURO_doYouWantSkip"));
    }
};

struct TurnEnd {
    const char* name;
    std::function<void(TienLenTurnQuestionTest&)> end;
};

class SkipQuestionAfterTheTurn : public TienLenTurnQuestionTest, public ::testing::WithParamInterface<TurnEnd> {
public:
    void endByClock()
    {
        driver.advance(21);
        // The clock's own skip, once.
        EXPECT_EQ(requestPayload(TienLenService::CS_SKIP), (Ids { 2, 5 }));
    }
    void endByServer() { deliver(skipReply(kMe, kAn, false), [&] { return table->currentPlayer() == kAn; }); }
    void endByStop() { deliver(stopReply(), [&] { return table->isGameEnd(); }); }
};

// The question asks about a turn: once that turn is over it goes, and nothing
// more is sent for it.
TEST_P(SkipQuestionAfterTheTurn, ClosesAndSendsNothing)
{
    askToSkipInTheUsersTurn();
    GetParam().end(*this);
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_SKIP));
}

INSTANTIATE_TEST_SUITE_P(Table, SkipQuestionAfterTheTurn,
    ::testing::Values(TurnEnd { "TheClockSkips", [](auto& t) { static_cast<SkipQuestionAfterTheTurn&>(t).endByClock(); } },
        TurnEnd { "TheServerPassesTheTurn", [](auto& t) { static_cast<SkipQuestionAfterTheTurn&>(t).endByServer(); } },
        TurnEnd { "TheGameStops", [](auto& t) { static_cast<SkipQuestionAfterTheTurn&>(t).endByStop(); } }),
    [](const auto& info) { return std::string(info.param.name); });

// Answered while the turn is still the user's, the question skips as before.
TEST_F(TienLenTurnQuestionTest, ConfirmedInTheUsersTurnTheSkipIsSent)
{
    askToSkipInTheUsersTurn();
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    EXPECT_EQ(requestPayload(TienLenService::CS_SKIP), (Ids { 2, 5 }));
}

// A skip question confirmed in another player's turn sends nothing.
TEST_F(TienLenTurnQuestionTest, ConfirmedOutOfTurnTheSkipIsNotSent)
{
    joinTable(kSouthern);
    deliver(startReply(kQuestionHand, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    table->doSkip();
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_SKIP));
    EXPECT_TRUE(log.contains("after the user's turn; not sent")) << logText();
}

} // namespace
