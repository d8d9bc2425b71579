#pragma once

#include "app/model/Player.h"
#include "games/common/SeatCards.h"

#include <cstdint>

// A seat of the Tiến lên, Phỏm and Poker tables: the player and the seat's hand.
class TienLenPlayer : public Player, public games::SeatCards {
public:
    // Layout values kept at class level; no table behaviour depends on them.
    static float yp() { return s_yp; }
    static void setYp(float v) { s_yp = v; }
    static int32_t deltaX() { return s_deltaX; }
    static void setDeltaX(int32_t v) { s_deltaX = v; }
    static int32_t cardW() { return s_cardW; }
    static void setCardW(int32_t v) { s_cardW = v; }
    static int8_t cardH() { return s_cardH; }
    static void setCardH(int8_t v) { s_cardH = v; }

    void resetCardPosition() { }

private:
    static inline float s_yp = 0;
    static inline int32_t s_deltaX = 0;
    static inline int32_t s_cardW = 0;
    static inline int8_t s_cardH = 0;
};
