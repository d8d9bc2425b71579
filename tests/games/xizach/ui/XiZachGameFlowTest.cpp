#include "XiZachTableTest.h"

#include "app/Util.h"
#include "games/common/ui/BCCardView.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "games/xizach/network/XiZachService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a label's text stands: its frame cut to the text's width, left or centred.
platform::Rect textOf(const platform::Label& label)
{
    const double width = std::min(label.frame().width(), label.font().widthOf(label.text()));
    const double left = label.textAlignment() == platform::TextAlignment::Center ? label.frame().midX() - width / 2
                                                                                 : label.frame().minX();
    return platform::Rect { left, label.frame().minY(), width, label.frame().height() };
}

class XiZachGameFlowTest : public XiZachTableTest {
protected:
    std::string turnOf(const std::string& who) const { return text("VURO_nextPlayer") + " " + who + "!"; }
};

TEST_F(XiZachGameFlowTest, DealsDrawsStandsShowsHandsAndEndsAGameThenContinues)
{
    joinXiZach();
    EXPECT_EQ(table->lblCuoc(0)->text(), Util::formatNumber(kStake) + " " + text("VURO_zel"));
    EXPECT_EQ(startTitle(), text("VURO_ready"));
    EXPECT_EQ(secondTitle(), text("VURO_dat_cuoc"));
    tapStart();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Bytes { 2, 5, 1 }));
    deliver(readyReply(kMe, true), [&] { return startTitle() == text("VURO_noReady"); });

    // The start: two cards each, the user's face up; the user acts first.
    const platform::Point nameBeside = xiZach->lblName(0)->center();
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
    EXPECT_EQ(centresAt(0), (std::vector<platform::Point> { { 230, 248 }, { 270, 248 } }));
    EXPECT_EQ(centresAt(2), (std::vector<platform::Point> { { 230, 40 }, { 270, 40 } }));
    EXPECT_EQ(centresAt(3), (std::vector<platform::Point> { { 30, 124 }, { 30, 164 } }));
    EXPECT_EQ(shownAt(0), (std::vector<bool> { true, true }));
    EXPECT_EQ(shownAt(3), (std::vector<bool> { false, false }));
    // The zoomed table writes the user's name over his hand.
    EXPECT_EQ(xiZach->lblName(0)->center(), (platform::Point { 240, 180 }));
    // His bet keeps its own place while the game writes the names larger.
    EXPECT_TRUE(xiZach->lblCuoc(0)->frame() == (platform::Rect { 180, 190, 120, 20 }));
    EXPECT_FALSE(xiZach->lblCuoc(0)->isHidden());
    EXPECT_EQ(xiZach->blinkingSeat(), 0);
    EXPECT_EQ(startTitle(), text("VURO_botBai"));
    EXPECT_EQ(secondTitle(), text("VURO_dangBai"));

    // Draw with the button and with the deck; a drawn card joins the hand centred.
    tapStart();
    EXPECT_EQ(requestPayload(XiZachService::CS_MOVE), (Bytes { 2, 5, 0 }));
    tapView(*xiZach->btnBaiBot());
    EXPECT_EQ(requestPayload(XiZachService::CS_MOVE), (Bytes { 2, 5, 0 }));
    deliver(drawReply(kMe, 12), [&] { return xiZach->cardsAtSeat(0).size() == 3; });
    driver.advance(0.4);
    EXPECT_EQ(centresAt(0), (std::vector<platform::Point> { { 210, 248 }, { 250, 248 }, { 290, 248 } }));
    tapSecond();
    EXPECT_EQ(requestPayload(XiZachService::CS_MOVE), (Bytes { 2, 5, 1 }));

    // Cuong's turn: the dealer announces it, his name blinks, the user cannot draw.
    deliver(turnReply(kCuong, 15), [&] { return xiZach->nextPlayer() == kCuong; });
    EXPECT_TRUE(bubbleSays(3, turnOf("cuong")));
    EXPECT_EQ(xiZach->blinkingSeat(), 2);
    // His turn bar runs in the middle of the table, just over the deck that
    // lies on the table's centre, as it does for every seat, and clear of the
    // names the game writes over the table.
    ASSERT_TRUE(xiZach->progressTimer() && xiZach->btnBaiBot());
    auto barOverDeck = [&] {
        const platform::Rect bar = xiZach->progressTimer()->frame();
        const platform::Rect deck = xiZach->btnBaiBot()->frame();
        for (int32_t seat = 0; seat < 4; ++seat) {
            if (bar.intersects(xiZach->lblName(seat)->frame()))
                return false;
        }
        return bar.midX() == deck.midX() && bar.maxY() <= deck.minY() && deck.minY() - bar.maxY() < 20;
    };
    EXPECT_TRUE(barOverDeck());
    EXPECT_FALSE(startShown());
    EXPECT_FALSE(secondShown());
    tapView(*xiZach->btnBaiBot());
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_MOVE));
    deliver(drawReply(kCuong, 255), [&] { return xiZach->cardsAtSeat(2).size() == 3; });
    deliver(shownReply(kCuong, { 4, 17, 255 }), [&] { return shownAt(2) == std::vector<bool> { true, true, false }; });

    // The dealer's turn; his shown hand names a card he drew.
    deliver(turnReply(kAn, 15), [&] { return xiZach->nextPlayer() == kAn; });
    EXPECT_TRUE(bubbleSays(4, text("VURO_nextPlayer") + " " + text("VURO_owner") + "!"));
    EXPECT_TRUE(barOverDeck());
    deliver(shownReply(kAn, { 1, 2, 3 }), [&] { return xiZach->cardsAtSeat(3).size() == 3; });
    deliver(shownReply(kAn, { 1, 2, 3 }), [&] { return shownAt(3) == std::vector<bool> { true, true, true }; });

    deliver(scoreReply(kMe, "19 điểm"), [&] { return bubbleSays(0, "19 điểm"); });
    deliver(bonusReply(kMe, 300, "Thắng"), [&] { return me->money() == 5300; });

    // The end shows every hand, unzooms and offers continue.
    deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, { 1, 2, 3 } }, { kCuong, { 4, 17, 30 } } }),
        [&] { return xiZach->isGameEnd(); });
    driver.advance(0.7);
    EXPECT_EQ(shownAt(2), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(xiZach->cardsAtSeat(2)[2]->showsFace(), true);
    EXPECT_EQ(startTitle(), text("VURO_continuee"));
    EXPECT_TRUE(startShown());
    EXPECT_FALSE(secondShown());
    EXPECT_EQ(xiZach->lblName(0)->center(), nameBeside);
    // The dealer's last turn notice stays its time.
    EXPECT_TRUE(bubbleSays(4, text("VURO_nextPlayer") + " " + text("VURO_owner") + "!"));
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(xiZach->lblName(seat)->textColor(), platform::Color::white());

    tapStart();
    EXPECT_TRUE(xiZach->cardsOnTable().empty());
    EXPECT_TRUE(xiZach->cardsAtSeat(0).empty());
    EXPECT_EQ(startTitle(), text("VURO_ready"));
}

