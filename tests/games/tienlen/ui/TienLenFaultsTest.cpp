#include "TienLenTableTest.h"

#include "games/common/ui/CardView.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/network/TienLenService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "transport/Message.h"

#include <memory>
#include <string>
#include <tuple>

namespace {

using Ids = std::vector<uint8_t>;

// Single cards from the 3 to the 2 with a pair of 9s and no king: no instant win.
const Ids kFaultsHand { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

class TienLenFaultsTest : public TienLenTableTest {
protected:
    // A game where Cuong moves first.
    void dealWithCuongFirst()
    {
        joinTable(kSouthern);
        deliver(startReply(kFaultsHand, kCuong), [&] { return table->isStartGame(); });
        waitForDeal();
    }

    auto screenState() const
    {
        return std::make_tuple(table->isStartGame(), table->isGameEnd(), table->currentPlayer(),
            table->currentCards().size(), table->cardShows().size(), handIds(), table->chatPlayers());
    }
};

// After a skip the main button is titled by the size of the selection alone:
// "VURO_skip" with nothing selected, "VURO_fire" with anything, even two cards
// that make no combination; the table was cleared, so the play goes out and the
// server judges it.
TEST_F(TienLenFaultsTest, AfterASkipTheMainButtonIsTitledByTheSizeOfTheSelection)
{
    struct Case {
        const char* what;
        std::vector<size_t> taps;
        const char* title;
    };
    const Case cases[] = {
        { "nothing selected", {}, "VURO_skip" },
        { "two cards of different ranks", { 0, 3 }, "VURO_fire" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dealWithCuongFirst();
        deliver(moveReply(kCuong, { 2 }, kAn), [&] { return table->currentCards().size() == 1; });
        for (size_t index : c.taps)
            tapCard(index);
        deliver(skipReply(kAn, kMe, true), [&] { return table->currentPlayer() == kMe; });
        EXPECT_TRUE(mainButtonShown());
        EXPECT_EQ(mainTitle(), text(c.title));
    }
    tapMainButton();
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 2, 0, 15 }));
}

// Once the user's own move is shown the table keeps its type and forgets its
// ids: a play tested against it, with the table not cleared, is refused.
TEST_F(TienLenFaultsTest, AfterTheUsersOwnMoveThePlayIsTestedAgainstTheTableWithoutIds)
{
    dealWithCuongFirst();
    deliver(moveReply(kCuong, { 2 }, kMe), [&] { return table->currentPlayer() == kMe; });
    tapCard(1);
    tapMainButton();
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 1, 5 }));
    deliver(moveReply(kMe, { 5 }, kAn), [&] { return handIds().size() == 12; });
    EXPECT_TRUE(table->currentCardsValue().empty());
    EXPECT_EQ(table->currentCardsType(), 0);

    deliver(skipReply(kAn, kCuong, false), [&] { return table->currentPlayer() == kCuong; });
    deliver(skipReply(kCuong, kMe, false), [&] { return table->currentPlayer() == kMe; });
    const Ids hand = handIds();
    const auto nine = std::find(hand.begin(), hand.end(), uint8_t { 24 }) - hand.begin();
    tapCard(static_cast<size_t>(nine));
    tapCard(static_cast<size_t>(nine + 1));
    EXPECT_EQ(mainTitle(), text("VURO_fire"));
    tapMainButton();
    EXPECT_TRUE(bubbleSays(4, text("VURO_notSameOrSmaller")));
    EXPECT_EQ(server.sentBeforeBarrier(TienLenService::CS_MOVE), 0u);
}

