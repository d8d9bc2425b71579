#pragma once

#include <cstdint>
#include <string>

// What a table hands to its small player card: one player's nick, money, level,
// wins, losses and give-ups.
class TablePlayerInfoPopup {
public:
    virtual ~TablePlayerInfoPopup() = default;

    virtual void loadInfoWithName(const std::string& name, int64_t money, int32_t level, int32_t wins, int32_t losses,
        int32_t giveUps) = 0;
};