// Whoever reads the results compares the hands and matches each amount to its
// player: every hand shown apart from the others, and each player's bubble
// stands nearer him (his avatar, mark, name, money or cards) than any other
// player.
TEST_F(XiZachGameFlowTest, AtTheEndTheHandsReadAndEachResultStandsByItsPlayer)
{
    dealToFourPlayers();
    deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, { 24, 37 } }, { kCuong, { 32, 22, 17 } }, { kDung, { 44, 30, 3 } } }),
        [&] { return xiZach->isGameEnd(); });
    driver.advance(3.2);
    for (const auto& [who, amount] : { std::pair { kMe, -50 }, { kCuong, 100 }, { kDung, 20 }, { kAn, -70 } }) {
        const int32_t seat = xiZach->getSeatFromID(who);
        deliver(bonusReply(who, amount, (amount > 0 ? "Thắng +" : "Thua ") + Util::formatNumber(amount)),
            [&] { return !xiZach->chatBubble(seat)->isHidden(); });
    }
    driver.advance(0.5);

    auto distance = [](const platform::Rect& a, const platform::Rect& b) {
        const double dx = std::max({ 0.0, a.minX() - b.maxX(), b.minX() - a.maxX() });
        const double dy = std::max({ 0.0, a.minY() - b.maxY(), b.minY() - a.maxY() });
        return std::hypot(dx, dy);
    };
    auto distanceToSeat = [&](const platform::Rect& frame, int32_t seat) {
        double nearest = distance(frame, xiZach->outletNamed("ava" + std::to_string(seat))->frame());
        if (auto mark = xiZach->okMark(seat); mark && !mark->isHidden() && mark->image())
            nearest = std::min(nearest, distance(frame, mark->frame()));
        for (const auto& label : { xiZach->lblName(seat), xiZach->lblMoney(seat) }) {
            if (label && !label->isHidden() && !label->text().empty())
                nearest = std::min(nearest, distance(frame, label->frame()));
        }
        for (const auto& card : xiZach->cardsAtSeat(seat))
            nearest = std::min(nearest, distance(frame, card->frame()));
        return nearest;
    };
    for (int32_t seat = 1; seat < 4; ++seat) {
        for (const auto& card : xiZach->cardsAtSeat(seat)) {
            EXPECT_TRUE(card->showsFace()) << "seat " << seat;
            for (int32_t other = 0; other < 4; ++other) {
                for (const auto& theirs : other == seat ? BetTableView::CardViews {} : xiZach->cardsAtSeat(other))
                    EXPECT_FALSE(card->frame().intersects(theirs->frame())) << "seats " << seat << " and " << other;
            }
        }
    }
    for (int32_t seat = 0; seat < 4; ++seat) {
        const platform::Rect bubble = xiZach->chatBubble(seat)->frame();
        for (int32_t other = 0; other < 4; ++other) {
            if (other != seat) {
                EXPECT_LT(distanceToSeat(bubble, seat), distanceToSeat(bubble, other)) << "bubble " << seat << ", seat " << other;
            }
        }
    }
    // The deck stays on the table through the end and the next game.
    EXPECT_FALSE(xiZach->btnBaiBot()->isHidden());
    tapStart();
    EXPECT_FALSE(xiZach->btnBaiBot()->isHidden());
}

