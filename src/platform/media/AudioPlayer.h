#pragma once

#include "platform/media/SoundBackend.h"

#include <filesystem>
#include <memory>

namespace platform {

// The background music: one track, created stopped, played on request with a
// loop count (negative: endless), stopped at any time.
class AudioPlayer {
public:
    AudioPlayer(std::filesystem::path file, std::shared_ptr<SoundBackend> backend);

    // False when the file is missing or cannot be played; such a player stays silent.
    bool isLoaded() const { return m_loaded; }
    void setNumberOfLoops(int loops) { m_loops = loops; }
    int numberOfLoops() const { return m_loops; }

    bool prepareToPlay() { return m_loaded; }
    bool play();
    void stop();
    bool isPlaying() const { return m_playing; }

private:
    std::shared_ptr<SoundBackend> m_backend;
    bool m_loaded = false;
    bool m_playing = false;
    int m_loops = 0;
};

} // namespace platform
