#pragma once

// The stake, password and invitation popups of the board tables (Cờ tướng, Cờ
// vua, the falling-block game) wear the client's framed panel with its title
// band and its buttons, as the lobby's popups do. Their own layouts draw it, and
// the popups leave that art as it is; the card tables' popups keep the plain
// panel and Caro's their paper.
struct FramedPopup {
    // Whether the current game's table is such a board.
    static bool current();
};
