/*
 * Walks the display seats and applies the table's present state to the mark or button of each,
 * skipping a seat whose widget is null. Players, occupancy and owner are asked afresh through the
 * Seats callbacks; the only state kept here is m_invites. invite and clearInvitations write it
 * together with the titles, so a seat taken later still counts as inviting until one of them runs
 * again.
 */
#include "games/common/ui/CardSeatMarks.h"

#include "app/model/Player.h"
#include "games/common/ui/SeatRotation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <utility>

CardSeatMarks::CardSeatMarks(Seats seats) : m_seats(std::move(seats)) { }

void CardSeatMarks::showMarks(int32_t mode) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        auto mark = m_seats.markOf(seat);
        if (!mark)
            continue;
        auto player = m_seats.playerAt(seat);
        const bool owner = player && player->IDDB() == m_seats.ownerId();
        // The owner's mark shows whether or not he is ready, for any mode but 0; another player's
        // needs isReady, and a seat without a player shows none.
        mark->setHidden(mode == 0 || !player || (!owner && !player->isReady()));
        // A ready player's mark keeps the picture his seat's drawing gave it.
        if (owner && !mark->isHidden())
            mark->setImage(platform::Image::namedOrStandIn("boss.png"));
    }
}

void CardSeatMarks::invite(const std::string& invite)
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = m_seats.buttonOf(seat)) {
            // An empty text offers nothing, so passing one blanks the titles and flags just as
            // clearInvitations does.
            const bool offered = !m_seats.occupied(seat) && !invite.empty();
            button->setTitle(offered ? invite : std::string {});
            m_invites[static_cast<size_t>(seat)] = offered;
        }
    }
}

void CardSeatMarks::clearInvitations()
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (auto button = m_seats.buttonOf(seat)) {
            button->setTitle(std::string {});
            m_invites[static_cast<size_t>(seat)] = false;
        }
    }
}

bool CardSeatMarks::invites(int32_t seat) const
{
    // The range is tested before the index is used, so -1 or a seat past the last answers false.
    return seat >= 0 && seat < static_cast<int32_t>(m_invites.size()) && m_invites[static_cast<size_t>(seat)];
}

void CardSeatMarks::hideButtonsOfTheSeated(bool hidden) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        // Buttons of empty seats stay visible even when hidden is true; with false the occupancy
        // is not asked and all of them show.
        if (auto button = m_seats.buttonOf(seat))
            button->setHidden(hidden && m_seats.occupied(seat));
    }
}
