#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_backend.h"

namespace cupslide {

// The engine's sounds played through SDL2_mixer: each voice is a mixer channel; clips are
// decoded once per file.
class MixerAudioBackend final : public engine::AudioBackend {
  public:
    // None (after a warning) when no audio device can be opened: the game then runs silent.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    void Play(int sourceId, const std::shared_ptr<engine::AudioClip>& clip, float volume,
              bool loop) override;
    void PlayOneShot(int sourceId, const std::shared_ptr<engine::AudioClip>& clip,
                     float volume) override;
    void Stop(int sourceId) override;
    void SetVolume(int sourceId, float volume) override;
    void SetMasterVolume(float volume) override;

  private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    // A free channel playing `chunk`, or -1.
    int Start(Mix_Chunk* chunk, float volume, bool loop);
    void ForgetFinished();

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> mainVoice_;         // source -> channel
    std::map<int, std::set<int>> voices_;  // source -> every channel it plays on
};

}  // namespace cupslide
