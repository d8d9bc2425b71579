/*
 * Plays the server and the user's fingers at a bet table, and checks what the table shows.
 * joinTable selects the game, sends a join reply and stores the table that the other instance
 * helpers dereference, so it has to come before them. The static reply builders only make the
 * bytes; a test sends them through the inherited deliver, or through deliverIgnored when no
 * visible effect is expected. The larger helpers look for cards covering seat details and step the
 * manual clock through a deal to check its order and pace.
 */
#include "games/common/support/BetTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/ui/BetTableView.h"
#include "games/common/ui/GameController.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

// The base constructor runs both registrations after it has reset GameController, so the two games
// are known before the application starts.
BetTableTest::BetTableTest()
    : CardTableFixture({ &BaiCaoMessageHandler::registerWithGameController,
          &XiZachMessageHandler::registerWithGameController })
{
}

BetTableTest::~BetTableTest() = default;

std::vector<BetTableTest::Seat> BetTableTest::usualSeats()
{
    // The empty chair sits between the user and the last player, so the usual join also covers a
    // gap in the seat list.
    return { { kAn, "an", false }, { kMe, "binh", false }, { -1, "", false }, { kCuong, "cuong", true } };
}

ReplyBytes BetTableTest::joinReply(int32_t owner, const std::vector<Seat>& seats)
{
    ReplyBytes join(LobbyCommand::SC_JOINBOARD_SUCCESS);
    join.byte(kRoom).byte(kBoard).int32(owner).int32(kStake);
    for (const auto& seat : seats) {
        // An empty seat is its id of -1 and nothing more; writing the other fields for it would
        // shift everything the client reads after it.
        join.int32(seat.id);
        if (seat.id != -1)
            join.utf(seat.name).int64(seat.id == kMe ? 5000 : 9000).int16(static_cast<int16_t>(seat.id % 4)).int32(10).boolean(seat.ready);
    }
    return join;
}

BetTableView& BetTableTest::joinTable(int8_t game, int32_t owner, const std::vector<Seat>& seats)
{
    // The game must be current before the join reply goes out, since that reply does not say which
    // game it belongs to.
    selectGame(game);
    table = showTable<BetTableView>(joinReply(owner, seats));
    return *table;
}

// ASSERT leaves only this helper, so a caller that must stop on failure has to check for it, for
// instance with ASSERT_NO_FATAL_FAILURE.
void BetTableTest::deliverIgnored(const ReplyBytes& reply)
{
    // A chat line sent after it is shown only once everything before it was handled.
    ASSERT_TRUE(server.send(reply.received()));
    // The count makes each marker new. While "done 1" is still in the bubble, a wait for "done 2"
    // cannot be met by it, and no earlier marker contains a later one.
    const std::string done = "done " + std::to_string(++m_markers);
    ReplyBytes marker(LobbyCommand::SC_BUZZ);
    marker.utf("marker").utf(done);
    ASSERT_TRUE(server.send(marker.received()));
    // Bubble 4 lies past the seats 0 to 3 that the seat helpers walk.
    ASSERT_TRUE(waitUntil([this, done] { return bubbleSays(4, "marker: " + done); }));
    driver.runUntilIdle();
}

ReplyBytes BetTableTest::readyReply(int32_t who, bool ready)
{
    return std::move(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(who).boolean(ready));
}

ReplyBytes BetTableTest::betReply(int32_t who, int32_t money)
{
    return std::move(ReplyBytes(LobbyCommand::SC_STAKE).byte(kRoom).byte(kBoard).int32(who).int32(money));
}

ReplyBytes BetTableTest::bonusReply(int32_t who, int32_t money, const std::string& line)
{
    return std::move(ReplyBytes(LobbyCommand::SC_BONUS_MONEY).byte(kRoom).byte(kBoard).int32(who).int32(money).utf(line));
}

ReplyBytes BetTableTest::scoreReply(int32_t who, const std::string& line)
{
    // A score, like a ready reply, carries no room or board, unlike the bet, bonus and kick
    // replies.
    return std::move(ReplyBytes(LobbyCommand::SC_SCORE).int32(who).utf(line));
}

ReplyBytes BetTableTest::kickReply(int32_t who)
{
    return std::move(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(who));
}

std::string BetTableTest::startTitle() const { return table->btnStart()->titleLabel().text(); }
bool BetTableTest::startShown() const { return !table->btnStart()->isHidden(); }

std::string BetTableTest::secondTitle() const
{
    // Reads the title set for the normal state, with an empty string when there is none, whereas
    // startTitle reads the text on the label itself.
    return table->btnAutoSelected()->titleForState(platform::ControlStates::Normal).value_or("");
}

bool BetTableTest::secondShown() const { return !table->btnAutoSelected()->isHidden(); }

void BetTableTest::tapStart()
{
    // The driver taps the button on the screen instead of calling its handler, and the loop then
    // runs until idle so that a test sees the result at once.
    ASSERT_TRUE(driver.tap(*table->btnStart()));
    driver.runUntilIdle();
}

void BetTableTest::tapSecond()
{
    ASSERT_TRUE(driver.tap(*table->btnAutoSelected()));
    driver.runUntilIdle();
}

void BetTableTest::tapView(const platform::View& view)
{
    ASSERT_TRUE(driver.tap(view));
    driver.runUntilIdle();
}