TEST_F(TienLenFaultsTest, CardListsThatArriveShortAreRefusedWhole)
{
    dealWithCuongFirst();
    struct Case {
        const char* what;
        transport::Message message;
    };
    auto cut = [](const ReplyBytes& reply, size_t drop) { return reply.received(reply.size() - drop); };
    ReplyBytes shortDeal(TienLenMessageHandler::SC_START);
    shortDeal.byte(kRoom).byte(kBoard).byte(20);
    for (uint8_t id : Ids { 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14 })
        shortDeal.byte(static_cast<int8_t>(id));
    ReplyBytes longCount(TienLenMessageHandler::SC_MOVE);
    // 200 cards announced (a negative count read as signed), three sent.
    longCount.byte(kRoom).byte(kBoard).int32(kCuong).byte(static_cast<int8_t>(200)).byte(3).byte(7).byte(11).int32(kAn);
    const Case cases[] = {
        { "a deal of 12 cards", shortDeal.received() },
        { "an instant win of 12 cards", cut(forceFinishReply(kCuong, kFaultsHand), 1) },
        { "a move missing its last card and the next mover", cut(moveReply(kCuong, { 8, 9 }, kAn), 5) },
        { "a move whose count exceeds what follows", longCount.received() },
        { "shown cards missing one", cut(stopReplyShowing(kAn, { 3, 7, 11 }), 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = screenState();
        log.clear();
        transport::Message message = c.message;
        TienLenMessageHandler::getInstance()->onMessage(message);
        driver.runUntilIdle();
        EXPECT_TRUE(log.contains("Exception"));
        EXPECT_EQ(screenState(), before);
    }
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_FORCE_FINISH));
}

TEST_F(TienLenFaultsTest, EventsOfAnotherTable)
{
    dealWithCuongFirst();
    // A deal for another board changes nothing and claims nothing.
    const Ids fourTwos { 2, 5, 9, 12, 16, 21, 25, 29, 33, 48, 49, 50, 51 };
    auto deal = startReply(fourTwos, kMe, 20, kRoom, 6).received();
    TienLenMessageHandler::getInstance()->onMessage(deal);
    driver.runUntilIdle();
    EXPECT_EQ(handIds(), kFaultsHand);
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_FORCE_FINISH));

    // A move elsewhere only marks the table as playing; its cards are not shown.
    table->setDisableReady(false);
    auto move = moveReply(kCuong, { 8 }, kMe, kRoom, 6).received();
    TienLenMessageHandler::getInstance()->onMessage(move);
    driver.runUntilIdle();
    EXPECT_TRUE(table->disableReady());
    EXPECT_TRUE(table->currentCards().empty());

    // The end of a game reaches the open table whatever it names.
    auto stop = ReplyBytes(TienLenMessageHandler::SC_STOP_GAME).byte(9).byte(9).received();
    TienLenMessageHandler::getInstance()->onMessage(stop);
    driver.runUntilIdle();
    EXPECT_TRUE(table->isGameEnd());
}

// The move goes out as it is given, whatever its length: the server judges it.
TEST_F(TienLenFaultsTest, TheMoveRequestCarriesTheCountAndTheIdsInOrder)
{
    struct Case {
        Ids cards;
        Ids payload;
    };
    const Case cases[] = {
        { { 3, 16, 17 }, { 0x02, 0x05, 0x03, 0x03, 0x10, 0x11 } },
        { {}, { 0x02, 0x05, 0x00 } },
        { Ids(14, 7), [] {
             Ids payload { 0x02, 0x05, 14 };
             payload.insert(payload.end(), 14, 7);
             return payload;
         }() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards.size());
        TienLenService::getInstance().moveWithRoomId(2, 5, c.cards);
        EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), c.payload);
    }
}

// A finishing place comes as one byte and is shown as it comes: the picture
// "p%d.png" of the place and "%@ %d" of "VURO_goad" and the place + 1.
TEST_F(TienLenFaultsTest, AFinishingPlaceIsShownAsItComes)
{
    joinTable(kSouthern);
    const auto cuong = [&]() -> std::shared_ptr<Player> {
        for (const auto& p : table->players())
            if (p && p->IDDB() == kCuong)
                return p;
        return nullptr;
    };
    ASSERT_NE(cuong(), nullptr);
    struct Case {
        int8_t place;
        const char* picture;
        int shown;
    };
    const Case cases[] = { { 3, "p3.png", 4 }, { 4, "p4.png", 5 }, { -1, "p-1.png", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.place));
        deliver(finishReply(kCuong, c.place, 10), [&] { return cuong()->finishPosition() == c.place; });
        EXPECT_FALSE(table->okMark(2)->isHidden());
        ASSERT_NE(table->okMark(2)->image(), nullptr);
        EXPECT_EQ(table->okMark(2)->image()->name(), c.picture);
        EXPECT_TRUE(bubbleSays(2, text("VURO_goad") + " " + std::to_string(c.shown)));
    }
}

} // namespace