// On the phone the dealer at the left calls the turns during a game while the
// user's name stands beside the deck: his bubble clears both. Once the game
// is over his result clears his own shown hand and the deck.
TEST_F(XiZachGameFlowTest, TheLeftDealersBubbleClearsTheDeckDuringAGameAndHisHandAfterIt)
{
    dealToFourPlayers();
    ASSERT_EQ(xiZach->getSeatFromID(kAn), 3);
    auto bubble = xiZach->chatBubble(3);

    deliver(turnReply(kCuong, 15), [&] { return !bubble->isHidden(); });
    driver.advance(XiZachView::kZoomSeconds);
    EXPECT_TRUE(bubbleSays(3, turnOf("cuong")));
    EXPECT_FALSE(bubble->frame().intersects(xiZach->btnBaiBot()->frame())) << "on the deck";
    EXPECT_FALSE(bubble->frame().intersects(textOf(*xiZach->lblName(0)))) << "on the user's name";

    deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, { 24, 37 } }, { kCuong, { 32, 22, 17 } }, { kDung, { 44, 30, 3 } } }),
        [&] { return xiZach->isGameEnd(); });
    driver.advance(3.2);
    deliver(bonusReply(kAn, -70, "Thua -70"), [&] { return !bubble->isHidden(); });
    EXPECT_TRUE(bubbleSays(3, "Thua -70"));
    const platform::Rect frame = bubble->frame();
    EXPECT_FALSE(frame.intersects(xiZach->btnBaiBot()->frame())) << "on the deck";
    for (const auto& card : xiZach->cardsAtSeat(3))
        EXPECT_FALSE(frame.intersects(card->frame())) << "on the card at " << card->frame().minX() << "," << card->frame().minY();
}