// Finds the view's top left corner from its centre, then adds the point. With a 480 by 320 view
// centred at (250, 170), the corner is (10, 10) and the point (10, 20) becomes (20, 30). This
// holds only while the view is neither scaled nor rotated.
platform::Point BetTableTest::onScreen(platform::Point inView) const
{
    const platform::Rect bounds = table->view().bounds();
    const platform::Point centre = testing_support::UiDriver::centreOf(table->view());
    return { centre.x - bounds.size.width / 2 + inView.x, centre.y - bounds.size.height / 2 + inView.y };
}

std::vector<std::string> BetTableTest::seatsUnderCards() const
{
    std::vector<std::string> under;
    // Narrows a label's frame to its text, because a card over the blank part of a label hides
    // nothing.
    auto written = [](const platform::Label& label) {
        // Text wider than its label is counted only up to the label's width.
        const double width = std::min(label.frame().width(), label.font().widthOf(label.text()));
        double left = label.frame().minX();
        // For a label from x 10 to 110 with text 40 wide, centred text starts at 60 - 20 = 40, and
        // right-aligned text at 110 - 40 = 70.
        if (label.textAlignment() == platform::TextAlignment::Center)
            left = label.frame().midX() - width / 2;
        else if (label.textAlignment() == platform::TextAlignment::Right)
            left = label.frame().maxX() - width;
        // The line's glyphs, centred in the label's height.
        const double height = std::min(label.frame().height(), label.font().pointSize());
        return platform::Rect { left, label.frame().midY() - height / 2, width, height };
    };
    for (int32_t seat = 0; seat < 4; ++seat) {
        std::vector<std::pair<std::string, platform::Rect>> parts;
        if (auto frame = table->btnSeat(seat); frame && !frame->isHidden())
            parts.emplace_back("avatar's frame", frame->frame());
        if (auto avatar = table->ava(seat); avatar && !avatar->isHidden())
            parts.emplace_back("avatar", avatar->frame());
        // A mark without an image shows nothing, so it cannot be covered.
        if (auto mark = table->okMark(seat); mark && !mark->isHidden() && mark->image())
            parts.emplace_back("mark", mark->frame());
        for (const auto& [what, label] : { std::pair { "name", table->lblName(seat) }, { "money", table->lblMoney(seat) },
                 { "bet", table->lblCuoc(seat) } }) {
            if (label && !label->isHidden() && !label->text().empty())
                parts.emplace_back(what, written(*label));
        }
        // Frames are compared without conversion, so cards and seat parts must share one
        // superview. Two cards over the same name give two lines; an empty result means no
        // overlap.
        for (const auto& card : table->cardsOnTable()) {
            for (const auto& [what, frame] : parts) {
                if (card->frame().intersects(frame)) {
                    under.push_back("seat " + std::to_string(seat) + "'s " + what + " under a card at "
                        + std::to_string(card->frame().minX()) + "," + std::to_string(card->frame().minY()));
                }
            }
        }
    }
    return under;
}

bool BetTableTest::bubbleSays(int32_t bubble, const std::string& line) const
{
    // The stored chat text is tried first, so a line counts even if the bubble is not showing it.
    // The match is on a part of the text, and the index must be one that chatPlayers() has.
    if (table->chatPlayers()[bubble].find(line) != std::string::npos)
        return true;
    auto chat = table->chatBubble(bubble);
    if (!chat || chat->isHidden() || chat->subviews().empty())
        return false;
    // Only the first subview is examined; if it is not a CustomLabel the answer is false.
    auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    return label && label->text().find(line) != std::string::npos;
}

void BetTableTest::expectDeal(const std::vector<DealtCard>& order, double stepSeconds)
{
    constexpr double kTick = 0.01;
    struct Arrival {
        DealtCard card;
        double after = 0;
    };
    const double begun = clock.now();
    std::vector<Arrival> arrivals;
    // Cards are told apart by address, so each is recorded once, at the first look that finds it
    // on the table.
    std::set<const BCCardView*> seen;
    // Cards that turn up in the same look are recorded by seat and then by position, not in their
    // true order, so the deal's step must be longer than one tick.
    const auto look = [&] {
        for (int32_t seat = 0; seat < 4; ++seat) {
            const auto hand = table->cardsAtSeat(seat);
            for (size_t position = 0; position < hand.size(); ++position) {
                // A card may already be in a hand without being on the table's view; it counts as
                // arrived only once it is there.
                if (hand[position]->superview() == &table->view() && seen.insert(hand[position].get()).second)
                    arrivals.push_back({ { seat, position }, clock.now() - begun });
            }
        }
    };
    // Looks before the clock moves, so the first card is recorded at 0 seconds.
    look();
    // The limit of 1000 ticks stops a deal that does not end after 10 seconds of manual time.
    for (int tick = 0; tick < 1000 && table->isDealing(); ++tick) {
        driver.advance(kTick);
        look();
    }
    EXPECT_FALSE(table->isDealing()) << "the deal did not end";
    // Fatal, because the loop below indexes both lists by the same position.
    ASSERT_EQ(arrivals.size(), order.size());
    // With a step of 0.2 seconds, card 3 is expected at 0.6, give or take one tick; the extra 1e-6
    // absorbs rounding from adding up ticks.
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE("card " + std::to_string(k) + " of the deal");
        EXPECT_EQ(arrivals[k].card.seat, order[k].seat);
        EXPECT_EQ(arrivals[k].card.position, order[k].position);
        // Seen at the first tick at or after its step.
        EXPECT_NEAR(arrivals[k].after, static_cast<double>(k) * stepSeconds, kTick + 1e-6);
    }
}
