#pragma once

#include "games/common/support/CardTableFixture.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BetTableView;

// The card-table fixture with helpers that play the server's side of a Ba cây or
// Xì dách table and the user's fingers on it.
class BetTableTest : public CardTableFixture {
protected:
    BetTableTest();
    ~BetTableTest() override;

    static constexpr int32_t kStake = 100;

    struct Seat {
        int32_t id = -1;
        std::string name;
        bool ready = false;
    };
    // An (the owner unless said otherwise), the user, an empty chair, Cuong (ready).
    static std::vector<Seat> usualSeats();

    // The server makes `game` current and seats the user at room 2, board 5; the
    // table is on top when this returns.
    BetTableView& joinTable(int8_t game, int32_t owner = kAn, const std::vector<Seat>& seats = usualSeats());
    static ReplyBytes joinReply(int32_t owner, const std::vector<Seat>& seats);

    // Sends a reply the table must ignore, and lets the main loop run over it.
    void deliverIgnored(const ReplyBytes& reply);

    static ReplyBytes readyReply(int32_t who, bool ready);
    static ReplyBytes betReply(int32_t who, int32_t money);
    static ReplyBytes bonusReply(int32_t who, int32_t money, const std::string& text);
    static ReplyBytes scoreReply(int32_t who, const std::string& text);
    static ReplyBytes kickReply(int32_t who);

    std::string startTitle() const;
    bool startShown() const;
    std::string secondTitle() const;
    bool secondShown() const;
    void tapStart();
    void tapSecond();
    void tapView(const platform::View& view);
    // A point of the table's view, in window coordinates.
    platform::Point onScreen(platform::Point inView) const;
    bool bubbleSays(int32_t bubble, const std::string& line) const;
    // What of a seat (its avatar's frame, its mark, its name, money and bet
    // as written) lies under a card on the table: one line each.
    std::vector<std::string> seatsUnderCards() const;

    // A card of the deal: its display seat and its place in that seat's hand.
    struct DealtCard {
        int32_t seat = -1;
        size_t position = 0;
    };
    // Steps the clock through the deal under way, a hundredth of a second at a
    // time, and expects its cards to come onto the table in `order`, one every
    // `stepSeconds`, the first at once. Call it right after the start.
    void expectDeal(const std::vector<DealtCard>& order, double stepSeconds);

    BetTableView* table = nullptr;

private:
    int m_markers = 0;
};
