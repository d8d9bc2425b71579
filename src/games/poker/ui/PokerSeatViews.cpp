/*
 * Draws what surrounds each seat: avatar, name or last action, chips, the turn ring, the dealer,
 * blind and ante markers, and chips flying to or from the pot. Widgets are looked up by display
 * seat, while marks remember the user id they belong to. After players change seats,
 * followPlayers() compares each remembered seat with the present one and moves only the marks that
 * differ. A name label serves for both the name and the action, so a status has to be set after
 * the player's money is drawn.
 */
#include "games/poker/ui/PokerSeatViews.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "games/poker/ui/PokerAmounts.h"
#include "games/poker/ui/PokerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// A seat's name label: the player's name, or the text of the action (1 to 6)
// he took last.
void writeName(const PokerView::SeatWidgets& seat, const std::string& name, int32_t status)
{
    if (!seat.lblName)
        return;
    const bool action = status >= 1 && status <= 6;
    seat.lblName->setText(action ? text(PokerSeatViews::statusKey(status)) : name);
}

} // namespace

// The empty entry at index 0 lets the codes index the array directly, so 4 gives "VURO_check".
// Other codes give an empty key.
const char* PokerSeatViews::statusKey(int32_t code)
{
    static constexpr const char* kKeys[] = { "", "VURO_bet", "VURO_raise", "VURO_call", "VURO_check", "VURO_fold",
        "VURO_all_in" };
    return code >= 1 && code <= 6 ? kKeys[code] : "";
}

// --- free seats ---

void PokerSeatViews::showAvaliableSeat()
{
    // The position in this list is used as the display seat. Taken seats keep the title they have,
    // unlike in setInvatingOnChair().
    const auto& playing = m_table.seats().playingPlayers();
    for (size_t d = 0; d < playing.size() && d < size_t(PokerSeats::kDrawnSeats); ++d) {
        if (!playing[d]->isEmpty())
            continue;
        if (auto button = m_table.seatWidgets(static_cast<int32_t>(d)).btnSeat)
            titleSeat(static_cast<int32_t>(d), *button, text(m_table.isWatching() ? "VURO_sitdown" : "VURO_invite"));
    }
}

void PokerSeatViews::setInvatingOnChair()
{
    const auto& playing = m_table.seats().playingPlayers();
    for (int32_t d = 0; d < PokerSeats::kDrawnSeats; ++d) {
        auto button = m_table.seatWidgets(d).btnSeat;
        if (!button)
            continue;
        // A seat past the end of the list counts as taken, and its title is cleared like that of
        // an occupied one.
        const bool free = size_t(d) < playing.size() && playing[size_t(d)]->isEmpty();
        titleSeat(d, *button, free ? text(m_table.isWatching() ? "VURO_sitdown" : "VURO_invite") : std::string());
    }
}

void PokerSeatViews::unSetInvatingOnChair()
{
    for (int32_t d = 0; d < PokerSeats::kDrawnSeats; ++d) {
        if (auto button = m_table.seatWidgets(d).btnSeat)
            titleSeat(d, *button, std::string());
    }
}

// Answers from what titleSeat() recorded, not from the button itself; seats outside the drawn
// range are never offered.
bool PokerSeatViews::offers(int32_t displaySeat) const
{
    return displaySeat >= 0 && displaySeat < PokerSeats::kDrawnSeats && m_offered[static_cast<size_t>(displaySeat)];
}

// Seat titles are set through here so that m_offered stays in step with them. An empty title means
// the seat is not on offer.
void PokerSeatViews::titleSeat(int32_t displaySeat, platform::Button& button, const std::string& title)
{
    button.setTitle(title);
    if (displaySeat >= 0 && displaySeat < PokerSeats::kDrawnSeats)
        m_offered[static_cast<size_t>(displaySeat)] = !title.empty();
}

// --- the players in their seats ---

void PokerSeatViews::drawAllPlayerInfo()
{
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (entry->isEmpty())
            continue;
        drawMoneyOfPlayer(entry);
        setSeatForPlayer(entry);
    }
    // Comes last so that markers and the ring catch up with players whose display seat has
    // changed.
    followPlayers();
}

