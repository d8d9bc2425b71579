#pragma once

#include <functional>
#include <memory>

namespace platform {

class RunLoop;

// Keeps an audio device open only while sound is wanted: the first sound opens
// it, and once nothing has sounded for `idleSeconds` it is closed again, so a
// silent client runs no mixing thread. It closes only while nothing plays, so
// no sound is cut off (no click), and a sound that finds it closed opens it
// first and then starts from its beginning over silence.
//
// Calls may come from any thread. The device's functions, and the owner's work
// passed to use() and inspect(), run under one lock; the idle check runs on
// `loop`, on its clock.
class AudioDeviceKeeper {
public:
    struct Device {
        // False when there is no device: the keeper then stays closed for good.
        std::function<bool()> open;
        std::function<void()> close;
        // Whether anything still sounds; asked only while open.
        std::function<bool()> isPlaying;
    };
    static constexpr double defaultIdleSeconds = 5;

    AudioDeviceKeeper(Device device, RunLoop& loop, double idleSeconds = defaultIdleSeconds);
    // Closes the device if it is open.
    ~AudioDeviceKeeper();
    AudioDeviceKeeper(const AudioDeviceKeeper&) = delete;
    AudioDeviceKeeper& operator=(const AudioDeviceKeeper&) = delete;

    // Opens the device if it is closed and runs `work` with it open. False, and
    // nothing run, when there is no device.
    bool use(const std::function<void()>& work);
    // Runs `work` with whether the device is open, opening nothing.
    void inspect(const std::function<void(bool open)>& work);
    bool isOpen() const;
    // False once opening failed.
    bool isAvailable() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform
