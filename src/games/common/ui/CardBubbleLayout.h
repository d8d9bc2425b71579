#pragma once

#include "games/common/ui/BubblePlacement.h"
#include "games/common/ui/TableSeats.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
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
        // How wide the system bubble's text breaks into two lines (0: one line).
        double wrap = 0;
    };
    // The sizes a seat's bubble may take, the full one first: where no spot is
    // free at full size, the line shrinks a step at a time to find one.
    static std::vector<Style> styles();
    // Sizes the bubble round its text in `style`, keeping its origin.
    void fit(int32_t bubble, Style style);
    // The system bubble's sizes with its text in two lines, the widest first;
    // none where the text does not break.
    std::vector<Style> twoLineStyles(int32_t bubble);

    // A seat as a placement sees it: its avatar, mark and the text of its name
    // and money one by one, their union, its avatar shown, and its own hand.
    struct SeatShape {
        std::vector<platform::Rect> parts;
        std::optional<platform::Rect> block;
        std::optional<platform::Rect> avatar;
        std::vector<platform::Rect> hand;
        // The block with the cards that lie by it.
        std::optional<platform::Rect> withCards;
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
        // Which reading of the table this is: a bubble placed again around the
        // same reading, with the other bubbles where they stood, finds the same spot.
        std::uint64_t reading = 0;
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
    // Which spots a search takes (all where none).
    using Wanted = std::function<bool(platform::Point origin)>;
    // The spots a bubble of `size` may take, best first, of those `wanted` takes.
    // Near spots touch the seat or its cards; the others lie within a third of the window.
    std::vector<platform::Point> origins(
        int32_t bubble, platform::Size size, const Kinds& kinds, bool near, const Wanted& wanted = {}) const;
    std::vector<platform::Point> seatOrigins(
        int32_t bubble, platform::Size size, double gap, const Kinds& kinds, bool near, const Wanted& wanted) const;
    // The spots a bubble of `size` may take, near or far, worked out again only
    // when what they are worked out from changed: the seats' bubbles move aside
    // for one another around the same table, and a card dealt to one seat
    // changes no other seat's spots. The far ones only where clear of the
    // cards, names, money, bets and buttons.
    const std::vector<platform::Point>& spotsOf(int32_t bubble, platform::Size size, const Kinds& kinds, bool near);
    // Whether `spot` lies over no card, name, money, bet or button.
    static bool clearOfKept(const platform::Rect& spot, const Kinds& kinds);
    // Those spots around one reading of the table, and what each covers of
    // it, the bubbles aside, and whether it reads as the seat's by the seats
    // alone: worked out when first asked and the same for every turn the
    // bubble takes around that reading.
    static constexpr std::int8_t kUnknown = -1;
    struct SpotsRead {
        std::uint64_t reading = 0;
        int32_t bubble = 0;
        platform::Size size;
        bool near = false;
        // The cards and all else the table shows that a bubble must not cover.
        BubblePlacement::Obstacles table;
        std::vector<platform::Rect> spots;
        // By spot: kUnknown, 0 or 1.
        std::vector<std::int8_t> free;
        std::vector<std::int8_t> clear;
        std::vector<std::int8_t> readsAsSeats;
    };
    SpotsRead& spotsRead(int32_t bubble, platform::Size size, const Kinds& kinds, bool near);
    // Whether the spot covers nothing of the table; nothing it must keep clear of (clearOfKept); reads as the seat's.
    bool freeAt(SpotsRead& read, std::size_t spot) const;
    bool clearAt(SpotsRead& read, std::size_t spot, const Kinds& kinds) const;
    bool readsAsSeatsAt(SpotsRead& read, std::size_t spot, const Kinds& kinds) const;
    // The seat's block with the cards that lie by it.
    platform::Rect withCards(const platform::Rect& block, const std::vector<platform::Rect>& cards) const;
    // Whether a seat's bubble at `frame` reads as that seat's at a glance: its
    // tail no lower than the seat, and plainly nearer the seat or its cards
    // than any other seat (what the seats decide); and no other seat's bubble
    // shown nearer it than the seat with its cards (what the bubbles decide).
    bool readsAsSeats(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const;
    bool nearerAnotherSeatsBubbleThanItsSeat(
        int32_t bubble, const platform::Rect& frame, const Kinds& kinds, double plainly) const;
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
    bool besideOwnSeat(int32_t bubble, const platform::Rect& frame, const Kinds& kinds, double plainly) const;
    // Whether another seat's bubble shown lies nearer `frame` than `own`, its own
    // seat's distance; with `plainly`, nearer than that much more than either
    // bubble's distance from its own seat.
    bool nearerAnotherSeatsBubble(
        int32_t bubble, const platform::Rect& frame, double own, const Kinds& kinds, double plainly) const;
    // Takes a new reading of the table for a placement.
    Kinds read();
    // A free spot by the seat among its anchors, at the largest size that has one.
    std::optional<platform::Rect> anchored(int32_t bubble, const Kinds& kinds, bool crossRim, double plainly);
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
    std::uint64_t m_readings = 0;
    // The other bubbles as they stand while one is placed: they stay put meanwhile.
    std::array<std::optional<platform::Rect>, kBubbles> m_others {};
    // What each bubble was last placed around, and whether its spot covered
    // nothing: every spot is taken on a crowded table, and the bubbles moving
    // aside for one another would otherwise search the same spots again.
    struct LastPlaced {
        std::uint64_t reading = 0;
        std::array<std::optional<platform::Rect>, kBubbles> others {};
        bool clear = false;
    };
    std::array<LastPlaced, kBubbles> m_lastPlaced {};
    struct SpotsKey {
        int32_t bubble = 0;
        platform::Size size;
        bool near = false;
        bool pad = false;
        platform::Point home;
        platform::Rect window;
        std::array<std::optional<platform::Rect>, kSeats> seats {};
        std::optional<platform::Rect> withCards;
        std::vector<platform::Rect> cards;
        std::vector<platform::Rect> kept;
        bool operator==(const SpotsKey&) const = default;
    };
    std::deque<std::pair<SpotsKey, std::vector<platform::Point>>> m_spots;
    std::vector<SpotsRead> m_spotsRead;
    // A bubble's line as last measured.
    struct Measured {
        std::string text;
        double font = 0;
        double widest = 0;
        platform::Size size;
    };
    std::array<Measured, kBubbles> m_measured {};
    // The system bubble's text as last broken in two: how wide (0 where it
    // does not break) and how tall.
    struct TwoLines {
        std::string text;
        double wrap = 0;
        double height = 0;
    };
    std::optional<TwoLines> m_twoLines;
};
