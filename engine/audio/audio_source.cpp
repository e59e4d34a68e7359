/*
 * Tracks the play state of one main clip per component and forwards sound requests to the audio
 * backend under the component's instance ID. Play joins the tick list, whose calls to Advance move
 * time_ on until a clip of known length ends or Stop leaves the list. This state is kept even when
 * no backend is set. One-shots go straight to the backend and leave it alone.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/tick_list.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/serialize/fields.h"

namespace engine {

void AudioSource::volume(float v) {
    volume_ = Mathf::Clamp01(v);
    // A stopped source only stores the value; Play and PlayOneShot read volume() when they start a
    // sound.
    if (playing_ && Audio::backend()) Audio::backend()->SetVolume(GetInstanceID(), volume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + name() +
                          "\": cannot play while inactive or disabled");
        return;
    }
    if (!clip) return;
    playing_ = true;
    time_ = 0.0f;
    TickList::Join(this, [](Component& c) { static_cast<AudioSource&>(c).Advance(); });
    if (Audio::backend()) Audio::backend()->Play(GetInstanceID(), clip, volume(), loop);
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0f;
    TickList::Leave(this);
    // One-shots may still sound when the main clip does not, so the backend always hears.
    if (Audio::backend()) Audio::backend()->Stop(GetInstanceID());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Debug::LogError("AudioSource on \"" + name() + "\": PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + name() +
                          "\": cannot play a one-shot while inactive or disabled");
        return;
    }
    // The product is clamped again because volumeScale may exceed 1: volume 0.5 with scale 3 gives
    // 1.5, sent as 1.
    if (Audio::backend())
        Audio::backend()->PlayOneShot(GetInstanceID(), oneShotClip,
                                      Mathf::Clamp01(volume() * volumeScale));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Advance() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    // With an unknown length, or a clip cleared during play, the source counts as playing until
    // Stop.
    const auto length = clip ? clip->length() : std::nullopt;
    if (!length) return;
    if (loop) {
        // fmod keeps the overshoot, so a 2 s loop reaching 2.1 s goes on from 0.1 s. A zero length
        // is skipped because fmod would return NaN.
        if (*length > 0) time_ = std::fmod(time_, *length);
    } else if (time_ >= *length) {
        // Ends the bookkeeping without calling Stop, which would also silence one-shots still
        // sounding.
        playing_ = false;
        time_ = 0.0f;
        TickList::Leave(this);
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Serialize(Fields& f) {
    f("clip", clip);
    f("volume", volume_);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::AudioSource, "engine.AudioSource", "engine")
