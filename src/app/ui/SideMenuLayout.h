#pragma once

namespace platform {
class View;
} // namespace platform

// The side menu sized to what it holds. The layout files give each screen's
// entries at the phone's or the tablet's menu width; the phone's menu is
// widened and the tablet's entries spread so that the longest caption stays on
// one line with air around it, and the menu
// is as tall as its entries, so that a menu of two entries is a small panel
// rather than a column of empty navy.
class SideMenuLayout {
public:
    // The phone's menu: wide enough for "Giới thiệu bạn bè" on one line with
    // air on both sides of it inside its button.
    static constexpr double kPhoneWidth = 162;
    // The tablet's menu keeps its width (a wider one would hide more of the
    // screen); its entries reach this much closer to its rim on both sides, for
    // the same caption at the tablet's size.
    static constexpr double kTabletSpread = 8;

    // Makes the menu `width` wide; its entries across it keep their left margin
    // and grow by the added width, as the menu's backdrop does.
    static void widen(platform::View& menu, double width);
    // Makes the entries across the menu (buttons, captions) `by` wider on
    // both sides; the backdrop and the small pictures keep their places.
    static void spread(platform::View& menu, double by);
    // Moves the visible entries so that the first sits `margin` below `above`
    // (room kept free at the menu's top), and makes the menu and its backdrop
    // end `margin` below the last; at most `margin` shorter than the layout file
    // made it (so a menu as tall as the room under the top bar stops short of
    // the window's edge), the gaps between entries and then the margins
    // shrinking to fit. A menu with no entries of its own ends a margin below
    // `above`.
    static void fitToEntries(platform::View& menu, double margin, double above = 0);

    // The menu's backdrop: the picture filling the menu, which stretches by its
    // middle as the menu changes size.
    static platform::View* backdrop(platform::View& menu);
};
