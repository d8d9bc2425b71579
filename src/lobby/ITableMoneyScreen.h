#pragma once

#include "lobby/ILobbyScreen.h"

#include <cstdint>

// A table screen that shows the signed-in player's money in its own label (every
// table but poker's).
class ITableMoneyScreen : public virtual ILobbyScreen {
public:
    virtual void updateMoneyWithUserId(int32_t userId, int64_t money) = 0;
};
