#pragma once

#include "games/common/ui/TableSeats.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

// Where the chat bubbles of a four-seat card table stand: each seat's bubble
// (0 bottom, 1 right, 2 top, 3 left) by its seat, the system's (4) in the
// middle of the table, each moved off the cards, seats and buttons to a free
// spot, its tail pointing at the seat that speaks.
class CardBubbleLayout {
public:
    static constexpr int32_t kBubbles = 5;
    static constexpr int32_t kSystemBubble = 4;
    static constexpr int32_t kSeats = 4;

    // What the layout reads of its table.
    struct Table {
        std::function<platform::View&()> view;
        std::function<std::shared_ptr<platform::ImageView>(int32_t bubble)> bubble;
        std::function<TableSeats::Seat(int32_t seat)> seat;
        // Views a bubble may cover (the table picture, the clear buttons over
        // the names, the amounts flying).
        std::function<bool(const std::shared_ptr<platform::View>&)> mayCover;
        // The bar of buttons under the user's hand, whose buttons count one by one.
        std::function<std::shared_ptr<platform::View>()> buttonBar;
        // The table's frame, whose rim a bubble keeps off (none: no table shown).
        std::function<std::optional<platform::Rect>()> table;
        // The frames of a seat's own hand, where the table lays each hand apart
        // by its seat: a bubble by those cards stands by the seat. None (or no
        // cards): a bubble is measured against the seat's avatar, mark and text only.
        std::function<std::vector<platform::Rect>(int32_t seat)> hand = {};
    };

    explicit CardBubbleLayout(Table table) : m_table(std::move(table)) { }

    // Draws `text` in the bubble, shows it at its place and moves it off what
    // it would cover.
    void draw(int32_t bubble, const std::string& text);
    // Moves a bubble shown off the cards, seats and buttons, to its own place
    // when that is free, else to a free spot beside its seat.
    void placeClearOfTable(int32_t bubble);
    void placeAllClearOfTable();
    // Whether any bubble shows.
    bool anyShown() const;
    // Places the bubbles shown again when the cards, seats or buttons they keep
    // clear of have moved, come or gone since they were placed: a bubble stays
    // by its seat as the table changes under it. Called on its own, before the
    // next frame, after anything on the table changed while a bubble shows.
    void placeAgainIfTableChanged();

private:
    // A bubble's text size and how far its text stands off the rounded ends.
    struct Style {
        double font;
        double pad;
    };
    // The sizes a seat's bubble may take, the full one first: where no spot is
    // free at full size, the line shrinks a step at a time to find one.
    static std::vector<Style> styles();
    // Sizes the bubble round its text in `style`, keeping its origin.
    void fit(int32_t bubble, Style style);

