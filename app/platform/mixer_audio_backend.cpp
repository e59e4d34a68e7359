/*
 * Plays clips on a fixed pool of mixer channels and remembers which source uses which. Open starts
 * SDL audio, then the mixer, then allocates the channels; the destructor silences everything
 * before it takes them down. A source has at most one main voice, started by Play, besides its
 * one-shots. The main voice is listed in both maps and one-shots only in `voices_`, so changes to
 * a main voice must touch both.
 */
#include "app/platform/mixer_audio_backend.h"

#include <cmath>

#include "engine/core/log.h"

namespace cupslide {
namespace {

constexpr int kChannels = 32;

int MixVolume(float volume) {
    // A volume of 0.5 gives 64 of the mixer's 128. fmax returns its other operand when one is NaN,
    // so a NaN volume becomes 0.
    return static_cast<int>(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("cupslide: no sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Debug::LogWarning(std::string("cupslide: no sound: ") + Mix_GetError());
        // Undoes the steps already taken, so a failed open leaves the audio subsystem as it was.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channel -1 means all of them. They stop first, so that none is still playing from a chunk
    // when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const engine::AudioClip& clip) {
    const std::string file = clip.file().string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        engine::Debug::LogWarning("cupslide: sound " + file +
                                  " cannot be played: " + Mix_GetError());
    // A failed load is stored as null too, so the file is tried and warned about only once.
    chunks_.emplace(file, chunk);
    return chunk;
}

int MixerAudioBackend::Start(Mix_Chunk* chunk, float volume, bool loop) {
    if (!chunk) return -1;
    // The first -1 asks for any free channel, the one for loops repeats without end. When all
    // channels are busy the result is -1 and the new sound is dropped rather than cutting off
    // another.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Volume belongs to the channel and outlasts the sound, so each start has to set it.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    return channel;
}

// Has to run before a channel is taken: the mixer hands finished channel numbers out again, and a
// stale entry would let one source stop another's sound.
void MixerAudioBackend::ForgetFinished() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        std::erase_if(it->second, [](int channel) { return !Mix_Playing(channel); });
        it = it->second.empty() ? voices_.erase(it) : std::next(it);
    }
    std::erase_if(mainVoice_, [](const auto& entry) { return !Mix_Playing(entry.second); });
}

void MixerAudioBackend::Play(int sourceId, const std::shared_ptr<engine::AudioClip>& clip,
                             float volume, bool loop) {
    ForgetFinished();
    // This comes before the null check, so Play without a clip simply ends the main voice. The
    // source's one-shots play on.
    if (auto it = mainVoice_.find(sourceId); it != mainVoice_.end()) {
        Mix_HaltChannel(it->second);
        voices_[sourceId].erase(it->second);
        mainVoice_.erase(it);
    }
    if (!clip) return;
    const int channel = Start(Chunk(*clip), volume, loop);
    if (channel < 0) return;
    mainVoice_[sourceId] = channel;
    voices_[sourceId].insert(channel);
}

void MixerAudioBackend::PlayOneShot(int sourceId, const std::shared_ptr<engine::AudioClip>& clip,
                                    float volume) {
    ForgetFinished();
    if (!clip) return;
    const int channel = Start(Chunk(*clip), volume, false);
    if (channel >= 0) voices_[sourceId].insert(channel);
}

void MixerAudioBackend::Stop(int sourceId) {
    if (auto it = voices_.find(sourceId); it != voices_.end()) {
        for (int channel : it->second) Mix_HaltChannel(channel);
        voices_.erase(it);
    }
    mainVoice_.erase(sourceId);
}

void MixerAudioBackend::SetVolume(int sourceId, float volume) {
    // One-shots keep the volume they started with.
    if (auto it = mainVoice_.find(sourceId); it != mainVoice_.end())
        Mix_Volume(it->second, MixVolume(volume));
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixVolume(volume));
}

}  // namespace cupslide
