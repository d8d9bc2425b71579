#pragma once

#include <cstdint>

// What the Ba cây and Xì dách event handlers call on their table screen beyond
// the card table's operations: the tables where the owner deals and the other
// players bet. All on the main thread.
class BetTableScreen {
public:
    virtual ~BetTableScreen() = default;

    // Whether a game of the user's runs.
    virtual void setModeWithHas(bool has) = 0;
    // A bet of `amount` by `who`; at the join, the stake as the user's own bet.
    virtual void setMoneyOnBoard(int32_t amount, int32_t who) = 0;
};
