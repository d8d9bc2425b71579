#pragma once

#include "platform/ui/Point.h"

#include <cstdint>
#include <vector>

// Where the Phỏm table puts its cards: the user's hand row, and per display seat
// (0 the user, 1 right, 2 top, 3 left) the discard row, the laid-down sets (which
// the eaten cards share) and the first slot of the discard row. Integer
// arithmetic throughout, as the rows are laid out in whole points.
//
// The cards on the table are drawn at the device's `rowScale` of the hand's size,
// each seat's rows in bands of their own beside its avatar, name and money, so
// that a full table (ten cards shown by a winner, leftovers beside laid-down
// sets) stays inside the window and clear of the seats, the toolbar, the action
// buttons and a raised card of the hand. Laid-down sets lie a gap apart, so that
// each reads as its own group.
class PhomTableGeometry {
public:
    struct Metrics {
        int32_t width = 480;
        int32_t height = 320;
        int32_t cardWidth = 60;
        int32_t cardHeight = 80;
        // The step between overlapping cards of the hand's drop line rows.
        int32_t space = 20;
        // The line between the table and the user's hand.
        int32_t limitYAtSeat0 = 190;
        bool pad = false;
        // A table card against a card of the hand.
        double rowScale = 0.55;
        // From one table card's left edge to the next one's, and the extra room
        // between two laid-down sets.
        int32_t rowStep = 12;
        int32_t groupGap = 26;
        // The least step that shows a table card's rank and suit whole (0: the
        // rows close up as far as they must). A row that would close up further
        // lies in two rows half a card apart where its band has the room (the
        // end rows of the other seats), else its cards are drawn smaller.
        int32_t readableStep = 12;
    };
    static Metrics phone() { return {}; }
    static Metrics tablet() { return { 1024, 768, 120, 160, 40, 477, true, 0.55, 22, 50, 0 }; }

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
    // `moved`: the row repainted after an eat moved a discard into it (placed alike).
    static platform::Point discardPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n, bool moved = false);
    // Where a seat's newest discard flies in from (seat 0 starts where the card left the hand).
    static platform::Point discardStart(const Metrics& m, int32_t seat);
    // Card k of a seat's laid-down row; `groups` holds each card's set (0, 1, ...),
    // with a gap between two sets.
    static platform::Point laidDownPlace(const Metrics& m, int32_t seat, int32_t k, const std::vector<int32_t>& groups);
    // The size of the cards of that row against the hand's: `rowScale`, or less
    // where the row would otherwise hide its cards' ranks.
    static double laidDownScale(const Metrics& m, int32_t seat, const std::vector<int32_t>& groups);
    // Card k of a seat's cards shown at the end of a game, `groups` holding each
    // card's group: its laid-down sets (or eaten cards) first, its leftover cards
    // as the last group, beside the seat's name and score badge, closing up
    // rather than reach the draw pile or another seat; on the phone in two rows
    // half a card apart, broken between two groups, where one row would hide
    // the cards' ranks.
    static platform::Point leftoverPlace(const Metrics& m, int32_t seat, int32_t k, const std::vector<int32_t>& groups);
    // The slot the next card of a seat's discard row takes, where an eaten card flies from.
    static platform::Point firstSlot(const Metrics& m, int32_t seat, int32_t n);
    // The step between the cards of a row on the table.
    static int32_t rowStep(const Metrics& m);
    // The width and height of a card on the table.
    static int32_t rowCardWidth(const Metrics& m);
    static int32_t rowCardHeight(const Metrics& m);
};
