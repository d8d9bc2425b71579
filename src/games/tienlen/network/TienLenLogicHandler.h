#pragma once

#include "games/common/ui/CardTableEvents.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/CardInfo.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CardTableScreen;
class TienLenService;

// Carries what the southern Tiến lên message handler read to the table screen:
// the events every card table shares (CardTableEvents), and the game's deal,
// moves, skips, finishes and instant wins. Entry points run on the reading
// thread: they test the event against the open table where the game asks it
// there, and post the values to the main thread, where the screen is called. The
// northern handler is the same class with the differences its subclass gives.
class TienLenLogicHandler : public CardTableEvents {
public:
    static TienLenLogicHandler& getInstance();

    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards, int32_t interval,
        int32_t whoMoveFirst);
    void onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<uint8_t> cards, int32_t nextMove);
    void onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t whoSkip, int32_t nextMove, bool clearCurrentCards);
    void onStopGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoShowCard, std::vector<uint8_t> cardsShow);
    void onSomeOneFinishWithRoomId(int8_t roomId, int8_t boardId, int32_t whoFinish, int8_t position, int32_t money,
        int32_t exp);
    void onForceFinishWithRoomId(int8_t roomId, int8_t boardId, CardInfo forceFinishCards);

protected:
    // `southernLogs`: the southern table's extra debug lines and "my id".
    TienLenLogicHandler(int32_t gameId, bool southernLogs);

    // The variant's differences.
    // Whether the first-match flag is raised when others join or leave and
    // cleared when a game stops (southern), or only raised when the user joins.
    virtual bool firstMatchFollowsTheTable() const { return true; }
    virtual bool checkForceFinish(std::span<const uint8_t> dealt, bool newGame) const;
    // Claims beyond the common instant win: none in the south.
    virtual int extraClaims(std::span<const uint8_t>, bool, int32_t) const { return 0; }
    virtual TienLenService& service() const;

private:
    bool isGameScreen(CardTableScreen& table) const override;
    void joinRead(bool seatsMe) const override;
    void readyRead(int32_t userId) const override;
    void bonusRead(int32_t userId, int32_t money, const std::string& text) const override;
    void joined(CardTableScreen& table, int32_t money) override;
    void someoneJoins(CardTableScreen& table) override;
    void removeLeaver(CardTableScreen& table, int32_t leaveId) override;
    void stakeSet(CardTableScreen& table, int32_t money, int32_t who) override;
    void moveRefused(CardTableScreen& table, const std::string& info) override;

    void startGame(std::vector<uint8_t> cards, int32_t interval, int32_t whoMoveFirst, int8_t roomId, int8_t boardId);

    bool m_southernLogs;
};