// The right seat's bubble keeps its x from the window's right edge. While a
// game runs it stands over the top bet's line, clear of the right seat's own
// name at its place by the deck; once no game runs it stands between the two
// bets, clear of the top bet's text.
TEST_F(XiZachGameFlowTest, TheRightSeatsBubbleClearsItsNameDuringAGameAndTheTopBetAfterIt)
{
    if (platform::Device::isPad())
        GTEST_SKIP() << "the phone's bubble";
    // The dealer at the left: the top seat has a bet.
    joinXiZach(kAn, fourSeats());
    for (const auto& bet : { std::pair { kMe, 5000 }, { kDung, 2000 }, { kCuong, 10000 } }) {
        deliver(betReply(bet.first, bet.second), [&] {
            return xiZach->lblCuoc(xiZach->getSeatFromID(bet.first))->text().starts_with(Util::formatNumber(bet.second));
        });
    }
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
    ASSERT_EQ(xiZach->getSeatFromID(kDung), 1);
    auto bubble = xiZach->chatBubble(1);

    deliver(scoreReply(kDung, "Quắc rồi!"), [&] { return bubbleSays(1, "Quắc rồi!"); });
    EXPECT_FALSE(bubble->frame().intersects(textOf(*xiZach->lblName(1)))) << "on his name at y " << bubble->frame().minY();
    EXPECT_FALSE(bubble->frame().intersects(textOf(*xiZach->lblName(2)))) << "on the top seat's name";

    deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, { 24, 37 } }, { kCuong, { 32, 22, 17 } }, { kDung, { 44, 30, 3 } } }),
        [&] { return xiZach->isGameEnd(); });
    driver.advance(3.2);
    deliver(bonusReply(kDung, 2000, "Thắng +2,000"), [&] { return bubbleSays(1, "Thắng +2,000"); });
    auto topBet = xiZach->lblCuoc(2);
    ASSERT_TRUE(topBet && !topBet->text().empty());
    EXPECT_FALSE(bubble->frame().intersects(textOf(*topBet))) << "on the top bet at y " << bubble->frame().minY();
}

// A line still shown when a game starts or ends moves at once to the place of
// the new state, as one drawn then would.
TEST_F(XiZachGameFlowTest, ALineStillShownMovesWithTheGamesStartAndEnd)
{
    if (platform::Device::isPad())
        GTEST_SKIP() << "the phone's bubbles";
    joinXiZach(kAn, fourSeats());
    ASSERT_EQ(xiZach->getSeatFromID(kDung), 1);
    auto bubble = xiZach->chatBubble(1);
    deliver(scoreReply(kDung, "Chờ tí"), [&] { return bubbleSays(1, "Chờ tí"); });
    const double idleTop = bubble->frame().minY();

    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    ASSERT_FALSE(bubble->isHidden());
    const double playingTop = bubble->frame().minY();
    EXPECT_NE(playingTop, idleTop) << "still at the place for no game";

    deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, { 24, 37 } }, { kCuong, { 32, 22, 17 } }, { kDung, { 44, 30, 3 } } }),
        [&] { return xiZach->isGameEnd(); });
    ASSERT_FALSE(bubble->isHidden());
    EXPECT_EQ(bubble->frame().minY(), idleTop) << "still at the place for a running game";
}

