#pragma once

#include "games/phomMoi/ui/PhomTableGeometry.h"
#include "platform/ui/Point.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardViewPhom;

namespace platform {
class ViewController;
}

// The cards on the Phỏm table by display seat: the discard row (a seat's
// leftover cards at the end of a game take its place) and the row that holds
// either the seat's laid-down sets or the cards it has eaten. Each painting
// replaces the seat's row of that kind as a whole, plays its sound, and flies
// the cards to their places.
class PhomTableRows {
public:
    using CardViews = std::vector<std::shared_ptr<CardViewPhom>>;
    static constexpr int32_t kSeats = 4;

    // `raiseOverlays`: brings a seat's chat bubble and score badge above its cards.
    PhomTableRows(platform::ViewController& table, const PhomTableGeometry::Metrics& metrics,
        std::function<void(int32_t seat)> raiseOverlays);

    // Views for the ids from `first` (empty slots, -1, skipped), owned by `owner`.
    static CardViews makeRow(const int8_t* first, size_t count, int32_t owner = 0);

    const CardViews& fired(int32_t seat) const { return m_fired.at(static_cast<size_t>(seat)); }
    const CardViews& laidDown(int32_t seat) const { return m_laidDown.at(static_cast<size_t>(seat)); }
    void forgetFired();
    void forgetLaidDown();

    // The seat's discard row; the user's newest card flies from `userFrom`.
    void paintFired(const CardViews& cards, int32_t seat, platform::Point userFrom);
    // The seat's laid-down sets; an empty list leaves the earlier ones on the table.
    void paintLaidDown(const CardViews& cards, int32_t seat);
    // The cards the seat has eaten; the newest flies from the first slot of the
    // discard row of `sourceSeat`.
    void paintEaten(const CardViews& cards, int32_t seat, int32_t sourceSeat);
    // The seat's discard row after an eat moved a discard into it.
    void paintMoved(const CardViews& cards, int32_t seat);
    // Every card view of the table leaves it.
    void removeAllCardViews();

private:
    struct RowPainting {
        uint32_t sound = 0;
        CardViews* list = nullptr;
        size_t stackBase = 0;
        // 0 keeps each card's tag.
        int tag = 0;
        std::function<platform::Point(int32_t k, int32_t n)> place;
        // Where the newest card starts its flight; the others are put in place.
        std::optional<platform::Point> newestFrom;
        // Where every card starts its flight, when they all fly in.
        std::optional<platform::Point> allFrom;
        // Every card but the newest is put in place at once; else each flies from where it stands.
        bool olderInPlace = true;
        // The seat's bubble and score badge stay above the row.
        bool overlaysOnTop = false;
    };
    void paintRow(const CardViews& cards, int32_t seat, const RowPainting& how);
    void placeRowCard(const std::shared_ptr<CardViewPhom>& card, size_t stackAt, int32_t tag);
    static void flyCard(const std::shared_ptr<CardViewPhom>& card, platform::Point to);

    platform::ViewController& m_table;
    const PhomTableGeometry::Metrics& m_metrics;
    std::function<void(int32_t seat)> m_raiseOverlays;
    std::array<CardViews, kSeats> m_fired;
    std::array<CardViews, kSeats> m_laidDown;
};
