#include "platform/media/sdl/SdlMixerSoundBackend.h"

#include "platform/foundation/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

namespace platform {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// When SDL plays through ALSA and there is no sound card, ALSA writes eight
// lines of its own to the standard error stream for the one device that cannot
// be opened; the log line here says it once. Its lines are held back while the
// device opens, and only from a libasound already loaded (SDL's): the program
// does not link it for this.
void holdBackAlsaErrors(bool holdBack)
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(holdBack ? ignoreAlsaError : nullptr);
    dlclose(alsa);
}

} // namespace

SdlMixerSoundBackend::SdlMixerSoundBackend()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::format("Sound: no audio output (%s); the program is silent", SDL_GetError());
        return;
    }
    holdBackAlsaErrors(true);
    const int opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    holdBackAlsaErrors(false);
    if (opened != 0) {
        Log::format("Sound: no audio output (%s); the program is silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    m_open = true;
}

SdlMixerSoundBackend::~SdlMixerSoundBackend()
{
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    if (m_music)
        Mix_FreeMusic(m_music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerSoundBackend::loadSound(std::uint32_t id, const std::filesystem::path& file)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return true;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        return false;
    if (auto old = m_chunks.find(id); old != m_chunks.end())
        Mix_FreeChunk(old->second);
    m_chunks[id] = chunk;
    return true;
}

void SdlMixerSoundBackend::playSound(std::uint32_t id)
{
    std::lock_guard lock(m_mutex);
    auto found = m_chunks.find(id);
    if (m_open && found != m_chunks.end())
        Mix_PlayChannel(-1, found->second, 0); // every channel busy: this sound is skipped
}

bool SdlMixerSoundBackend::loadMusic(const std::filesystem::path& file)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return true;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music)
        return false;
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
    }
    m_music = music;
    return true;
}

void SdlMixerSoundBackend::playMusic(int loops)
{
    std::lock_guard lock(m_mutex);
    if (m_open && m_music)
        Mix_PlayMusic(m_music, loops < 0 ? -1 : loops + 1);
}

void SdlMixerSoundBackend::stopMusic()
{
    std::lock_guard lock(m_mutex);
    if (m_open)
        Mix_HaltMusic();
}

} // namespace platform
