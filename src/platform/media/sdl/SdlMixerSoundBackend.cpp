#include "platform/media/sdl/SdlMixerSoundBackend.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <string>
#include <variant>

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

// SDL_mixer and its decoders are opened with the audio device, which the
// program does after its first frame, so they do not delay it.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
};

// The functions, or why they cannot be had. Never destroyed: a backend held
// until the program ends (by the sound singleton) closes the device from the
// exit handlers, which may run after this table's own would have.
const std::variant<Mixer, std::string>& mixer()
{
    static const auto& loaded = *new std::variant<Mixer, std::string>([]() -> std::variant<Mixer, std::string> {
        SharedLibrary library("libSDL2_mixer-2.0.so.0");
        Mixer mix;
        if (!library.bind(mix.OpenAudio, "Mix_OpenAudio") || !library.bind(mix.AllocateChannels, "Mix_AllocateChannels")
            || !library.bind(mix.CloseAudio, "Mix_CloseAudio") || !library.bind(mix.LoadWAV, "Mix_LoadWAV")
            || !library.bind(mix.FreeChunk, "Mix_FreeChunk") || !library.bind(mix.PlayChannel, "Mix_PlayChannel")
            || !library.bind(mix.HaltChannel, "Mix_HaltChannel") || !library.bind(mix.LoadMUS, "Mix_LoadMUS")
            || !library.bind(mix.FreeMusic, "Mix_FreeMusic") || !library.bind(mix.PlayMusic, "Mix_PlayMusic")
            || !library.bind(mix.HaltMusic, "Mix_HaltMusic"))
            return library.error();
        return mix;
    }());
    return loaded;
}

// Called only once the device is open, when the functions are there.
const Mixer& mix()
{
    return std::get<Mixer>(mixer());
}

} // namespace

SdlMixerSoundBackend::SdlMixerSoundBackend()
{
    if (const auto* reason = std::get_if<std::string>(&mixer())) {
        Log::format("Sound: no audio output (%s); the program is silent", reason->c_str());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::format("Sound: no audio output (%s); the program is silent", SDL_GetError());
        return;
    }
    holdBackAlsaErrors(true);
    const int opened = mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    holdBackAlsaErrors(false);
    if (opened != 0) {
        Log::format("Sound: no audio output (%s); the program is silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix().AllocateChannels(16);
    m_open = true;
}

SdlMixerSoundBackend::~SdlMixerSoundBackend()
{
    if (!m_open)
        return;
    mix().HaltChannel(-1);
    mix().HaltMusic();
    for (auto& [id, chunk] : m_chunks)
        mix().FreeChunk(chunk);
    if (m_music)
        mix().FreeMusic(m_music);
    mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerSoundBackend::loadSound(std::uint32_t id, const std::filesystem::path& file)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return true;
    Mix_Chunk* chunk = mix().LoadWAV(file.c_str());
    if (!chunk)
        return false;
    if (auto old = m_chunks.find(id); old != m_chunks.end())
        mix().FreeChunk(old->second);
    m_chunks[id] = chunk;
    return true;
}

void SdlMixerSoundBackend::playSound(std::uint32_t id)
{
    std::lock_guard lock(m_mutex);
    auto found = m_chunks.find(id);
    if (m_open && found != m_chunks.end())
        mix().PlayChannel(-1, found->second, 0); // every channel busy: this sound is skipped
}

bool SdlMixerSoundBackend::loadMusic(const std::filesystem::path& file)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return true;
    Mix_Music* music = mix().LoadMUS(file.c_str());
    if (!music)
        return false;
    if (m_music) {
        mix().HaltMusic();
        mix().FreeMusic(m_music);
    }
    m_music = music;
    return true;
}

void SdlMixerSoundBackend::playMusic(int loops)
{
    std::lock_guard lock(m_mutex);
    if (m_open && m_music)
        mix().PlayMusic(m_music, loops < 0 ? -1 : loops + 1);
}

void SdlMixerSoundBackend::stopMusic()
{
    std::lock_guard lock(m_mutex);
    if (m_open)
        mix().HaltMusic();
}

} // namespace platform
