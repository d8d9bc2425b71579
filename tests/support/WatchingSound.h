#pragma once

#include "platform/media/SoundBackend.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

namespace testing_support {

// A sound backend that plays nothing and tells a test each sound as it starts,
// while the screen is still as the sound finds it.
class WatchingSound final : public platform::SoundBackend {
public:
    explicit WatchingSound(std::function<void(std::uint32_t)> played) : m_played(std::move(played)) { }
    bool loadSound(std::uint32_t, const std::filesystem::path&) override { return true; }
    void playSound(std::uint32_t id) override { m_played(id); }
    void vibrate() override { }
    bool loadMusic(const std::filesystem::path&) override { return true; }
    void playMusic(int) override { }
    void stopMusic() override { }

private:
    std::function<void(std::uint32_t)> m_played;
};

} // namespace testing_support
