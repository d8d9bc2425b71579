/*
 * Each paint method describes its kind of row in a RowPainting and hands it to paintRow, which
 * clears, stores, stacks and flies the cards the same way for them all. Discards and moved
 * discards share m_fired, laid-down sets and eaten cards share m_laidDown, so painting one of a
 * pair takes the other's views of that seat off the screen. The lists hold views, not the table's
 * card state: the caller builds fresh views with makeRow and passes the complete row. paintEaten
 * also reads the source seat's m_fired to find where its flight begins, so that row's list must
 * still be current.
 */
#include "games/phomMoi/ui/PhomTableRows.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "games/common/ui/CardViewPhom.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int8_t kEmpty = -1;

// Stacking bases of the rows by display seat: which kind of row lies over which.
constexpr std::array<size_t, 4> kDiscardStack { 28, 38, 38, 58 };
// At seat 0 the sets start at 48, over discards from 28; at seat 3 they start at 38, under
// discards from 58. The order holds as far as the table has enough subviews to reach these
// indices.
constexpr std::array<size_t, 4> kLaidDownStack { 48, 56, 58, 38 };
constexpr std::array<size_t, 4> kEatenStack { 48, 48, 48, 28 };
constexpr std::array<size_t, 4> kMovedStack { 38, 38, 38, 58 };
constexpr int kTagLaidDown = 2;
constexpr int kTagDiscard = 3;
constexpr int kTagEaten = 4;

constexpr double kRowFlightSeconds = 0.2;

bool isSeat(int32_t seat) { return seat >= 0 && seat < PhomTableRows::kSeats; }

} // namespace

PhomTableRows::PhomTableRows(platform::ViewController& table, const PhomTableGeometry::Metrics& metrics,
    std::function<void(int32_t seat)> raiseOverlays)
    : m_table(table), m_metrics(metrics), m_raiseOverlays(std::move(raiseOverlays))
{
}

PhomTableRows::CardViews PhomTableRows::makeRow(const int8_t* first, size_t count, int32_t owner)
{
    // Skipped slots leave no gap: {5, -1, 9} gives two views at indices 0 and 1, and the row is
    // later centred for two cards, not three.
    CardViews row;
    for (size_t k = 0; k < count; ++k) {
        if (first[k] == kEmpty)
            continue;
        auto card = std::make_shared<CardViewPhom>(first[k], false, owner);
        card->setIsPhom(true);
        card->setUserInteractionEnabled(false);
        row.push_back(std::move(card));
    }
    return row;
}

// Drops the references without touching the screen. A view still on the table is then out of
// paintRow's reach and goes with removeAllCardViews.
void PhomTableRows::forgetFired()
{
    for (auto& row : m_fired)
        row.clear();
}

void PhomTableRows::forgetLaidDown()
{
    for (auto& row : m_laidDown)
        row.clear();
}


void PhomTableRows::placeRowCard(const std::shared_ptr<CardViewPhom>& card, size_t stackAt, int32_t tag)
{
    card->setTag(tag);
    platform::View& table = m_table.view();
    // The index is capped at the number of subviews, so with 12 of them a card meant for 48 goes
    // in at 12, on top.
    table.insertSubview(card, std::min(stackAt, table.subviews().size()));
}

void PhomTableRows::flyCard(const std::shared_ptr<CardViewPhom>& card, platform::Point to)
{
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(kRowFlightSeconds);
    // The change of centre is what gets animated, from wherever the card stands now, so paintRow
    // must set the starting point before calling this.
    card->setCenter(to);
    platform::View::commitAnimations();
    card->setUserInteractionEnabled(false);
}

// The common steps of painting one of a seat's rows: the row's sound, the seat's
// earlier views of that kind off the screen, the new list kept, and each card put
// at its stacking index and animated to its place.
void PhomTableRows::paintRow(const CardViews& cards, int32_t seat, const RowPainting& how)
{
    PlaySound::playSoundWithSource(how.sound);
    // The old views go before the list is overwritten, since the list is what still names them.
    for (const auto& old : *how.list)
        old->removeFromSuperview();
    *how.list = cards;
    const auto n = static_cast<int32_t>(cards.size());
    for (int32_t k = 0; k < n; ++k) {
        const auto& card = cards[static_cast<size_t>(k)];
        placeRowCard(card, how.stackBase + static_cast<size_t>(k), how.tag == 0 ? card->tag() : how.tag);
        const platform::Point place = how.place(k, n);
        // allFrom wins over the other two. Otherwise, with four cards and olderInPlace, cards 0 to
        // 2 start at their own places and card 3 starts at newestFrom; a card that no case covers
        // flies from where it stands.
        if (how.allFrom)
            card->setCenter(*how.allFrom);
        else if (k + 1 < n && how.olderInPlace)
            card->setCenter(place);
        else if (how.newestFrom)
            card->setCenter(*how.newestFrom);
        flyCard(card, place);
        // Repeated after each card, because a card just inserted may lie over the bubble or badge.
        if (how.overlaysOnTop && m_raiseOverlays)
            m_raiseOverlays(seat);
    }
}