// The results are read stake against hand: every bet still shows whole once
// the hands lie at their shown size, with three and with five cards a hand.
TEST_F(XiZachGameFlowTest, AtTheEndNoShownHandCoversAStake)
{
    const auto seats = fourSeats();
    // The dealer at the top leaves both side seats a bet; at the left, the top seat.
    for (const auto& [dealer, held] : { std::pair { kCuong, size_t { 3 } }, { kCuong, size_t { 5 } }, { kAn, size_t { 3 } },
             { kAn, size_t { 5 } } }) {
        SCOPED_TRACE(testing::Message() << "dealer " << dealer << ", " << held << " cards");
        joinXiZach(dealer, seats);
        for (const auto& bet : { std::pair { kMe, 5000 }, { kDung, 2000 }, { kAn, 100000 }, { kCuong, 10000 } }) {
            if (bet.first == dealer)
                continue;
            deliver(betReply(bet.first, bet.second), [&] {
                return xiZach->lblCuoc(xiZach->getSeatFromID(bet.first))->text().starts_with(Util::formatNumber(bet.second));
            });
        }
        deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
        waitForDeal();
        const Bytes hand = held == 3 ? Bytes { 32, 22, 17 } : Bytes { 1, 2, 3, 44, 30 };
        deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, hand }, { kCuong, hand }, { kDung, hand } }),
            [&] { return xiZach->isGameEnd(); });
        driver.advance(3.2);
        for (int32_t seat = 0; seat < 4; ++seat) {
            auto bet = xiZach->lblCuoc(seat);
            if (!bet || bet->isHidden() || bet->text().empty())
                continue;
            const double width = bet->font().widthOf(bet->text());
            const platform::Rect text { bet->frame().midX() - width / 2, bet->frame().minY(), width, bet->frame().height() };
            for (int32_t owner = 1; owner < 4; ++owner) {
                for (const auto& card : xiZach->cardsAtSeat(owner))
                    EXPECT_FALSE(card->frame().intersects(text)) << bet->text() << " under a card of seat " << owner;
            }
        }
        tapStart();
    }
}

// A full table on the phone reads seat by seat: no two seats' avatars touch,
// each mark (the dealer's crown, a ready mark) stands by its own avatar, every
// name, money and bet stays well inside the window, and a hand shown at the
// end lies either on the felt or off the table, never across its rim.
TEST_F(XiZachGameFlowTest, EverySeatStandsApartInsideTheWindowAndNoShownHandCrossesTheRim)
{
    constexpr double kAvatarsApart = 12;
    constexpr double kTextInside = 10;
    const auto seats = fourSeats();
    joinXiZach(kAn, seats);
    for (const auto& bet : { std::pair { kDung, 2000 }, { kCuong, 10000 } }) {
        deliver(betReply(bet.first, bet.second),
            [&] { return xiZach->lblCuoc(xiZach->getSeatFromID(bet.first))->text().starts_with(Util::formatNumber(bet.second)); });
    }

    auto apart = [](const platform::Rect& a, const platform::Rect& b) {
        const double dx = std::max({ 0.0, a.minX() - b.maxX(), b.minX() - a.maxX() });
        const double dy = std::max({ 0.0, a.minY() - b.maxY(), b.minY() - a.maxY() });
        return std::hypot(dx, dy);
    };
    auto frameOf = [&](int32_t seat) { return xiZach->btnSeat(seat)->frame(); };
    const platform::Rect window = xiZach->view().bounds();
    const platform::Rect inside { window.minX() + kTextInside, window.minY(), window.width() - 2 * kTextInside, window.height() };
    for (int32_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        for (int32_t other = seat + 1; other < 4; ++other)
            EXPECT_GE(apart(frameOf(seat), frameOf(other)), kAvatarsApart) << "seat " << other;
        if (auto mark = xiZach->okMark(seat); mark && !mark->isHidden() && mark->image()) {
            for (int32_t other = 0; other < 4; ++other) {
                if (other != seat) {
                    EXPECT_LT(apart(mark->frame(), frameOf(seat)) + kAvatarsApart, apart(mark->frame(), frameOf(other))) << "seat " << other;
                }
            }
        }
        for (const auto& label : { xiZach->lblName(seat), xiZach->lblMoney(seat), xiZach->lblCuoc(seat) }) {
            if (!label || label->isHidden() || label->text().empty())
                continue;
            const double width = std::min(label->frame().width(), label->font().widthOf(label->text()));
            const double left = label->textAlignment() == platform::TextAlignment::Center ? label->frame().midX() - width / 2 : label->frame().minX();
            EXPECT_GE(left, inside.minX()) << label->text();
            EXPECT_LE(left + width, inside.maxX()) << label->text();
        }
    }

    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
    deliver(stopReply({ { kMe, { 5, 40, 12 } }, { kAn, { 24, 37 } }, { kCuong, { 32, 22, 17 } }, { kDung, { 44, 30, 3 } } }),
        [&] { return xiZach->isGameEnd(); });
    driver.advance(3.2);
    const platform::Rect board = xiZach->imgBoard()->frame();
    const platform::Rect felt = board.insetBy(xiZach->imgBoard()->borderWidth(), xiZach->imgBoard()->borderWidth());
    for (int32_t seat = 1; seat < 4; ++seat) {
        for (const auto& card : xiZach->cardsAtSeat(seat)) {
            const platform::Rect frame = card->frame();
            EXPECT_TRUE(felt.unionWith(frame) == felt || !frame.intersects(board)) << "seat " << seat << " card at " << frame.minX() << ", " << frame.minY();
        }
    }
}

