#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class Button;
}

// The stake button of the two-player tables: the stake in "1,000 zel" form, in
// a font that fits the button, which stands in the left column between games
// and moves aside while one runs.
class TwoPlayerStakeButton {
public:
    // Where the button stands between games (false) and while one runs (true).
    using Frame = std::function<platform::Rect(bool playing)>;

    // Drives the table's outlet `button`, which the layout may fill later.
    TwoPlayerStakeButton(const std::shared_ptr<platform::Button>& button, Frame frame)
        : m_button(button), m_frame(std::move(frame))
    {
    }
    TwoPlayerStakeButton(const TwoPlayerStakeButton&) = delete;
    TwoPlayerStakeButton& operator=(const TwoPlayerStakeButton&) = delete;

    // Where it stands on the Cờ tướng table, the others' but where they differ.
    static platform::Rect idleFrame();
    static platform::Rect playingFrame();
    // The font of the stake `title`: the button's own size, or smaller until
    // the stake fits its `width` (a large stake in the narrow idle button of
    // the phone).
    static platform::Font font(const std::string& title, double width, bool idle);
    // The start button's words when it shows the stake.
    static std::string startTitle(int32_t stake);

    // A table just shown, between games: the button in its place at once.
    void placeIdle() const;
    void showStake(int32_t stake, bool playing) const;
    // The button moves to its place for a game that runs or not.
    void moveFor(bool playing) const;

private:
    const std::shared_ptr<platform::Button>& m_button;
    Frame m_frame;
};