void PokerSeatViews::setSeatForPlayer(const Entry& entry)
{
    const auto widgets = m_table.seatWidgets(entry->playerNewSeat());
    if (!widgets.ava)
        return;
    Resources::getInstance().assignAvatarId(entry->player()->avatar(), widgets.ava);
    widgets.ava->setHidden(false);
    // Status 0 writes the plain name, replacing any action shown there.
    writeName(widgets, entry->player()->name(), 0);
}

void PokerSeatViews::drawMoneyOfPlayer(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    const auto widgets = m_table.seatWidgets(entry->playerNewSeat());
    if (!widgets.btnSeat)
        return;
    // At -1 no hand is running: the bet is left as it stands, while the stack below is still
    // drawn.
    if (entry->playerMoney() != -1) {
        if (widgets.viePlayerMoney)
            widgets.viePlayerMoney->setHidden(false);
        if (widgets.lblPlayerMoney)
            showAmount(widgets.viePlayerMoney.get(), *widgets.lblPlayerMoney, PokerAmounts::chipsText(entry->playerMoney()));
    }
    if (widgets.lblPlayerStack) {
        widgets.lblPlayerStack->setHidden(false);
        widgets.lblPlayerStack->setText(PokerAmounts::chipsText(entry->playerStack()));
    }
    if (widgets.lblName)
        widgets.lblName->setHidden(false);
    // This wipes the last action from the label, so a caller that wants to show one calls
    // setStatus() afterwards.
    writeName(widgets, entry->player()->name(), 0);
}

// Widens a label, and its bubble if there is one, just enough for the amount, and returns to the
// layout width when a shorter amount comes.
void PokerSeatViews::showAmount(platform::View* bubble, platform::Label& label, const std::string& amount)
{
    // try_emplace stores the widths on the first call and keeps them from then on. Measuring the
    // current frames instead would add each widening to the one before.
    const auto known = m_layoutWidths
                           .try_emplace(&label, label.frame().size.width, bubble ? bubble->frame().size.width : 0.0)
                           .first;
    const auto [labelWidth, bubbleWidth] = known->second;
    // For a 40 wide label in a 50 wide bubble, a text of 55.3 gives 56 + 2 - 40 = 18, so they
    // become 58 and 68 wide. A text that fits gives 0.
    const double wider = std::max(0.0, std::ceil(label.font().sizeOf(amount).width) + 2 - labelWidth);
    label.setText(amount);
    platform::Rect frame = label.frame();
    if (bubble) {
        // The bubble grows on both sides; the label keeps its place in it.
        const platform::Point centre = bubble->center();
        platform::Rect outer = bubble->frame();
        outer.size.width = bubbleWidth + wider;
        bubble->setFrame(outer);
        // Setting a wider frame keeps the left edge and shifts the centre, so the centre is put
        // back.
        bubble->setCenter(centre);
        frame.size.width = labelWidth + wider;
        label.setFrame(frame);
        return;
    }
    // Without a bubble the label itself grows evenly to both sides.
    const platform::Point centre = label.center();
    frame.size.width = labelWidth + wider;
    label.setFrame(frame);
    label.setCenter(centre);
}

// Tells a real avatar position from the {0, 0} that getAvaPostOfPlayer() returns when there is
// none; markers are placed only after this test.
bool PokerSeatViews::hasAvatarPoint(const Entry& entry) const
{
    return entry && entry->isDrawn() && m_table.seatWidgets(entry->playerNewSeat()).ava;
}

platform::Point PokerSeatViews::getAvaPostOfPlayer(const Entry& entry) const
{
    const auto widgets = m_table.seatWidgets(entry ? entry->playerNewSeat() : -1);
    return widgets.ava ? widgets.ava->center() : platform::Point { 0, 0 };
}

void PokerSeatViews::hideAllAvatar()
{
    for (int32_t d = 0; d < 6; ++d) {
        if (auto ava = m_table.seatWidgets(d).ava)
            ava->setHidden(true);
    }
}

void PokerSeatViews::hideAllInfo()
{
    for (int32_t d = 0; d < 6; ++d) {
        const auto widgets = m_table.seatWidgets(d);
        // The widgets have different types, so each is converted to a View pointer to fit in one
        // list.
        for (const auto& view : { std::shared_ptr<platform::View>(widgets.viePlayerMoney),
                 std::shared_ptr<platform::View>(widgets.lblPlayerStack), std::shared_ptr<platform::View>(widgets.lblName) }) {
            if (view)
                view->setHidden(true);
        }
    }
    // The names are written back even though the labels are now hidden, so that an old action does
    // not reappear when a label is shown again.
    hideAllStatus();
}

