#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// Where audio sources send what they want heard. The app implements it over its mixer; a
// headless run has none (Audio::SetBackend) and sounds go nowhere. A source is named by its
// instance id: each has at most one main voice (Play replaces it) and any number of one-shot
// voices. Volumes are the source's own, in [0, 1]; the master volume applies on top.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Starts the source's main voice from the beginning, replacing one that plays.
    virtual void Play(int sourceId, const std::shared_ptr<AudioClip>& clip, float volume,
                      bool loop) = 0;
    // Adds a voice that plays `clip` once alongside whatever the source already plays.
    virtual void PlayOneShot(int sourceId, const std::shared_ptr<AudioClip>& clip,
                             float volume) = 0;
    // Silences every voice of the source.
    virtual void Stop(int sourceId) = 0;
    // The source's main voice changes its volume while it plays.
    virtual void SetVolume(int sourceId, float volume) = 0;
    // Scales everything heard; 0 while muted.
    virtual void SetMasterVolume(float volume) = 0;
};

// The process-wide audio settings, which the game's sound option drives, and the backend.
class Audio {
  public:
    // `backend` is not owned and must outlive its use; null switches sound off (headless).
    // The new backend is told the master volume at once.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* backend() { return backend_; }

    // In [0, 1]; values outside are clamped.
    static float masterVolume() { return masterVolume_; }
    static void masterVolume(float volume);
    static bool muted() { return muted_; }
    static void muted(bool on);
    // What the backend is told: 0 while muted, else the master volume.
    static float effectiveVolume() { return muted_ ? 0.0f : masterVolume_; }

  private:
    static void Tell();
    static inline AudioBackend* backend_ = nullptr;
    static inline float masterVolume_ = 1.0f;
    static inline bool muted_ = false;
};

}  // namespace engine
