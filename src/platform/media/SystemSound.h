#pragma once

#include "platform/media/SoundBackend.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

// Short sounds by id, as the phone's system sounds: registered from a file by
// name and type, then played by id from any thread.
class SystemSound {
public:
    using SoundID = std::uint32_t;
    // Playing this id vibrates instead.
    static constexpr SoundID vibrateSoundID = 4095;

    static SystemSound& shared();

    // Where createSystemSoundID looks for files: the "sounds" folder of the resources.
    void setSoundDirectory(std::filesystem::path directory);
    // No backend (the default) plays nothing.
    void setBackend(std::shared_ptr<SoundBackend> backend);

    // The id of "<name>.<type>" in the sound folder; 0 when the file is missing or unusable.
    SoundID createSystemSoundID(const std::string& name, const std::string& type);
    // Id 0 and unknown ids play nothing.
    void playSystemSound(SoundID id);

    // Forgets every sound. For tests, between cases.
    void resetForTesting();

private:
    SystemSound();

    mutable std::mutex m_mutex;
    std::filesystem::path m_directory;
    std::shared_ptr<SoundBackend> m_backend;
    std::map<SoundID, std::filesystem::path> m_sounds;
    SoundID m_nextID = 1;
};

} // namespace platform
