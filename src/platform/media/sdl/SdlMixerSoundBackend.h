#pragma once

#include "platform/media/AudioDeviceKeeper.h"
#include "platform/media/SoundBackend.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class RunLoop;

// Sounds and music through SDL2_mixer. The audio device is opened by the first
// sound and closed after a few seconds of silence (AudioDeviceKeeper), so a
// silent client keeps no device running. Each sound file is decoded once, when
// the device first opens (or when it is loaded while the device is open), and
// kept while the device is closed; it is decoded again only when its sound is
// given another file, or when the device reopens in another sample format.
// Without an audio device it stays silent, says so once in the log, and still
// accepts every file that exists.
class SdlMixerSoundBackend final : public SoundBackend {
public:
    explicit SdlMixerSoundBackend(double idleSeconds = AudioDeviceKeeper::defaultIdleSeconds);
    SdlMixerSoundBackend(RunLoop& loop, double idleSeconds);
    ~SdlMixerSoundBackend() override;
    SdlMixerSoundBackend(const SdlMixerSoundBackend&) = delete;
    SdlMixerSoundBackend& operator=(const SdlMixerSoundBackend&) = delete;

    // Whether the device is open now.
    bool isOpen() const { return m_keeper.isOpen(); }
    // How many times a sound file has been decoded.
    std::size_t soundsDecoded() const { return m_soundsDecoded; }

    bool loadSound(std::uint32_t id, const std::filesystem::path& file) override;
    void playSound(std::uint32_t id) override;
    void vibrate() override {}
    bool loadMusic(const std::filesystem::path& file) override;
    void playMusic(int loops) override;
    void stopMusic() override;

private:
    // The device's form of samples, which decoded sounds are in.
    struct SampleFormat {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
        bool operator==(const SampleFormat&) const = default;
    };

    bool openDevice();
    void closeDevice();
    bool isPlaying() const;
    // Decodes `file` into the open device's format.
    Mix_Chunk* decode(const std::filesystem::path& file);
    void freeChunks();

    // The files, and those decoded into the device's format (kept while it
    // is closed, for when it opens again in that format). All guarded by the
    // keeper's lock.
    std::map<std::uint32_t, std::filesystem::path> m_soundFiles;
    std::map<std::uint32_t, Mix_Chunk*> m_chunks;
    std::optional<SampleFormat> m_chunkFormat;
    std::atomic<std::size_t> m_soundsDecoded = 0;
    std::optional<std::filesystem::path> m_musicFile;
    Mix_Music* m_music = nullptr;
    AudioDeviceKeeper m_keeper;
};

} // namespace platform
