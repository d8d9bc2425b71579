#pragma once

#include "platform/foundation/DelayedCalls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class Button;
class Image;
} // namespace platform

// The table's main button between and during games. It keeps what it offers as
// a kind; the table draws the kind's title, and a tap acts on the kind, never on
// the words shown. The kinds that invite a tap (start, ready, continue) blink.
class StartButton {
public:
    enum class Kind {
        // Nothing shown yet.
        None,
        Start,
        Ready,
        // Withdraws the user's ready.
        Unready,
        Continue,
        // The stake, for reading only.
        Stake,
        PleaseWait,
        // The running turn clock in the button.
        Clock,
        // A kind of the game's own (play, skip, draw a card...).
        GameOwn,
    };

    // The game's own number of a kind, for a button that offers none of its own.
    static constexpr int32_t kNoOwnKind = -1;

    static constexpr const char* kRestPicture = "button_chuc_nang.png";
    static constexpr const char* kBlinkPicture = "button_chuc_nang2.png";
    static constexpr double kBlinkSeconds = 0.2;

    // How a family draws the blink: its picture of a name, whether a button at
    // rest remembers the rest picture as the last blink step shown, and the
    // family's own names of the two blink pictures (the names themselves when
    // unset), which the button remembers.
    struct Look {
        std::function<std::shared_ptr<const platform::Image>(std::string_view)> picture;
        bool restRemembered = false;
        std::function<std::string(std::string_view)> ownName = nullptr;
    };

    // Drives the table's outlet `button`, which the layout may fill later.
    StartButton(const std::shared_ptr<platform::Button>& button, Look look) : m_look(std::move(look)), m_button(button) { }
    StartButton(const StartButton&) = delete;
    StartButton& operator=(const StartButton&) = delete;

    const std::shared_ptr<platform::Button>& button() const { return m_button; }
    Kind kind() const { return m_kind; }
    static bool blinks(Kind kind) { return kind == Kind::Start || kind == Kind::Ready || kind == Kind::Continue; }

    // Which of the game's own kinds a GameOwn button offers (the game's number
    // for it); kNoOwnKind for the table's kinds.
    int32_t ownKind() const { return m_kind == Kind::GameOwn ? m_ownKind : kNoOwnKind; }
    bool offersOwn(int32_t ownKind) const { return m_kind == Kind::GameOwn && m_ownKind == ownKind; }

    // Shows `title` for `kind`; `ownKind` names a GameOwn kind for the game. The
    // blink is the caller's to restart.
    void show(Kind kind, const std::string& title, int32_t ownKind = kNoOwnKind);
    // The turn clock's text in the button; the blink runs out by itself.
    void showClock(const std::string& text);

    // What a tap on the table's kinds does; the game's own kinds are the game's.
    struct Taps {
        std::function<void()> start;
        // Ready and unready alike send the user's next ready state.
        std::function<void()> ready;
        // The table of the game that ended makes way for the next.
        std::function<void()> carryOn;
    };
    // Only the owner (`owner`) starts a game.
    void tap(bool owner, const Taps& taps) const;

    const std::string& pictureName() const { return m_pictureName; }
    void setPictureName(std::string name) { m_pictureName = std::move(name); }
    void restartBlink();
    // One blink step, and the next one while the kind blinks.
    void blinkStep();
    void stopBlink() { m_calls.cancel("blink"); }

private:
    std::string ownName(std::string_view name) const { return m_look.ownName ? m_look.ownName(name) : std::string(name); }

    Look m_look;
    const std::shared_ptr<platform::Button>& m_button;
    Kind m_kind = Kind::None;
    int32_t m_ownKind = kNoOwnKind;
    std::string m_pictureName;
    platform::DelayedCalls m_calls;
};