// While a game runs the table zooms in: the four names move over the table,
// the bottom and top ones centred, the right one from its left edge, the left
// one to its right edge, in bold 15; the end puts them back where the table
// lays them, aligned as there, in plain 15.
struct ZoomedNames {
    platform::Device::Idiom idiom;
    platform::Point centres[4];
};

class XiZachZoomTest : public XiZachGameFlowTest, public ::testing::WithParamInterface<ZoomedNames> {
protected:
    ~XiZachZoomTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

TEST_P(XiZachZoomTest, TheNamesMoveOverTheTableForTheGameAndBackAfterIt)
{
    using platform::TextAlignment;
    const TextAlignment zoomed[4] { TextAlignment::Center, TextAlignment::Left, TextAlignment::Center, TextAlignment::Right };
    const TextAlignment laid[4] { TextAlignment::Left, TextAlignment::Center, TextAlignment::Left, TextAlignment::Center };
    platform::Device::setIdiom(GetParam().idiom);
    joinXiZach();
    std::vector<platform::Point> names;
    for (int32_t seat = 0; seat < 4; ++seat)
        names.push_back(xiZach->lblName(seat)->center());
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto name = xiZach->lblName(seat);
        EXPECT_EQ(name->center(), GetParam().centres[seat]) << "seat " << seat;
        EXPECT_EQ(name->textAlignment(), zoomed[seat]) << "seat " << seat;
        EXPECT_TRUE(name->font() == platform::Font::boldSystemFont(15)) << "seat " << seat;
    }
    deliver(stopReply({ { kMe, { 5, 40 } } }), [&] { return xiZach->isGameEnd(); });
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto name = xiZach->lblName(seat);
        EXPECT_EQ(name->center(), names[static_cast<size_t>(seat)]) << "seat " << seat;
        EXPECT_EQ(name->textAlignment(), laid[seat]) << "seat " << seat;
        EXPECT_TRUE(name->font() == platform::Font::systemFont(15)) << "seat " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, XiZachZoomTest,
    ::testing::Values(ZoomedNames { platform::Device::Idiom::Phone, { { 240, 180 }, { 345, 120 }, { 240, 106 }, { 135, 120 } } },
        ZoomedNames { platform::Device::Idiom::Pad, { { 510, 480 }, { 700, 400 }, { 510, 220 }, { 180, 400 } } }),
    [](const ::testing::TestParamInfo<ZoomedNames>& info) {
        return info.param.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone";
    });

TEST_F(XiZachGameFlowTest, TheDealerChecksAHandOnceOnHisTurnOnly)
{
    // The user owns the table; An and Cuong are ready.
    joinXiZach(kMe, { { kAn, "an", true }, { kMe, "binh", false }, { -1, "", false }, { kCuong, "cuong", true } });
    EXPECT_EQ(startTitle(), text("VURO_start"));
    EXPECT_EQ(secondTitle(), text("VURO_option"));
    tapStart();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_START), (Bytes { 2, 5 }));
    deliver(startReply(kAn, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();

    // Not his turn yet: a tap on An's card asks nothing. (His second card lies
    // over the first; the first shows its top.)
    tapView(*xiZach->cardsAtSeat(3)[1]);
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_ADD_CARD));

    deliver(turnReply(kMe, 20), [&] { return xiZach->nextPlayer() == kMe; });
    tapView(*xiZach->cardsAtSeat(3)[1]);
    EXPECT_EQ(requestPayload(XiZachService::CS_ADD_CARD), (Bytes { 2, 5, 0, 0, 0, 7 }));
    driver.tapAt(onScreen({ 30, 94 }));
    driver.runUntilIdle();
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_ADD_CARD));
    // Cuong's seat button asks for his hand at each press, since it marks
    // nothing; once a tap on his cards has checked his hand it asks nothing.
    auto cuongInfo = std::dynamic_pointer_cast<platform::Control>(xiZach->outletNamed("btnInfo2"));
    ASSERT_TRUE(cuongInfo);
    for (int press = 0; press < 2; ++press) {
        xiZach->clickViewPlayerInfo(*cuongInfo);
        EXPECT_EQ(requestPayload(XiZachService::CS_ADD_CARD), (Bytes { 2, 5, 0, 0, 0, 9 }));
    }
    tapView(*xiZach->cardsAtSeat(2)[1]);
    EXPECT_EQ(requestPayload(XiZachService::CS_ADD_CARD), (Bytes { 2, 5, 0, 0, 0, 9 }));
    xiZach->clickViewPlayerInfo(*cuongInfo);
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_ADD_CARD));
    // The server shows the checked hand to everybody.
    deliver(shownReply(kAn, { 8, 9 }), [&] { return shownAt(3) == std::vector<bool> { true, true }; });
    // A tap on the user's own card only plays the turning sound.
    tapView(*xiZach->cardsAtSeat(0)[0]);
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_MOVE));
}

// While the dealer is to act, a seat's button asks for that player's hand
// whoever presses it; a tap on the cards asks only for the dealer himself.
TEST_F(XiZachGameFlowTest, ASeatsButtonAsksTheDealersCheckWhileTheDealerIsToAct)
{
    joinXiZach();
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
    auto cuongInfo = std::dynamic_pointer_cast<platform::Control>(xiZach->outletNamed("btnInfo2"));
    ASSERT_TRUE(cuongInfo);
    xiZach->clickViewPlayerInfo(*cuongInfo);
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_ADD_CARD));
    deliver(turnReply(kAn, 20), [&] { return xiZach->nextPlayer() == kAn; });
    tapView(*xiZach->cardsAtSeat(2)[1]);
    EXPECT_FALSE(server.sentBeforeBarrier(XiZachService::CS_ADD_CARD));
    xiZach->clickViewPlayerInfo(*cuongInfo);
    EXPECT_EQ(requestPayload(XiZachService::CS_ADD_CARD), (Bytes { 2, 5, 0, 0, 0, 9 }));
}

// Clearing the top seat takes its avatar's picture too.
TEST_F(XiZachGameFlowTest, ClearingTheTopSeatDropsItsAvatarsPicture)
{
    joinXiZach();
    auto avatar = xiZach->ava(2);
    ASSERT_TRUE(avatar && avatar->image());
    xiZach->unsetSeatInfoWithSeat(2);
    EXPECT_FALSE(avatar->image());
}

TEST_F(XiZachGameFlowTest, ABurstOfMoneyEventsPlaysTheCoinSoundOnce)
{
    joinXiZach();
    deliver(bonusReply(kAn, 100, "a"), [&] { return xiZach->waitToPlayNextSound(); });
    deliver(bonusReply(kCuong, -100, "b"), [&] { return bubbleSays(2, "b"); });
    EXPECT_TRUE(xiZach->waitToPlayNextSound());
    driver.advance(1.6);
    EXPECT_FALSE(xiZach->waitToPlayNextSound());
}

TEST_F(XiZachGameFlowTest, JoiningARunningGameWatchesAndSeesNoDraws)
{
    joinXiZach();
    ReplyBytes playing(XiZachMessageHandler::SC_PLAYING);
    playing.byte(kRoom).byte(kBoard).byte(20).byte(1).int32(kAn).byte(2).byte(1).byte(2);
    deliver(playing, [&] { return !xiZach->isGameEnd(); });
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_playingBoard"));
    driver.tapAlertButton(driver.alertButtonTitles().front());
    EXPECT_FALSE(startShown());
    deliver(turnReply(kCuong, 10), [&] { return xiZach->nextPlayer() == kCuong; });
    deliver(drawReply(kCuong, 7), [] { return true; });
    EXPECT_TRUE(xiZach->cardsOnTable().empty());
}

} // namespace
