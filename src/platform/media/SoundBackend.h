#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// What actually makes the noise: the desktop's audio output, or a recording for
// tests. Its calls may come from any thread.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Prepares a short sound under `id`; false when the file cannot be used.
    virtual bool loadSound(std::uint32_t id, const std::filesystem::path& file) = 0;
    // Starts the sound and returns at once; sounds may overlap.
    virtual void playSound(std::uint32_t id) = 0;
    virtual void vibrate() = 0;

    // The one background music track; a new one replaces the old.
    virtual bool loadMusic(const std::filesystem::path& file) = 0;
    // `loops` is how many times it repeats after the first play; negative: endless.
    virtual void playMusic(int loops) = 0;
    virtual void stopMusic() = 0;
};

} // namespace platform
