#pragma once

#include "platform/media/AudioDeviceKeeper.h"
#include "platform/media/SoundBackend.h"

#include <filesystem>
#include <map>
#include <cstdint>
#include <optional>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class RunLoop;

// Sounds and music through SDL2_mixer. The audio device is opened by the first
// sound and closed after a few seconds of silence (AudioDeviceKeeper), so a
// silent client keeps no device running. Without an audio device it stays
// silent, says so once in the log, and still accepts every file that exists.
class SdlMixerSoundBackend final : public SoundBackend {
public:
    explicit SdlMixerSoundBackend(double idleSeconds = AudioDeviceKeeper::defaultIdleSeconds);
    SdlMixerSoundBackend(RunLoop& loop, double idleSeconds);
    ~SdlMixerSoundBackend() override;
    SdlMixerSoundBackend(const SdlMixerSoundBackend&) = delete;
    SdlMixerSoundBackend& operator=(const SdlMixerSoundBackend&) = delete;

    // Whether the device is open now.
    bool isOpen() const { return m_keeper.isOpen(); }

    bool loadSound(std::uint32_t id, const std::filesystem::path& file) override;
    void playSound(std::uint32_t id) override;
    void vibrate() override {}
    bool loadMusic(const std::filesystem::path& file) override;
    void playMusic(int loops) override;
    void stopMusic() override;

private:
    bool openDevice();
    void closeDevice();
    bool isPlaying() const;

    // The files, decoded into the device's format while it is open. All
    // guarded by the keeper's lock.
    std::map<std::uint32_t, std::filesystem::path> m_soundFiles;
    std::map<std::uint32_t, Mix_Chunk*> m_chunks;
    std::optional<std::filesystem::path> m_musicFile;
    Mix_Music* m_music = nullptr;
    AudioDeviceKeeper m_keeper;
};

} // namespace platform
