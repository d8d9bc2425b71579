#pragma once

#include "games/common/support/CardTableFixture.h"

#include "games/poker/ui/PokerView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The card-table fixture with helpers that play the server's side of a Poker
// table at room 2, board 5 and the user's fingers on it.
class PokerTableTest : public CardTableFixture {
protected:
    PokerTableTest();
    ~PokerTableTest() override;

    static constexpr int32_t kDung = 11;

    using Ints = std::vector<int32_t>;

    // One place of the join reply: a user id and a name, or -1 for an empty one.
    struct Place {
        int32_t id = -1;
        std::string name;
    };
    using Places = std::vector<Place>;
    // The user seated at slot 4 (drawn at the bottom), An at slot 0 (drawn at
    // display seat 5), Dung at slot 2 (not drawn), Cuong at slot 6 (display
    // seat 2), and one empty watcher's place behind the nine slots.
    static Places seatedTable();

    // The server makes Poker current and answers the join with these places
    // (owner An, stake 100); the table screen is on top when this returns.
    PokerView& joinTable(const Places& places);
    // The stacks of the players at the table (sub-command 28).
    void sendStacks(const std::vector<std::pair<int32_t, int32_t>>& stacks);

    // Sends a reply and lets the main thread take it in, whatever it does.
    void deliverAndSettle(const ReplyBytes& reply);

    static ReplyBytes startReply(int32_t dealer, int32_t small, int32_t big, int32_t money, int32_t first,
        const std::vector<std::pair<int32_t, int32_t>>& antes = {}, std::pair<int8_t, int8_t> cards = { 4, 9 },
        int8_t room = kRoom, int8_t board = kBoard);
    // Command 21 with a sub-command, room and board, then the given Ints.
    static ReplyBytes moveReply(int8_t sub, const Ints& fields, int8_t room = kRoom, int8_t board = kBoard);
    static ReplyBytes streetReply(int8_t sub, int32_t cur, const std::vector<int8_t>& cards, const Ints& pots);
    static ReplyBytes showdownReply(const std::string& hand, int32_t winner, int32_t winMoney,
        const std::vector<int8_t>& cards);
    // Command 82 with a sub-command, room and board; the fields follow with the
    // caller's own writes.
    static ReplyBytes pokerCommand(int8_t sub);
    static ReplyBytes stopReply();

    // The text of a seat's labels, by display seat.
    std::string nameAt(int32_t seat) const;
    std::string stackAt(int32_t seat) const;
    std::string chipsAt(int32_t seat) const;
    std::string seatTitle(int32_t seat) const;
    // Action codes whose buttons show, in code order.
    Ints shownActions() const;
    void tapSeat(int32_t seat);
    void tapAction(int32_t code);
    // The notice shown over the board, its lines joined by a blank.
    std::string noticeText() const;
    // The popup of a table shown over it now.
    bool popupShown(const std::shared_ptr<platform::ViewController>& popup) const;

    PokerView* table = nullptr;

private:
    int m_settled = 0;
};