    // A seat as a placement sees it: its avatar, mark and the text of its name
    // and money one by one, their union, its avatar shown, and its own hand.
    struct SeatShape {
        std::vector<platform::Rect> parts;
        std::optional<platform::Rect> block;
        std::optional<platform::Rect> avatar;
        std::vector<platform::Rect> hand;
    };
    // What a placement reads of the table, taken once for all five bubbles:
    // the cards' frames, the seats and what else a bubble must not cover, which
    // stay put while the bubbles move, and the bubbles themselves, read as they move.
    struct Kinds {
        std::vector<platform::Rect> cards;
        // What a bubble covers last of all: the text of the seats' names, money
        // and bets and of the table's amounts, and the buttons a player may press.
        std::vector<platform::Rect> kept;
        std::vector<platform::Rect> fixed;
        // The table's rim, which a bubble crosses only when no spot by its seat
        // on the felt or off the table is free.
        std::vector<platform::Rect> rim;
        std::vector<std::shared_ptr<platform::View>> bubbles;
        std::array<SeatShape, kSeats> seats;
        // The seat's block, none for the system bubble or a seat with nothing shown.
        std::optional<platform::Rect> blockOf(int32_t seat) const;
    };
    Kinds kinds() const;
    // What the bubbles stand clear of and the seats they stand by, in one list:
    // what they were last placed around.
    static std::vector<platform::Rect> outline(const Kinds& kinds);
    // Where each bubble stands, none where hidden.
    std::array<std::optional<platform::Rect>, kBubbles> shown() const;
    // Remembers what the bubbles now stand around, as placed.
    void placedAround(std::vector<platform::Rect> around);
    void placeClearOfTable(int32_t bubble, const Kinds& kinds);
    std::vector<platform::Rect> obstacles(int32_t bubble, const Kinds& kinds) const;
    SeatShape seatShape(int32_t seat) const;
    // The spots a bubble of `size` may take, best first.
    // Near spots touch the seat or its cards; the others lie within a third of the window.
    std::vector<platform::Point> origins(int32_t bubble, platform::Size size, const Kinds& kinds, bool near) const;
    std::vector<platform::Point> seatOrigins(int32_t bubble, platform::Size size, double gap, const Kinds& kinds, bool near) const;
    // The seat's block with the cards that lie by it.
    platform::Rect withCards(const platform::Rect& block, const std::vector<platform::Rect>& cards) const;
    // Whether a seat's bubble at `frame` reads as that seat's at a glance: its
    // tail no lower than the seat, and plainly nearer the seat or its cards
    // than any other seat.
    bool readsAsOwn(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const;
    // Whether the tail of a seat's bubble at `frame` leaves from its right corner.
    bool tailRight(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const;
    // The picture of a seat's bubble at `frame`: its tail on the side toward the
    // seat where the bubble stands level with the seat and beside its avatar,
    // else at the bottom corner nearer the seat.
    const char* tailPicture(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const;
    // Where that tail points.
    platform::Point tailTip(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const;
    // The spots right by a seat, best first: the top seat's right of its name
    // and money, then left of them; a side seat's on the felt toward the middle
    // at its avatar's height, then past its cards there, then above its avatar;
    // the user's above his name.
    std::vector<platform::Point> anchors(int32_t bubble, platform::Size size, const Kinds& kinds) const;
    // How far `frame` stands from the seat: from its avatar, mark and text, or
    // from its own hand where that is nearer.
    static double distanceToSeat(const platform::Rect& frame, const SeatShape& seat);
    // Whether a seat's bubble at `frame` stands a gap off every other seat's avatar, mark,
    // name and money, by its own seat, with its tail plainly nearer its own.
    bool besideOwnSeat(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const;
    // Whether another seat's bubble shown lies nearer `frame` than `own`, its own seat's distance.
    bool nearerAnotherSeatsBubble(int32_t bubble, const platform::Rect& frame, double own) const;
    // A free spot by the seat among its anchors, at the largest size that has one.
    std::optional<platform::Rect> anchored(int32_t bubble, const Kinds& kinds, bool crossRim);
    // Places one bubble; whether its spot covers nothing.
    bool placeOnce(int32_t bubble, const Kinds& kinds);
    static platform::Rect textExtent(const platform::Label& label);
    platform::Rect area() const;

    Table m_table;
    // The table's change handler calls in only while this lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Where each bubble stands by the layout, before it moves off what it would cover.
    std::array<platform::Point, kBubbles> m_home {};
    std::vector<platform::Rect> m_placedAround;
    // The table view's draw stamp when the bubbles were last placed or checked:
    // while it stays the same nothing under them changed.
    std::uint64_t m_placedStamp = 0;
    // Where the bubbles stood when all were last placed together: placing them
    // all again around the same table from there finds the same spots.
    std::optional<std::array<std::optional<platform::Rect>, kBubbles>> m_allPlaced;
    // A bubble's line as last measured.
    struct Measured {
        std::string text;
        double font = 0;
        double widest = 0;
        platform::Size size;
    };
    std::array<Measured, kBubbles> m_measured {};
};
