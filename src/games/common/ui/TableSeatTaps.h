#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Player;

// A tap on a seat's button at a table: an empty seat that offers an invitation
// opens the invitation popup; a seated player's seat chooses him and opens the
// menu of what the user may do to him. The table says what its seats offer; no
// seat's words are read back.
class TableSeatTaps {
public:
    static constexpr const char* kInvitePopup = "menuMoiBan";
    static constexpr const char* kPlayerMenu = "menuPlayer";

    struct Seats {
        // Whether the seat's button offers an invitation now.
        std::function<bool(int32_t seat)> invites;
        // The player the seat shows; null for none.
        std::function<std::shared_ptr<Player>(int32_t seat)> playerAt;
        // The player the table's menu is to act on; null for none.
        std::function<void(std::shared_ptr<Player>)> choose;
        // Opens the table's popup of that class over it.
        std::function<void(const std::string& className)> open;
    };

    explicit TableSeatTaps(Seats seats);

    void tap(int32_t seat) const;

private:
    static constexpr int32_t kEmptySeat = -1;

    Seats m_seats;
};
