#pragma once

#include "games/common/support/CardTableFixture.h"

#include "games/tienlen/ui/TienLenView.h"
#include "platform/ui/Point.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The card-table fixture with helpers that play the server's side of a Tiến lên
// table and the user's fingers on it.
class TienLenTableTest : public CardTableFixture {
protected:
    TienLenTableTest();
    ~TienLenTableTest() override;

    static constexpr int8_t kSouthern = 3;
    static constexpr int8_t kNorthern = 12;

    using Ids = std::vector<uint8_t>;

    // The server makes `game` current and seats the user at room 2, board 5 with
    // An (7, the owner unless said otherwise) before and Cuong (9) after an empty
    // chair; the table screen is on top when this returns.
    TienLenView& joinTable(int8_t game, int32_t owner = kAn);

    static ReplyBytes startReply(const Ids& cards, int32_t first, int8_t interval = 20, int8_t room = kRoom,
        int8_t board = kBoard);
    static ReplyBytes moveReply(int32_t who, const Ids& cards, int32_t next, int8_t room = kRoom, int8_t board = kBoard);
    static ReplyBytes skipReply(int32_t who, int32_t next, bool clear);
    static ReplyBytes readyReply(int32_t who, bool ready);
    static ReplyBytes finishReply(int32_t who, int8_t position, int32_t exp);
    static ReplyBytes bonusReply(int32_t who, int32_t money, const std::string& text);
    static ReplyBytes stopReply();
    static ReplyBytes stopReplyShowing(int32_t who, const Ids& cards);
    static ReplyBytes forceFinishReply(int32_t owner, const Ids& cards);

    // The ids of the user's hand, in display order.
    Ids handIds() const;
    std::shared_ptr<CardView> handCard(size_t index) const;
    // A point of the table screen's view, in window coordinates.
    platform::Point onScreen(platform::Point inView) const;
    void tapCard(size_t index);
    std::string mainTitle() const;
    bool mainButtonShown() const;
    void tapMainButton();
    std::string bubbleText(int32_t bubble) const;
    bool bubbleShown(int32_t bubble) const;
    // Whether the bubble shows the line, or holds it for when the line before goes.
    bool bubbleSays(int32_t bubble, const std::string& line) const;
    // Lets the deal finish.
    void waitForDeal();

    TienLenView* table = nullptr;
};