void PokerSeatViews::unsetSeatInfoWithSeat(int32_t seat)
{
    const auto widgets = m_table.seatWidgets(seat);
    if (widgets.ava)
        widgets.ava->setHidden(true);
    if (seat >= 0 && seat <= 3 && widgets.lblName) {
        writeName(widgets, std::string(), 0);
        widgets.lblName->setHidden(true);
    }
    if (seat == 2 && widgets.ava)
        widgets.ava->setImage(nullptr);
}

// --- status and the turn ring ---

void PokerSeatViews::setStatus(int32_t status, int32_t userId)
{
    // A user who is not among the playing seats is ignored. Status 0 puts the name back, which is
    // how a player's old action is cleared when his turn comes.
    auto entry = m_table.seats().playing(userId);
    if (!entry)
        return;
    writeName(m_table.seatWidgets(entry->playerNewSeat()), entry->player()->name(), status);
}

void PokerSeatViews::hideAllStatus()
{
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (entry->isEmpty())
            continue;
        writeName(m_table.seatWidgets(entry->playerNewSeat()), entry->player()->name(), 0);
    }
}

void PokerSeatViews::drawTimeForPlayer(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    // Remembering the user, not just the seat, lets followPlayers() take the ring along when he
    // moves.
    m_ringUser = entry->IDDB();
    runRing(entry->playerNewSeat());
}

void PokerSeatViews::setTimerWithSeat(int32_t seat)
{
    // With no user recorded, the ring belongs to the seat and followPlayers() leaves it alone.
    m_ringUser = -1;
    runRing(seat);
}

// Stops the rings of the six seats before starting one, so two turns are never shown together. A
// seat without a ring just leaves them stopped, and calling this again for the same seat starts
// its animation afresh.
void PokerSeatViews::runRing(int32_t seat)
{
    // A seat outside the drawn range is recorded as -1, the same value followPlayers() works out
    // for a player who is not drawn.
    m_ringSeat = seat >= 0 && seat < PokerSeats::kDrawnSeats ? seat : -1;
    for (int32_t d = 0; d < 6; ++d) {
        auto ring = m_table.seatWidgets(d).imgTimer;
        if (!ring)
            continue;
        ring->stopAnimating();
        ring->setHidden(true);
        ring->setImage(nullptr);
        ring->setAnimationImages({});
    }
    auto ring = m_table.seatWidgets(seat).imgTimer;
    if (!ring)
        return;
    const auto& pictures = Resources::getInstance().arrayImgCRTimer();
    ring->setAnimationImages(std::vector<std::shared_ptr<const platform::Image>>(pictures.begin(), pictures.end()));
    ring->setAnimationDuration(m_table.pokerInterval());
    ring->setContentMode(platform::ContentMode::ScaleToFill);
    ring->startAnimating();
    ring->setHidden(false);
}

// --- marks that follow their players ---

int32_t PokerSeatViews::markSeat(int32_t userId) const
{
    // Gives -1 for a user who is not playing, is not drawn or has no avatar, so a mark is hidden
    // in those cases.
    const auto entry = m_table.seats().playing(userId);
    return hasAvatarPoint(entry) ? entry->playerNewSeat() : -1;
}

void PokerSeatViews::follow(MarkerOwner& owner, const std::shared_ptr<platform::ImageView>& marker, MarkerKind kind)
{
    if (owner.userId == -1 || !marker)
        return;
    const int32_t seat = markSeat(owner.userId);
    // Leaving an unmoved marker alone lets its opening flight run to the end.
    if (seat == owner.seat)
        return;
    owner.seat = seat;
    // The owner's user id is kept, so the marker comes back if that player is drawn again later.
    if (seat == -1) {
        marker->setHidden(true);
        return;
    }
    // A direct place cuts a flight still under way short: the seats moved now.
    marker->setCenter(markerPlace(m_table.seats().playing(owner.userId), kind));
    marker->setHidden(false);
}

