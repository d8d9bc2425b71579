#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the Tiến lên logic handlers of both variants call on their table screen
// beyond the card table's operations (CardTableScreen). All on the main thread.
class TienLenScreen {
public:
    virtual ~TienLenScreen() = default;

    bool isFirstMatch() const { return m_isFirstMatch; }
    void setIsFirstMatch(bool first) { m_isFirstMatch = first; }

    virtual void setModeWithHas(bool has) = 0;
    // The deal: the first mover, the seconds per turn and the 13 ids as dealt.
    virtual void startWithWhoMoveFirst(int32_t whoFirst, int32_t interval, std::span<const uint8_t> cards) = 0;
    virtual void moveWithPlayerId(int32_t whoMove, std::span<const uint8_t> cards, int32_t nextMove) = 0;
    virtual void skipWithWho(int32_t whoSkip, int32_t nextMove, bool clearCurrentCards) = 0;
    virtual void moveErrorWithInfo(const std::string& info) = 0;
    virtual void finishWithWho(int32_t whoFinish, int8_t position, int32_t money, int32_t exp) = 0;
    virtual void showCardsWithWho(int32_t who, std::span<const uint8_t> cards) = 0;
    virtual void setMoneyOnBoard(int32_t stake) = 0;

private:
    bool m_isFirstMatch = false;
};
