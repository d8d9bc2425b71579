/*
 * Finds the track's file and hands it to the backend once, at construction; play() and stop() then
 * only pass requests on and keep the playing flag.
 */
#include "platform/media/AudioPlayer.h"

#include "platform/foundation/Log.h"
#include "platform/media/SoundFile.h"

namespace platform {

AudioPlayer::AudioPlayer(std::filesystem::path file, std::shared_ptr<SoundBackend> backend)
    : m_backend(std::move(backend))
{
    const auto found = SoundFile::locate(file);
    if (!found) {
        Log::format("Music %s is missing", file.c_str());
        return;
    }
    file = *found;
    // Without a backend a file that exists counts as loaded, so play() succeeds silently.
    m_loaded = !m_backend || m_backend->loadMusic(file);
    if (!m_loaded)
        Log::format("Music %s cannot be played", file.c_str());
}

bool AudioPlayer::play()
{
    if (!m_loaded)
        return false;
    // The loop count is read here, so a change made while playing waits for the next play().
    if (m_backend)
        m_backend->playMusic(m_loops);
    m_playing = true;
    return true;
}

void AudioPlayer::stop()
{
    if (m_playing && m_backend)
        m_backend->stopMusic();
    m_playing = false;
}

} // namespace platform
