#pragma once

#include "platform/media/SoundBackend.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform {

// A backend that plays nothing and writes down what it was asked, for tests:
// "load 3 t_drop.wav", "play 3", "vibrate", "music Bonus_Vuro.m4a", "music play -1",
// "music stop" (files by their name only).
class RecordingSoundBackend final : public SoundBackend {
public:
    bool loadSound(std::uint32_t id, const std::filesystem::path& file) override;
    void playSound(std::uint32_t id) override;
    void vibrate() override;
    bool loadMusic(const std::filesystem::path& file) override;
    void playMusic(int loops) override;
    void stopMusic() override;

    // Files with this name are refused, as an undecodable file would be.
    void refuse(const std::string& fileName);
    std::vector<std::string> events() const;
    void clear();

private:
    void record(std::string event);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::set<std::string> m_refused;
};

} // namespace platform
