/*
 * Turns each backend call into one line of text, appended to a list in the order the calls reach
 * the lock. Loads first look the file name up among the refused ones, and a refused load leaves no
 * line. One mutex guards both the list and the refused names.
 */
#include "platform/media/RecordingSoundBackend.h"

namespace platform {

bool RecordingSoundBackend::loadSound(std::uint32_t id, const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    {
        // The lock ends with this block because record() takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(m_mutex);
        if (m_refused.count(name))
            return false;
    }
    record("load " + std::to_string(id) + " " + name);
    return true;
}

void RecordingSoundBackend::playSound(std::uint32_t id)
{
    record("play " + std::to_string(id));
}

void RecordingSoundBackend::vibrate()
{
    record("vibrate");
}

bool RecordingSoundBackend::loadMusic(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    {
        std::lock_guard lock(m_mutex);
        if (m_refused.count(name))
            return false;
    }
    record("music " + name);
    return true;
}

void RecordingSoundBackend::playMusic(int loops)
{
    record("music play " + std::to_string(loops));
}

void RecordingSoundBackend::stopMusic()
{
    record("music stop");
}

void RecordingSoundBackend::refuse(const std::string& fileName)
{
    std::lock_guard lock(m_mutex);
    m_refused.insert(fileName);
}

// Returns a copy, so the caller can read it while other threads go on recording.
std::vector<std::string> RecordingSoundBackend::events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

// Refused names stay refused; only the recorded lines go.
void RecordingSoundBackend::clear()
{
    std::lock_guard lock(m_mutex);
    m_events.clear();
}

void RecordingSoundBackend::record(std::string event)
{
    std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
}

} // namespace platform
