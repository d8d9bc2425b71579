#pragma once

#include "platform/ui/Point.h"

#include <cstdint>

// Where the Phỏm table puts its cards: the user's hand row, and per display seat
// (0 the user, 1 right, 2 top, 3 left) the discard row, the laid-down sets (which
// the eaten cards share) and the first slot of the discard row. Every row is
// centred on the middle of its side of the screen, its cards `space` apart and
// at the hand's size. Integer arithmetic throughout, as the rows are laid out in
// whole points.
class PhomTableGeometry {
public:
    struct Metrics {
        int32_t width = 480;
        int32_t height = 320;
        int32_t cardWidth = 60;
        int32_t cardHeight = 80;
        // The step between overlapping cards of the rows on the table.
        int32_t space = 20;
        // The line between the table and the user's hand.
        int32_t limitYAtSeat0 = 190;
        bool pad = false;
    };
    static Metrics phone() { return {}; }
    static Metrics tablet() { return { 1024, 768, 120, 160, 40, 477, true }; }

    struct HandRow {
        int32_t firstLeft = 0;
        // From one card's left edge to the next one's.
        int32_t step = 0;
    };
    // The hand row's margins: the first card's least left edge, and the room kept
    // off the right (the row may take the window's width less both).
    static constexpr int32_t kOffsetLeft = 30;
    static constexpr int32_t kOffsetRight = 60;
    // The tablet's hand stands this far above the window's bottom edge.
    static constexpr int32_t kTabletHandLift = 40;
    // n cards: centred after the left margin when they fit, else from the left
    // margin with each card overlapping the next by the excess shared out.
    static HandRow handRow(const Metrics& m, int32_t n);
    static platform::Point handCentre(const Metrics& m, const HandRow& row, int32_t k);
    // Card k of a seat's discard row of n cards; `moved`: the row repainted after
    // an eat moved a discard into it, whose top row stands as high on both devices.
    static platform::Point discardPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n, bool moved = false);
    // Where a seat's newest discard flies in from (seat 0 starts where the card left the hand).
    static platform::Point discardStart(const Metrics& m, int32_t seat);
    // Card k of a seat's row of n laid-down (or eaten) cards.
    static platform::Point laidDownPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n);
    // The first slot of a seat's discard row that holds n cards, where an eaten or
    // moved card starts its flight.
    static platform::Point firstSlot(const Metrics& m, int32_t seat, int32_t n);
};
