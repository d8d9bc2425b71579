#pragma once

#include "games/poker/ui/PokerSeats.h"
#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/Point.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PokerView;
namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

// What the six drawn seats of the Poker table show: the avatars, names,
// stacks and chips in front; the free seats' titles; a seat's last action in
// its name's place; the turn ring; the dealer, blind and ante markers; the
// chips flying between a seat and the pot. Main thread only.
class PokerSeatViews {
public:
    using Entry = PokerSeats::Entry;

    explicit PokerSeatViews(PokerView& table) : m_table(table) { }

    // The text key of action code 1 to 6; "" for any other.
    static const char* statusKey(int32_t code);

    // Free seats read "sit down" to a watcher and "invite" to a seated user.
    void showAvaliableSeat();
    void setInvatingOnChair();
    void unSetInvatingOnChair();
    // Whether the display seat's button offers the seat now (sit down or invite).
    bool offers(int32_t displaySeat) const;

    void drawAllPlayerInfo();
    void setSeatForPlayer(const Entry& entry);
    void drawMoneyOfPlayer(const Entry& entry);
    // Writes an amount into its label, the label and the bubble that holds it
    // widened about their centres when the text is wider than the layout's
    // label, so that no amount is ever cut.
    void showAmount(platform::View* bubble, platform::Label& label, const std::string& amount);
    bool hasAvatarPoint(const Entry& entry) const;
    platform::Point getAvaPostOfPlayer(const Entry& entry) const;
    void hideAllAvatar();
    void hideAllInfo();
    void unsetSeatInfoWithSeat(int32_t displaySeat);

    // Status 1 to 6 writes the action's text in the seat's name label; 0 (or
    // any other) writes the player's name there again.
    void setStatus(int32_t status, int32_t userId);
    void hideAllStatus();

    // Runs the turn ring at the player's seat, and keeps it by him when the
    // seats are drawn again.
    void drawTimeForPlayer(const Entry& entry);
    // Runs the turn ring at one display seat and stops the others; -1 stops all.
    void setTimerWithSeat(int32_t displaySeat);

    // The marks a hand left by its players (the dealer's and the blinds'
    // markers, the antes, the turn ring) go where those players are drawn now,
    // at once: the seats were drawn again, for a stand-up, a sit or a join.
    // A mark whose player has no seat drawn hides until he has one again.
    void followPlayers();

    // Where a marker stands, from the centre (x, y) of its player's avatar:
    // the dealer's at (x - 10, y), the small blind's at (x, y), the big
    // blind's at (x + 10, y), an ante's at (x, y - 10).
    enum class MarkerKind { Dealer, SmallBlind, BigBlind, Ante };
    platform::Point markerPlace(const Entry& entry, MarkerKind kind) const;
    void setDealer(const Entry& entry);
    void setSmallBind(const Entry& entry);
    void setBigBind(const Entry& entry);
    void setAnte(const Entry& entry);
    // Two seconds on, the markers go home to the board's centre, hidden.
    void resetAllSmallName();

    // Chips fly from a display seat to the pot (`to` -1) or from the pot to a
    // seat (`from` -1): one chip of a bet (kind 0), five of a win (kind 1).
    void animationMoneyFromSeat(int32_t from, int32_t to, int kind);

    // A new hand names its own dealer, blinds and antes.
    void forgetMarkers();
    // Another table is entered: the markers and the turn ring follow nobody.
    void forgetMarks();

private:
    // A marker's player and the display seat it was put by (-1: none drawn).
    struct MarkerOwner {
        int32_t userId = -1;
        int32_t seat = -1;
    };
    void follow(MarkerOwner& owner, const std::shared_ptr<platform::ImageView>& marker, MarkerKind kind);
    // The display seat a player's marks go by, -1 when he has none drawn.
    int32_t markSeat(int32_t userId) const;
    void runRing(int32_t displaySeat);

    // A seat button with a title is a free seat on offer.
    void titleSeat(int32_t displaySeat, platform::Button& button, const std::string& title);
    void moveMarker(const std::shared_ptr<platform::ImageView>& marker, platform::Point to, double duration,
        double delay);


    PokerView& m_table;
    platform::DelayedCalls m_calls;
    std::array<bool, PokerSeats::kDrawnSeats> m_offered {};
    MarkerOwner m_dealer, m_smallBlind, m_bigBlind;
    // The players who posted an ante, with the seat each one's marker stands by.
    std::vector<MarkerOwner> m_antes;
    // Whose turn the ring shows (-1: it shows a seat, or none) and where it runs.
    int32_t m_ringUser = -1;
    int32_t m_ringSeat = -1;
    // The layout's width of each amount label (and of its bubble) seen so far.
    std::map<const platform::Label*, std::pair<double, double>> m_layoutWidths;
};
