#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/mathf.h"

namespace engine {

// Plays clips for its object through the audio backend. The main clip plays with Play (once,
// or looping) and is what isPlaying reports; PlayOneShot fires extra sounds that may overlap.
// Sound runs on real time, whatever the game's time scale. Switching the source off, or
// destroying it, stops all of its sounds.
class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake = true;

    // In [0, 1] (a template value outside is clamped); a playing main clip changes volume at
    // once.
    float volume() const { return Mathf::Clamp01(volume_); }
    void volume(float v);

    // Starts the main clip from the beginning. Refused with a warning while the source is not
    // active and enabled; without a clip it does nothing.
    void Play();
    void Stop();
    // True from Play until Stop, or until a clip of known length has played through once
    // (never for a looping one).
    bool isPlaying() const { return playing_; }
    // Seconds into the main clip.
    float time() const { return time_; }
    // Plays `oneShotClip` once at this source's volume times `volumeScale`, overlapping what
    // plays. A missing clip or an inactive source is logged and plays nothing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Follows a playing clip once per frame (silent sources are not visited).
    void Advance();
    float volume_ = 1.0f;
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
