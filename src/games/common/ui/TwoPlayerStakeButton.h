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

// The stake button of the two-player tables: the stake in "1,000 zel" form,
// placed as the table appears, and moved aside while a game runs.
class TwoPlayerStakeButton {
public:
    enum class State { Appearing, Idle, Playing };
    struct Look {
        platform::Rect frame;
        platform::Font font;
    };
    using LookOf = std::function<Look(State)>;

    // Drives the table's outlet `button`, which the layout may fill later.
    TwoPlayerStakeButton(const std::shared_ptr<platform::Button>& button, LookOf look)
        : m_button(button), m_look(std::move(look))
    {
    }
    TwoPlayerStakeButton(const TwoPlayerStakeButton&) = delete;
    TwoPlayerStakeButton& operator=(const TwoPlayerStakeButton&) = delete;

    // Where it stands on the Cờ tướng table and in what font.
    static Look tableLook(State state);
    // The start button's words when it shows the stake.
    static std::string startTitle(int32_t stake);

    // The table appears: the button takes its place and font at once.
    void placeOnAppear() const;
    void showStake(int32_t stake) const;
    // The button moves to its place for a game that runs or not.
    void moveFor(bool playing) const;

private:
    const std::shared_ptr<platform::Button>& m_button;
    LookOf m_look;
};
