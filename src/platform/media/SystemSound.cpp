/*
 * Keeps a table from sound ids to files and passes loads and plays to the current backend.
 * Creating a sound finds its file, takes an id and registers it once the backend, if there is one,
 * accepts it. The mutex guards the table, the id counter, the folder and the backend pointer, and
 * is released around calls into the backend.
 */
#include "platform/media/SystemSound.h"

#include "platform/media/SoundFile.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/ResourceDirectory.h"

#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path defaultSoundDirectory()
{
    return ResourceDirectory::pathOf("sounds");
}

} // namespace

SystemSound::SystemSound() : m_directory(defaultSoundDirectory()) {}

SystemSound& SystemSound::shared()
{
    static SystemSound sound;
    return sound;
}

void SystemSound::setSoundDirectory(fs::path directory)
{
    std::lock_guard lock(m_mutex);
    m_directory = std::move(directory);
}

void SystemSound::setBackend(std::shared_ptr<SoundBackend> backend)
{
    // The desktop opens its audio only after the first frame, when the client
    // has long made its sounds: they keep their ids and the new backend loads
    // them. One it cannot use is forgotten, as at creation.
    std::unique_lock lock(m_mutex);
    m_backend = backend;
    // A copy, because the loop runs unlocked and erases refused sounds from m_sounds itself.
    const auto sounds = m_sounds;
    lock.unlock();
    if (!backend)
        return;
    for (const auto& [id, file] : sounds) {
        if (backend->loadSound(id, file))
            continue;
        Log::format("Sound %s cannot be played", file.c_str());
        lock.lock();
        m_sounds.erase(id);
        lock.unlock();
    }
}

SystemSound::SoundID SystemSound::createSystemSoundID(const std::string& name, const std::string& type)
{
    // A slash could lead out of the sound folder, so such names get 0, the id of no sound.
    if (name.empty() || name.find('/') != std::string::npos || type.find('/') != std::string::npos)
        return 0;
    std::unique_lock lock(m_mutex);
    const fs::path named = m_directory / (type.empty() ? name : name + "." + type);
    const auto found = SoundFile::locate(named);
    if (!found) {
        Log::format("Sound %s is missing", named.c_str());
        return 0;
    }
    const fs::path& file = *found;
    SoundID id = m_nextID++;
    // The vibration's id is skipped: when the counter gives 4095, the sound gets 4096.
    if (id == vibrateSoundID)
        id = m_nextID++;
    auto backend = m_backend;
    lock.unlock();
    if (backend && !backend->loadSound(id, file)) {
        Log::format("Sound %s cannot be played", file.c_str());
        // The id is used up all the same; the next sound gets the following number.
        return 0;
    }
    lock.lock();
    m_sounds[id] = file;
    return id;
}

void SystemSound::playSystemSound(SoundID id)
{
    // Holding its own reference keeps the backend alive through the call, even if another thread
    // replaces it meanwhile.
    std::shared_ptr<SoundBackend> backend;
    {
        std::lock_guard lock(m_mutex);
        // The vibration is let through because its id is never in the table.
        if (id != vibrateSoundID && !m_sounds.count(id))
            return;
        backend = m_backend;
    }
    if (!backend)
        return;
    if (id == vibrateSoundID)
        backend->vibrate();
    else
        backend->playSound(id);
}

void SystemSound::resetForTesting()
{
    std::lock_guard lock(m_mutex);
    m_sounds.clear();
    m_backend.reset();
    // Ids start again at 1, so ids handed out earlier may later name other sounds.
    m_nextID = 1;
    m_directory = defaultSoundDirectory();
}

} // namespace platform
