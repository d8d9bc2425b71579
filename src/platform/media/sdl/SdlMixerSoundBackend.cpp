#include "platform/media/sdl/SdlMixerSoundBackend.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cctype>
#include <filesystem>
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

// SDL_mixer and its decoders are opened with the audio device, when the first
// sound plays, so they do not delay the start.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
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
            || !library.bind(mix.CloseAudio, "Mix_CloseAudio") || !library.bind(mix.QuerySpec, "Mix_QuerySpec")
            || !library.bind(mix.LoadWAV, "Mix_LoadWAV")
            || !library.bind(mix.FreeChunk, "Mix_FreeChunk") || !library.bind(mix.PlayChannel, "Mix_PlayChannel")
            || !library.bind(mix.HaltChannel, "Mix_HaltChannel") || !library.bind(mix.LoadMUS, "Mix_LoadMUS")
            || !library.bind(mix.FreeMusic, "Mix_FreeMusic") || !library.bind(mix.PlayMusic, "Mix_PlayMusic")
            || !library.bind(mix.HaltMusic, "Mix_HaltMusic") || !library.bind(mix.Playing, "Mix_Playing")
            || !library.bind(mix.PlayingMusic, "Mix_PlayingMusic"))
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

// A WAV file is checked where the mixer would decode it, by SDL's own reader,
// so that one that cannot play is refused when it is registered even while the
// device is closed. Other kinds are decoded when the device opens.
bool readsAsSound(const std::filesystem::path& file)
{
    auto extension = file.extension().string();
    for (auto& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".wav")
        return true;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &length))
        return false;
    SDL_FreeWAV(samples);
    return true;
}

} // namespace

SdlMixerSoundBackend::SdlMixerSoundBackend(double idleSeconds) : SdlMixerSoundBackend(RunLoop::main(), idleSeconds) {}

SdlMixerSoundBackend::SdlMixerSoundBackend(RunLoop& loop, double idleSeconds)
    : m_keeper({[this] { return openDevice(); }, [this] { closeDevice(); }, [this] { return isPlaying(); }}, loop, idleSeconds)
{
}

// The decoded sounds outlive the device, so they go here, whether it is open
// or not (the mixer allows freeing them once it is closed): the keeper closes
// it only after this body.
SdlMixerSoundBackend::~SdlMixerSoundBackend()
{
    m_keeper.inspect([&](bool) { freeChunks(); });
}

Mix_Chunk* SdlMixerSoundBackend::decode(const std::filesystem::path& file)
{
    ++m_soundsDecoded;
    return mix().LoadWAV(file.c_str());
}

void SdlMixerSoundBackend::freeChunks()
{
    for (auto& [id, chunk] : m_chunks)
        mix().FreeChunk(chunk);
    m_chunks.clear();
}

bool SdlMixerSoundBackend::openDevice()
{
    if (const auto* reason = std::get_if<std::string>(&mixer())) {
        Log::format("Sound: no audio output (%s); the program is silent", reason->c_str());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::format("Sound: no audio output (%s); the program is silent", SDL_GetError());
        return false;
    }
    holdBackAlsaErrors(true);
    const int opened = mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    holdBackAlsaErrors(false);
    if (opened != 0) {
        Log::format("Sound: no audio output (%s); the program is silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix().AllocateChannels(16);
    // The mixer converts nothing it decoded before: sounds decoded for another
    // format (another output chosen meanwhile) are decoded again.
    SampleFormat format;
    mix().QuerySpec(&format.frequency, &format.format, &format.channels);
    if (m_chunkFormat != format)
        freeChunks();
    m_chunkFormat = format;
    for (auto file = m_soundFiles.begin(); file != m_soundFiles.end();) {
        if (m_chunks.contains(file->first)) {
            ++file;
        } else if (Mix_Chunk* chunk = decode(file->second)) {
            m_chunks[file->first] = chunk;
            ++file;
        } else {
            Log::format("Sound %s cannot be played", file->second.c_str());
            file = m_soundFiles.erase(file);
        }
    }
    if (m_musicFile) {
        m_music = mix().LoadMUS(m_musicFile->c_str());
        if (!m_music)
            Log::format("Music %s cannot be played", m_musicFile->c_str());
    }
    return true;
}

// Only after silence. The decoded sounds stay, in the device's format: opened
// again in that format, it plays them as they are.
void SdlMixerSoundBackend::closeDevice()
{
    mix().HaltChannel(-1);
    mix().HaltMusic();
    if (m_music)
        mix().FreeMusic(m_music);
    m_music = nullptr;
    mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerSoundBackend::isPlaying() const
{
    return mix().Playing(-1) > 0 || mix().PlayingMusic() != 0;
}

bool SdlMixerSoundBackend::loadSound(std::uint32_t id, const std::filesystem::path& file)
{
    bool loaded = true;
    m_keeper.inspect([&](bool open) {
        if (open) {
            if (auto kept = m_soundFiles.find(id); kept != m_soundFiles.end() && kept->second == file
                && m_chunks.contains(id))
                return; // already decoded, in the open device's format
            Mix_Chunk* chunk = decode(file);
            if (!chunk) {
                loaded = false;
                return;
            }
            if (auto old = m_chunks.find(id); old != m_chunks.end())
                mix().FreeChunk(old->second);
            m_chunks[id] = chunk;
        } else if (!readsAsSound(file)) {
            loaded = false;
            return;
        } else if (auto old = m_chunks.find(id); old != m_chunks.end() && m_soundFiles[id] != file) {
            // Another file under the same sound: decoded when the device opens.
            mix().FreeChunk(old->second);
            m_chunks.erase(old);
        }
        m_soundFiles[id] = file;
    });
    return loaded;
}

void SdlMixerSoundBackend::playSound(std::uint32_t id)
{
    m_keeper.use([&] {
        auto found = m_chunks.find(id);
        if (found != m_chunks.end())
            mix().PlayChannel(-1, found->second, 0); // every channel busy: this sound is skipped
    });
}

bool SdlMixerSoundBackend::loadMusic(const std::filesystem::path& file)
{
    bool loaded = true;
    m_keeper.inspect([&](bool open) {
        if (!open) {
            if (readsAsSound(file))
                m_musicFile = file;
            else
                loaded = false;
            return;
        }
        Mix_Music* music = mix().LoadMUS(file.c_str());
        if (!music) {
            loaded = false;
            return;
        }
        if (m_music) {
            mix().HaltMusic();
            mix().FreeMusic(m_music);
        }
        m_music = music;
        m_musicFile = file;
    });
    return loaded;
}

void SdlMixerSoundBackend::playMusic(int loops)
{
    m_keeper.use([&] {
        if (m_music)
            mix().PlayMusic(m_music, loops < 0 ? -1 : loops + 1);
    });
}

void SdlMixerSoundBackend::stopMusic()
{
    m_keeper.inspect([&](bool open) {
        if (open)
            mix().HaltMusic();
    });
}

} // namespace platform
