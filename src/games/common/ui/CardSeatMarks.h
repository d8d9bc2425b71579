#pragma once

#include "games/common/ui/SeatRotation.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Player;

namespace platform {
class Button;
class ImageView;
} // namespace platform

// The marks and buttons over the card tables' seats: the owner's mark and the
// ready players', the invitation on an empty seat's button, and the buttons
// over the seated hidden while a game runs.
class CardSeatMarks {
public:
    struct Seats {
        std::function<std::shared_ptr<Player>(int32_t seat)> playerAt;
        std::function<bool(int32_t seat)> occupied;
        std::function<std::shared_ptr<platform::ImageView>(int32_t seat)> markOf;
        std::function<std::shared_ptr<platform::Button>(int32_t seat)> buttonOf;
        std::function<int32_t()> ownerId;
    };

    explicit CardSeatMarks(Seats seats);

    // Mode 0 hides every mark; any other shows the owner's and the ready players'.
    void showMarks(int32_t mode) const;
    // The empty seats' buttons say `invite`, the others nothing.
    void invite(const std::string& invite);
    void clearInvitations();
    // Whether the seat's button offers an invitation now (says one).
    bool invites(int32_t seat) const;
    // Hides the buttons of the occupied seats, or shows every seat's button again.
    void hideButtonsOfTheSeated(bool hidden) const;

private:
    Seats m_seats;
    std::array<bool, SeatRotation::kDisplaySeats> m_invites {};
};
