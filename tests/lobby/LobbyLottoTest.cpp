/*
 * The tests send lottery replies and check which screen takes them. Times, draws and tickets go to
 * the lottery screen on top, or to the panel of another screen, or nowhere. A purchase answer does
 * not say which number it belongs to, so GlobalService keeps the bought numbers in order and each
 * answer takes the next one.
 */
#include "ConnectedLobbyTest.h"
#include "RecordingCommunityScreens.h"

#include "lobby/GlobalService.h"

#include <gtest/gtest.h>

namespace {

class LobbyLottoTest : public ConnectedLobbyTest { };

TEST_F(LobbyLottoTest, timeResultsAndTicketsGoToTheLotteryScreenOrElseToThePanelOfTheScreenOnTop)
{
    GlobalService::getInstance().requestTimeNextRound();
    GlobalService::getInstance().requestLottoHistory();
    GlobalService::getInstance().requestMyLottoHistory();
    for (int16_t command : { 1400, 1401, 1402 }) {
        auto asked = request(command);
        ASSERT_TRUE(asked) << command;
        EXPECT_FALSE(asked->available());
    }
    EXPECT_TRUE(log.contains("CS_GET_TIME_NEXT_ROUND"));

    // The three replies are kept so that exactly the same bytes can go to the panel first and to
    // the lottery screen afterwards.
    const auto time = ReplyBytes(1400).int32(95);
    const auto results = ReplyBytes(1401).int32(42).utf("kỳ 12").int32(7).utf("kỳ 11");
    // A ticket is a number, the money and a used flag: 42 for 500 not used, then 3 for 1000 used.
    const auto tickets = ReplyBytes(1402).int32(42).int32(500).boolean(false).int32(3).int32(1000).boolean(true);

    auto menu = std::make_shared<RecordingLottoPanelScreen>();
    shell.show(menu);
    send(time);
    send(results);
    send(tickets);
    // A reply without draws is still passed on, as an empty history, so the screen can clear what
    // it shows.
    send(ReplyBytes(1401));
    settle();
    EXPECT_EQ(menu->timers, std::vector<int32_t> { 95 });
    ASSERT_EQ(menu->histories.size(), 2u);
    ASSERT_EQ(menu->histories[0].size(), 2u);
    EXPECT_EQ(menu->histories[0][0].number, 42) << "the draw the message lists first";
    EXPECT_EQ(menu->histories[0][1].text, "kỳ 11");
    EXPECT_TRUE(menu->histories[1].empty());
    ASSERT_EQ(menu->myHistories.size(), 1u);
    ASSERT_EQ(menu->myHistories[0].size(), 2u);
    EXPECT_EQ(menu->myHistories[0][1].money(), 1000);
    EXPECT_EQ(menu->myHistories[0][1].isUsed(), 1);
    EXPECT_TRUE(log.contains("number 42"));
    EXPECT_TRUE(log.contains("money 500"));

    auto lotto = std::make_shared<RecordingLotto>();
    shell.show(lotto);
    send(time);
    send(results);
    send(tickets);
    settle();
    EXPECT_EQ(lotto->timers, std::vector<int32_t> { 95 });
    EXPECT_EQ(lotto->histories.size(), 1u);
    EXPECT_EQ(lotto->boughtLists.size(), 1u);
    // The panel screen is no longer on top, so its count stays at one.
    EXPECT_EQ(menu->timers.size(), 1u);

    // A screen without a lottery panel ignores them.
    shell.show(std::make_shared<RecordingRanking>());
    send(time);
    settle();
    EXPECT_EQ(lotto->timers.size(), 1u);
}

TEST_F(LobbyLottoTest, eachBetIsMarkedOnTheNumberThatWasBought)
{
    auto lotto = std::make_shared<RecordingLotto>();
    shell.show(lotto);
    // Three purchases wait at the same time: 7, 93 and 15. The answers come in the same order.
    GlobalService::getInstance().requestBuyLottoWithNumber(7, 500);
    GlobalService::getInstance().requestBuyLottoWithNumber(93, 1000);
    GlobalService::getInstance().requestBuyLottoWithNumber(15, 2000);
    auto first = request(1403);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->readInt(), 7);
    EXPECT_EQ(first->readInt(), 500);

    // The user has selected other numbers since; the answers mark what was bought.
    send(ReplyBytes(1403).boolean(true).int32(500).utf("Đã mua số 7"));
    // A refusal marks nothing but still has to use up 93; otherwise the next answer would mark 93
    // instead of 15.
    send(ReplyBytes(1403).boolean(false).int32(0).utf("Hết giờ mua"));
    send(ReplyBytes(1403).boolean(true).int32(2000).utf("Đã mua số 15"));
    settle();
    EXPECT_EQ(lotto->marked, (std::vector<std::pair<int32_t, int32_t>> { { 7, 500 }, { 15, 2000 } }));
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string> { "Đã mua số 7", "Hết giờ mua", "Đã mua số 15" }));
    EXPECT_EQ(UIController::okValue(), DLG_NONE);

    // Bought from the panel of another screen: the note only.
    shell.show(std::make_shared<RecordingLottoPanelScreen>());
    GlobalService::getInstance().requestBuyLottoWithNumber(8, 500);
    send(ReplyBytes(1403).boolean(true).int32(500).utf("Đã mua số 8"));
    send(ReplyBytes(1404).int32(42).utf("Kết quả: 42"));
    settle();
    // The purchase of 8 is not marked on the lottery screen shown earlier, so the two marks from
    // before remain.
    EXPECT_EQ(lotto->marked.size(), 2u);
    EXPECT_EQ(dialogs.messages().back(), "Kết quả: 42");
    // Also the answer that arrived without a lottery screen on top took its number. A number left
    // over would shift all later marks by one.
    EXPECT_FALSE(GlobalService::getInstance().takeLottoPurchaseNumber()) << "every answer took its own number";
}

} // namespace