void PokerSeatViews::followPlayers()
{
    follow(m_dealer, m_table.imgDealer(), MarkerKind::Dealer);
    follow(m_smallBlind, m_table.imgSmallBind(), MarkerKind::SmallBlind);
    follow(m_bigBlind, m_table.imgBigBind(), MarkerKind::BigBlind);
    // An ante marker belongs to a display seat: the one left behind hides
    // first, as another player's may come to stand there.
    std::vector<int32_t> seats;
    // Hiding is finished for the whole list before anything is shown. If two players swap seats 1
    // and 3, a single pass would show the first one's marker at 3 and then hide it while handling
    // the second.
    for (auto& ante : m_antes) {
        seats.push_back(markSeat(ante.userId));
        if (seats.back() != ante.seat) {
            if (auto marker = m_table.seatWidgets(ante.seat).imgAnte)
                marker->setHidden(true);
        }
    }
    for (size_t i = 0; i < m_antes.size(); ++i) {
        auto& ante = m_antes[i];
        if (seats[i] == ante.seat)
            continue;
        ante.seat = seats[i];
        if (auto marker = m_table.seatWidgets(ante.seat).imgAnte) {
            marker->setCenter(markerPlace(m_table.seats().playing(ante.userId), MarkerKind::Ante));
            marker->setHidden(false);
        }
    }
    if (m_ringUser != -1) {
        const auto entry = m_table.seats().playing(m_ringUser);
        // The ring needs just a drawn seat, not an avatar as the markers do.
        const int32_t seat = entry && entry->isDrawn() ? entry->playerNewSeat() : -1;
        // Checked first because runRing() would start the countdown picture from its beginning.
        if (seat != m_ringSeat)
            runRing(seat);
    }
}

// Drops the owners but does not touch the views, which stay where they are and no longer follow
// anyone.
void PokerSeatViews::forgetMarkers()
{
    m_dealer = {};
    m_smallBlind = {};
    m_bigBlind = {};
    m_antes.clear();
}

void PokerSeatViews::forgetMarks()
{
    forgetMarkers();
    // A running ring is not stopped here; it merely stops following its player.
    m_ringUser = -1;
}

// --- markers ---

void PokerSeatViews::moveMarker(const std::shared_ptr<platform::ImageView>& marker, platform::Point to, double duration,
    double delay)
{
    if (!marker)
        return;
    // A marker placed again keeps its place: the last hand's way home is called off.
    m_calls.cancel("markersHome");
    // Shown before the animation starts, so the flight is visible from wherever the marker was
    // last left.
    marker->setHidden(false);
    platform::AnimationOptions options;
    options.delay = delay;
    platform::View::animateWithDuration(duration, options, [&marker, to] { marker->setCenter(to); });
}

// The offsets keep marks on one avatar apart. Around an avatar at (100, 50) the dealer stands at
// (90, 50), the small blind at (100, 50), the big blind at (110, 50) and the ante at (100, 40).
platform::Point PokerSeatViews::markerPlace(const Entry& entry, MarkerKind kind) const
{
    const platform::Point a = getAvaPostOfPlayer(entry);
    switch (kind) {
    case MarkerKind::Dealer: return { a.x - 10, a.y };
    case MarkerKind::SmallBlind: return a;
    case MarkerKind::BigBlind: return { a.x + 10, a.y };
    case MarkerKind::Ante: return { a.x, a.y - 10 };
    }
    return a;
}

void PokerSeatViews::setDealer(const Entry& entry)
{
    // The owner is recorded before the avatar test, so a dealer who is not drawn yet gets the
    // marker from followPlayers() once he is.
    m_dealer = { entry ? entry->IDDB() : -1, markSeat(entry ? entry->IDDB() : -1) };
    if (!hasAvatarPoint(entry))
        return;
    const auto& marker = m_table.imgDealer();
    if (marker)
        moveMarker(marker, markerPlace(entry, MarkerKind::Dealer), 0.5, 0);
}

void PokerSeatViews::setSmallBind(const Entry& entry)
{
    m_smallBlind = { entry ? entry->IDDB() : -1, markSeat(entry ? entry->IDDB() : -1) };
    if (!hasAvatarPoint(entry))
        return;
    const auto& marker = m_table.imgSmallBind();
    // Delays and durations stagger the arrivals: the dealer lands at 0.5, the small blind at 0.2 +
    // 0.7 = 0.9 and the big blind at 0.4 + 0.9 = 1.3.
    if (marker)
        moveMarker(marker, markerPlace(entry, MarkerKind::SmallBlind), 0.7, 0.2);
}

void PokerSeatViews::setBigBind(const Entry& entry)
{
    m_bigBlind = { entry ? entry->IDDB() : -1, markSeat(entry ? entry->IDDB() : -1) };
    if (!hasAvatarPoint(entry))
        return;
    const auto& marker = m_table.imgBigBind();
    if (marker)
        moveMarker(marker, markerPlace(entry, MarkerKind::BigBlind), 0.9, 0.4);
}

void PokerSeatViews::setAnte(const Entry& entry)
{
    // Several players may owe an ante, so this adds to a list and does not check for duplicates.
    // forgetMarkers() empties it before a new hand.
    if (entry && !entry->isEmpty())
        m_antes.push_back({ entry->IDDB(), markSeat(entry->IDDB()) });
    if (!hasAvatarPoint(entry))
        return;
    // Each seat has its own ante view, whereas the dealer and blind markers are single views
    // shared by the table.
    const auto marker = m_table.seatWidgets(entry->playerNewSeat()).imgAnte;
    if (marker)
        moveMarker(marker, markerPlace(entry, MarkerKind::Ante), 0.9, 0.4);
}

void PokerSeatViews::resetAllSmallName()
{
    // The wait leaves the markers in place for a while after the hand. The call is named so that
    // moveMarker() can cancel it when the next hand places a marker first.
    m_calls.perform("markersHome", 2.0, [this] {
        // Without this, followPlayers() could bring a marker back to its old owner after a seat
        // change.
        forgetMarkers();
        const platform::Point centre = m_table.boardCentre();
        std::vector<std::shared_ptr<platform::ImageView>> markers { m_table.imgDealer(), m_table.imgSmallBind(),
            m_table.imgBigBind() };
        for (int32_t seat = 0; seat < 6; ++seat)
            markers.push_back(m_table.seatWidgets(seat).imgAnte);
        for (const auto& marker : markers) {
            if (!marker)
                continue;
            // Markers wait hidden at the centre, so the next hand's flight to the seats starts
            // from there.
            marker->setCenter(centre);
            marker->setHidden(true);
        }
    });
}

// --- chips ---

void PokerSeatViews::animationMoneyFromSeat(int32_t from, int32_t to, int kind)
{
    // Only drawn seats have an avatar for chips to leave from or land on.
    const int32_t seat = from == -1 ? to : from;
    // A `from` of -1 means the pot pays seat `to`; otherwise the chips go from seat `from` to the
    // pot and `to` is not used.
    const auto ava = m_table.seatWidgets(seat).ava;
    const auto& pot = m_table.vieBot();
    // Returning here also skips the sound, so nothing is heard when no chip can fly.
    if (!ava || !pot)
        return;
    PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
    const platform::Point potCentre = pot->center();
    const platform::Point start = from == -1 ? potCentre : ava->center();
    const platform::Point end = from == -1 ? ava->center() : potCentre;
    // Kind 0 sends a single chip; other kinds send five, one after another.
    const int chips = kind == 0 ? 1 : 5;
    for (int i = 0; i < chips; ++i) {
        auto chip = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, 14, 14 });
        chip->setImage(platform::Image::namedOrStandIn(kind == 0 ? "poker_cuocmoney.png" : "poker_smallbind.png"));
        chip->setCenter(start);
        m_table.view().addSubview(chip);
        platform::AnimationOptions options;
        options.delay = kind == 0 ? 0 : 0.1 * i;
        options.allowUserInteraction = kind == 0;
        options.layoutSubviews = kind != 0;
        // Each later chip leaves 0.1 later and flies 0.1 shorter, so the five land together: chip
        // 3 waits 0.3 and flies 0.7, ending at 1.0 like chip 0.
        const double duration = kind == 0 ? 0.6 : 1.0 - 0.1 * i;
        // The completion block owns a copy of the chip's pointer and takes the view off the table,
        // so finished chips do not pile up there.
        platform::View::animateWithDuration(
            duration, options,
            [&chip, end] {
                chip->setCenter(end);
                chip->setAlpha(0.2);
            },
            [chip](bool) { chip->removeFromSuperview(); });
    }
}
