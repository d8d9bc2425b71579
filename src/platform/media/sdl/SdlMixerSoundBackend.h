#pragma once

#include "platform/media/SoundBackend.h"

#include <map>
#include <mutex>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// Sounds and music through SDL2_mixer. Without an audio device it stays silent,
// says so once in the log, and still accepts every file that exists.
class SdlMixerSoundBackend final : public SoundBackend {
public:
    SdlMixerSoundBackend();
    ~SdlMixerSoundBackend() override;
    SdlMixerSoundBackend(const SdlMixerSoundBackend&) = delete;
    SdlMixerSoundBackend& operator=(const SdlMixerSoundBackend&) = delete;

    bool isOpen() const { return m_open; }

    bool loadSound(std::uint32_t id, const std::filesystem::path& file) override;
    void playSound(std::uint32_t id) override;
    void vibrate() override {}
    bool loadMusic(const std::filesystem::path& file) override;
    void playMusic(int loops) override;
    void stopMusic() override;

private:
    std::mutex m_mutex;
    bool m_open = false;
    std::map<std::uint32_t, Mix_Chunk*> m_chunks;
    Mix_Music* m_music = nullptr;
};

} // namespace platform
