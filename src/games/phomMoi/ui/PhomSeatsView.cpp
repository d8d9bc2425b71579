/*
 * Switches the Phỏm table between its waiting and playing layouts, and shows the result pictures,
 * point badges and flying money at the seats. Apart from that money's label and coin, which are
 * created for each flight, the views it changes are fetched from the table at each call, and a
 * missing one is skipped. zoomIn and zoomOut record the new state, adjust the seats and then share
 * animateLayout for the movement. saveNamePlaces has to run while the names stand in their waiting
 * places, because zoomOut puts them back at the centres it stored.
 */
#include "games/phomMoi/ui/PhomSeatsView.h"

#include "app/Util.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <array>

namespace {

// Guards the per-seat arrays against seat numbers that come from outside: 0 to 3 pass, while -1
// and 4 fail.
bool isSeat(int32_t seat) { return seat >= 0 && seat < PhomSeatsView::kSeats; }

// Result pictures by kind: the full-hand winner, three unused, the player who pays for all.
const std::array<const char*, 5> kResultPictures { "p_phomtext_05.png", "p_phomtext_02.png", "p_phomtext_03.png",
    "p_phomtext_06.png", "p_phomtext_04.png" };


} // namespace

// The table passes itself in while it is still being constructed, so nothing may be called on it
// here. Its metrics already exist, being declared before this member.
PhomSeatsView::PhomSeatsView(PhomNewView& table, const PhomTableGeometry::Metrics& metrics)
    : m_table(table), m_metrics(metrics)
{
}

std::shared_ptr<platform::View> PhomSeatsView::drawPile() const { return m_table.outletNamed("imgBaiTi"); }

// Calling this during play would store the playing centres, and the next zoomOut would then leave
// the names around the draw pile.
void PhomSeatsView::saveNamePlaces()
{
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto name = m_table.lblName(seat))
            m_namePoint[static_cast<size_t>(seat)] = name->center();
    }
}

void PhomSeatsView::showResultMark(int32_t seat, int32_t kind)
{
    // The kind is an index into the pictures, not the number in the file name: kind 0 gives
    // p_phomtext_05.png and kind 4 gives p_phomtext_04.png. An unknown seat or kind leaves the
    // pictures as they were.
    if (isSeat(seat) && kind >= 0 && static_cast<size_t>(kind) < kResultPictures.size()) {
        if (auto mark = m_table.okMark(seat)) {
            mark->setImage(platform::Image::namedOrStandIn(kResultPictures[static_cast<size_t>(kind)]));
            mark->setHidden(false);
        }
    }
    // Marks at the other seats are raised too, and this happens even when no picture was set, so
    // cards added to the table since then do not cover them.
    for (int32_t s = 0; s < kSeats; ++s) {
        if (auto mark = m_table.okMark(s))
            m_table.view().bringSubviewToFront(*mark);
    }
}

namespace {

constexpr double kZoomSeconds = 0.6;

// The table picture of each layout on the phone; the tablet keeps its layout's.
constexpr platform::Rect kPhoneBoardPlaying { 30, 20, 420, 240 };
constexpr platform::Rect kPhoneBoardWaiting { 66, 65, 350, 170 };

// The names while playing, round the draw pile, by display seat.
struct PlayingName {
    platform::Point phone;
    platform::Point tablet;
    platform::TextAlignment alignment;
};
// The side seats align their text towards the pile: the right seat's name starts at its label's
// left edge, and the left seat's name ends at its label's right edge.
constexpr std::array<PlayingName, PhomSeatsView::kSeats> kPlayingNames { {
    { { 240, 170 }, { 510, 440 }, platform::TextAlignment::Center },
    { { 330, 134 }, { 680, 350 }, platform::TextAlignment::Left },
    { { 240, 95 }, { 510, 260 }, platform::TextAlignment::Center },
    { { 150, 134 }, { 340, 350 }, platform::TextAlignment::Right },
} };

// On the phone the playing stake box stands at x 57 rather than 100, its right
// edge at 114: the top seat's end row of nine cards begins at x 130 and its ten
// cards laid down at 110, which would cover the stake's last 27 (47) points.
constexpr platform::Point kStakePlayingPhone { 57, 20 };
// These are centres, like the phone's: a box centred at x 57 with its right edge at 114 is 114
// wide, so centred at 100 it would reach 157, which is 27 past 130 and 47 past 110.
constexpr platform::Point kStakePlayingTablet { 100, 50 };
constexpr platform::Point kStakeWaitingPhone { 240, 150 };
constexpr platform::Point kStakeWaitingTablet { 512, 360 };

} // namespace

// The layout changes in one animation; the draw pile shows or hides when a
// second, empty one of the same length ends.
void PhomSeatsView::animateLayout(bool zoomed)
{
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(kZoomSeconds);
    if (auto board = m_table.imgBoard(); board && !m_metrics.pad)
        board->setFrame(zoomed ? kPhoneBoardPlaying : kPhoneBoardWaiting);
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        auto name = m_table.lblName(seat);
        if (!name)
            continue;
        const PlayingName& playing = kPlayingNames[static_cast<size_t>(seat)];
        if (zoomed) {
            name->setCenter(m_metrics.pad ? playing.tablet : playing.phone);
            name->setTextAlignment(playing.alignment);
        } else {
            name->setCenter(m_namePoint[static_cast<size_t>(seat)]);
            name->setTextAlignment(platform::TextAlignment::Center);
        }
    }
    if (auto stake = m_table.viewCuoc()) {
        if (zoomed)
            stake->setCenter(m_metrics.pad ? kStakePlayingTablet : kStakePlayingPhone);
        else
            stake->setCenter(m_metrics.pad ? kStakeWaitingTablet : kStakeWaitingPhone);
    }
    // The block is closed before the second animation starts, so the pile's change is timed by an
    // animation of its own.
    platform::View::commitAnimations();
    // The completion holds the pile weakly, so a table closed within the 0.6 seconds is not kept
    // alive by it and the change is simply dropped.
    std::weak_ptr<platform::View> pile = drawPile();
    platform::View::animateWithDuration(kZoomSeconds, [] {}, [pile, zoomed](bool) {
        if (auto shown = pile.lock())
            shown->setHidden(!zoomed);
    });
}

