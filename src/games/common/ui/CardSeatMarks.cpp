#include "games/common/ui/CardSeatMarks.h"

#include "app/model/Player.h"
#include "games/common/ui/SeatRotation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <utility>

namespace {

constexpr int32_t kNoPlayer = -1;

} // namespace

CardSeatMarks::CardSeatMarks(Seats seats) : m_seats(std::move(seats)) { }

void CardSeatMarks::showMarks(int32_t mode) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto mark = m_seats.markOf(seat);
        if (!mark)
            continue;
        auto player = m_seats.playerAt(seat);
        const bool occupied = player && player->IDDB() != kNoPlayer;
        const bool owner = occupied && player->IDDB() == m_seats.ownerId();
        mark->setHidden(mode == 0 || !occupied || (!owner && !player->isReady()));
        if (owner)
            mark->setImage(platform::Image::namedOrStandIn("boss.png"));
        else if (occupied)
            mark->setImage(platform::Image::namedOrStandIn("ready.png"));
    }
}

void CardSeatMarks::invite(const std::string& invite) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = m_seats.buttonOf(seat))
            button->setTitle(m_seats.occupied(seat) ? std::string {} : invite);
    }
}

void CardSeatMarks::clearInvitations() const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = m_seats.buttonOf(seat))
            button->setTitle(std::string {});
    }
}

void CardSeatMarks::hideButtonsOfTheSeated(bool hidden) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = m_seats.buttonOf(seat))
            button->setUserInteractionEnabled(!(hidden && m_seats.occupied(seat)));
    }
}