void PhomTableRows::paintFired(const CardViews& cards, int32_t seat, platform::Point userFrom)
{
    if (!isSeat(seat))
        return;
    const auto s = static_cast<size_t>(seat);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_lat_bai,
            .list = &m_fired[s],
            .stackBase = kDiscardStack[s],
            .tag = kTagDiscard,
            .place = [&](int32_t k, int32_t n) {
                // Capturing by reference is sound here because paintRow calls this before it
                // returns and does not keep the RowPainting.
                return PhomTableGeometry::discardPlace(m_metrics, seat, k, n);
            },
            .newestFrom = seat == 0 ? userFrom : PhomTableGeometry::discardStart(m_metrics, seat),
            .allFrom = std::nullopt,
            .overlaysOnTop = true });
}

void PhomTableRows::paintLaidDown(const CardViews& cards, int32_t seat)
{
    // An empty list leaves the seat's earlier sets on the table.
    if (!isSeat(seat) || cards.empty())
        return;
    const auto s = static_cast<size_t>(seat);
    // The right seat's sets fly in together from the middle of the right edge, (480, 160) on the
    // phone. For other seats neither start is given, so each view flies from where it was made.
    std::optional<platform::Point> allFrom;
    if (seat == 1)
        allFrom = PhomTableGeometry::discardStart(m_metrics, 1);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_lat_bai,
            .list = &m_laidDown[s],
            .stackBase = kLaidDownStack[s],
            .tag = kTagLaidDown,
            .place = [&](int32_t k, int32_t n) { return PhomTableGeometry::laidDownPlace(m_metrics, seat, k, n); },
            .newestFrom = std::nullopt,
            .allFrom = allFrom,
            .olderInPlace = false,
            .overlaysOnTop = false });
}

void PhomTableRows::paintEaten(const CardViews& cards, int32_t seat, int32_t sourceSeat)
{
    if (!isSeat(seat))
        return;
    const auto s = static_cast<size_t>(seat);
    // The count fixes the first slot: four discards at seat 0 on the phone give half = 2 * 20 = 40
    // and a start at (200, 230). A source that is no seat gives the middle of the table.
    const auto sourceCount = isSeat(sourceSeat) ? static_cast<int32_t>(m_fired[static_cast<size_t>(sourceSeat)].size()) : 0;
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_chia_bai,
            .list = &m_laidDown[s],
            .stackBase = kEatenStack[s],
            .tag = seat == 0 ? 0 : kTagEaten,
            .place = [&](int32_t k, int32_t n) { return PhomTableGeometry::laidDownPlace(m_metrics, seat, k, n); },
            .newestFrom = PhomTableGeometry::firstSlot(m_metrics, sourceSeat, sourceCount),
            .allFrom = std::nullopt,
            .overlaysOnTop = false });
    // The border tells eaten cards from laid-down sets, which use the same places. The views are
    // shared pointers, so changing them here changes the ones just painted.
    for (const auto& card : cards) {
        card->setBorderColor(platform::Color::blue());
        card->setBorderWidth(2.0);
        card->setCornerRadius(6.0);
    }
}

void PhomTableRows::paintMoved(const CardViews& cards, int32_t seat)
{
    if (!isSeat(seat))
        return;
    const auto s = static_cast<size_t>(seat);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_chia_bai,
            .list = &m_fired[s],
            .stackBase = kMovedStack[s],
            .tag = 0,
            .place = [&](int32_t k, int32_t n) {
                // The last argument matters for the tablet's top seat: the centre is at y = 80 -
                // 40 = 40 instead of 80.
                return PhomTableGeometry::discardPlace(m_metrics, seat, k, n, true);
            },
            .newestFrom = PhomTableGeometry::firstSlot(m_metrics, seat, static_cast<int32_t>(cards.size())),
            .allFrom = std::nullopt,
            .overlaysOnTop = false });
}

void PhomTableRows::removeAllCardViews()
{
    // Iterates over a copy, as removing a view changes the table's own list. m_fired and
    // m_laidDown keep their pointers until they are forgotten or repainted.
    for (const auto& subview : std::vector(m_table.view().subviews())) {
        if (std::dynamic_pointer_cast<CardViewPhom>(subview))
            subview->removeFromSuperview();
    }
}