void PhomSeatsView::zoomIn()
{
    // The table's isZoom() answers from this flag, so it is set before any call on the table that
    // might ask for the layout.
    m_isZoom = true;
    m_table.setInvatingOnChair();
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto mark = m_table.okMark(seat))
            mark->setHidden(true);
    }
    animateLayout(true);
}

void PhomSeatsView::zoomOut()
{
    m_isZoom = false;
    // The buttons are shown before setInvatingOnChair runs, so whatever that call decides about
    // them has the last word.
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto button = m_table.btnSeat(seat))
            button->setHidden(false);
    }
    m_table.setInvatingOnChair();
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto mark = m_table.okMark(seat))
            mark->setHidden(false);
    }
    animateLayout(false);
}

// The badge stays up until removePoints hides it. Hiding leaves the old title in place, and the
// next call here replaces it.
void PhomSeatsView::showPoint(int32_t seat, const std::string& text)
{
    auto badge = m_table.btnPoint(seat);
    if (!badge)
        return;
    badge->setTitle(text);
    badge->setHidden(false);
}

void PhomSeatsView::removePoints()
{
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto badge = m_table.btnPoint(seat))
            badge->setHidden(true);
    }
}

// The money flies between the seat and the table, with a coin sized by the stake.
void PhomSeatsView::showFlyText(int32_t userId, int32_t amount)
{
    struct FlyPoints {
        platform::Point label;
        platform::Point icon;
    };
    static constexpr std::array<FlyPoints, kSeats> kPhoneSeats { { { { 270, 260 }, { 270, 240 } },
        { { 440, 145 }, { 440, 125 } }, { { 270, 50 }, { 270, 30 } }, { { 40, 145 }, { 40, 125 } } } };
    static constexpr std::array<FlyPoints, kSeats> kTabletSeats { { { { 550, 690 }, { 550, 660 } },
        { { 950, 420 }, { 950, 390 } }, { { 550, 60 }, { 550, 30 } }, { { 30, 420 }, { 30, 390 } } } };
    static constexpr FlyPoints kPhoneCentre { { 240, 155 }, { 240, 135 } };
    static constexpr FlyPoints kTabletCentre { { 510, 340 }, { 510, 310 } };

    const int32_t seat = m_table.getSeatFromID(userId);
    auto label = std::make_shared<platform::Label>(platform::Rect { 0, 0, 160, 20 });
    // A negative amount brings its own minus sign and zero stays bare, so only amounts from 1 up
    // get a plus: 500 reads "+500" and -500 reads "-500".
    label->setText(amount < 1 ? Util::format("%d", { amount }) : Util::format("+%d", { amount }));
    label->setFont(platform::Font::boldSystemFont(15));
    label->setTextColor(platform::Color::yellow());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setBackgroundColor(platform::Color::clear());
    const int32_t stake = m_table.money();
    // Each limit belongs to the larger coin: a stake of 49999 gets the 16-point one, 50000 the
    // 20-point one and 1000000 the 24-point one.
    const char* coin = stake < 50000 ? "moneyicon3.png" : (stake < 1000000 ? "moneyicon4.png" : "moneyicon1.png");
    const double side = stake < 50000 ? 16 : (stake < 1000000 ? 20 : 24);
    auto icon = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, side, side });
    icon->setImage(platform::Image::namedOrStandIn(coin));
    icon->setBackgroundColor(platform::Color::clear());

    const FlyPoints centre = m_metrics.pad ? kTabletCentre : kPhoneCentre;
    // A player with no seat has the money shown at the table centre only.
    const FlyPoints at = isSeat(seat) ? (m_metrics.pad ? kTabletSeats : kPhoneSeats)[static_cast<size_t>(seat)] : centre;
    // A loss flies from the seat to the centre, a gain or zero from the centre to the seat.
    // Without a seat both ends are the centre, so the text stands still for its second.
    const FlyPoints& from = amount < 0 ? at : centre;
    const FlyPoints& to = amount < 0 ? centre : at;
    label->setCenter(from.label);
    icon->setCenter(from.icon);
    m_table.view().addSubview(label);
    m_table.view().addSubview(icon);
    platform::View::beginAnimations("flytext");
    platform::View::setAnimationDuration(1.0);
    label->setCenter(to.label);
    icon->setCenter(to.icon);
    platform::View::commitAnimations();
    // The delay equals the flight's duration, so both views go as they arrive. The captured
    // pointers keep them alive until then.
    m_table.performAfterDelay("removeFlyText", 1.0, [label, icon] {
        label->removeFromSuperview();
        icon->removeFromSuperview();
    });
}

// Slots lie 30 points apart, in a row for the bottom and top seats and in a column for the side
// seats: slot 2 of seat 0 is at (470, 540), slot 2 of seat 1 at (810, 345). Any number other than
// 0, 1 or 2 gets the left seat's column.
platform::Point PhomSeatsView::tabletGiftSlot(int32_t displaySeat, int k)
{
    const double step = 30.0 * k;
    switch (displaySeat) {
    case 0: return { step + 410, 540 };
    case 1: return { 810, step + 285 };
    case 2: return { step + 410, 180 };
    default: return { 200, step + 285 };
    }
}
