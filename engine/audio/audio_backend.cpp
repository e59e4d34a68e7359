/*
 * Holds the master volume and mute flag, and tells the backend the resulting volume whenever
 * either, or the backend itself, is set.
 */
#include "engine/audio/audio_backend.h"

#include "engine/math/mathf.h"

namespace engine {

void Audio::SetBackend(AudioBackend* backend) {
    backend_ = backend;
    Tell();
}

void Audio::masterVolume(float volume) {
    masterVolume_ = Mathf::Clamp01(volume);
    Tell();
}

void Audio::muted(bool on) {
    muted_ = on;
    Tell();
}

void Audio::Tell() {
    if (backend_) backend_->SetMasterVolume(effectiveVolume());
}

}  // namespace engine
