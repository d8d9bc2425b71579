#pragma once

#include <functional>

class CardTableScreen;

// What a card of the user's hand tells the four-seat table that dealt it when
// the user toggles it. On another game's table the toggle tells nobody.
class CardToggle {
public:
    // Tiến lên checks the cards picked.
    static std::function<void()> checksSelection(CardTableScreen& table);
    // Phỏm lays its cards out again.
    static std::function<void()> selects(CardTableScreen& table);
};
