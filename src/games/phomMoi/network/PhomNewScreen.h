#pragma once

#include "games/phomMoi/network/PhomPlayingState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the Phỏm logic handler calls on the Phỏm table beyond the card table's
// operations (CardTableScreen). All on the main thread, with values as read.
class PhomNewScreen {
public:
    virtual ~PhomNewScreen() = default;

    // The twelve card slots of a lay-down and a full hand; 255 (-1) is empty.
    static constexpr size_t kLaidDownSlots = 12;
    using LaidDown = std::array<int8_t, kLaidDownSlots>;

    virtual void setModeWithHas(bool has) = 0;
    virtual void setMoneyOnBoard(int32_t stake) = 0;
    virtual void start(int32_t interval, const std::vector<uint8_t>& myCards, int32_t whoMoveFirst, int32_t firstHa) = 0;
    virtual void onFire(int32_t discarder, int32_t next, int8_t cardFire, int8_t numCard) = 0;
    virtual void onSkipPlayer(int32_t curPlayer, int32_t firHa) = 0;
    virtual void onFinish(int32_t score, const std::vector<int32_t>& cardR, int32_t userId) = 0;
    virtual void moveErrorWithInfo(const std::string& info) = 0;
    virtual void onPlaying(int32_t interval, int32_t curPlayer, int32_t firPlayer, const PhomPlayingState& state) = 0;
    virtual void onGetCard(int8_t card) = 0;
    virtual void onEatCard(bool isEat, int32_t numEat, int32_t firHa, int8_t nCard) = 0;
    virtual void onHaPhom(const LaidDown& cards, bool isU) = 0;
    virtual void onUWithUserID(int32_t userId, int8_t uKind, const LaidDown& cards, int32_t length) = 0;
    virtual void onAddCard(int32_t userAdd, int8_t cardId, const std::vector<int32_t>& cardAdd) = 0;
    virtual void onDenBai(int32_t winId, int32_t orderMoney) = 0;
    virtual void onOnceWin(int32_t money) = 0;
};
