#pragma once

#include "games/common/support/CardTableFixture.h"

#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/ui/Point.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The card-table fixture with helpers that play the server's side of a Phỏm
// table and the user's fingers on it. Seats: An (7, the owner) on the left,
// nobody on the right, Cuong (9) on top.
class PhomTableTest : public CardTableFixture {
protected:
    PhomTableTest();
    ~PhomTableTest() override;

    static constexpr int8_t kPhom = 13;

    using Ids = std::vector<uint8_t>;
    // Nine cards with no set among them.
    inline static const Ids kLooseHand { 0, 5, 10, 15, 21, 26, 31, 44, 49 };
    // Ace-low ids, 4 x rank + suit (rank 0 the ace). Three 5s, the 6-7-8 of
    // suit 0, the 2 of suit 3, the Q of suit 2 and the K of suit 1.
    inline static const Ids kDeal { 16, 17, 18, 20, 24, 28, 7, 46, 49 };

    PhomNewView& joinTable();
    // Ready, then the deal of `cards` with An moving and laying down first.
    void startGame(const Ids& cards, int32_t firstHa = kAn, int8_t interval = 20);

    // Sends a reply and lets the main thread apply it (for replies whose effect is nothing).
    void deliverAndSettle(const ReplyBytes& reply);
    // Takes every request the client has sent so far (the hand's reports after each change).
    void forgetRequestsSoFar();

    static ReplyBytes startReply(const Ids& cards, int32_t whoMoveFirst, int32_t firstHa, int8_t interval = 20);
    static ReplyBytes moveReply(int32_t discarder, int32_t next, uint8_t card, int8_t index);
    static ReplyBytes tableReply(int16_t command);
    static ReplyBytes cardsReply(int16_t command, const Ids& cards);

    Ids handIds() const;
    std::shared_ptr<CardViewPhom> handCard(uint8_t id) const;
    platform::Point onScreen(platform::Point inView) const;
    void tapCard(uint8_t id);
    // Presses on a hand card and lets go at `to` (screen view coordinates).
    void dragCard(uint8_t id, platform::Point to);
    std::string mainTitle() const;
    bool mainButtonShown() const;
    void tapMainButton();
    bool bubbleSays(int32_t bubble, const std::string& line) const;

    PhomNewView* table = nullptr;
};
