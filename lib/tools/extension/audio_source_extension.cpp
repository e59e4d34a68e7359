/*
 * Fades a volume through a chain of delayed callbacks, where each step schedules the next and
 * carries source, target, threshold and direction by value. The first step runs inside the call
 * itself.
 */
#include "lib/tools/extension/audio_source_extension.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scheduler.h"

namespace lib::tuvo::Extension {
namespace {

void Walk(engine::Ref<engine::AudioSource> source, float volume, float speed, float direction) {
    if (!source) return;
    // `speed` is the closing distance, not the step: from 0.5 to 0.6 with 0.05, the volume goes
    // 0.52, 0.54, 0.56 and then straight to 0.6.
    if (std::abs(volume - source->volume()) <= speed) {
        source->volume(volume);
        return;
    }
    source->volume(source->volume() + 0.02f * direction);
    engine::Scheduler::Realtime(100, [=] { Walk(source, volume, speed, direction); });
}

}  // namespace

void AudioSourceExtension::SmoothVolume(engine::AudioSource& source, float volume, float speed) {
    const float direction = volume >= source.volume() ? 1.0f : -1.0f;
    Walk(engine::Ref<engine::AudioSource>(&source), volume, speed, direction);
}

}  // namespace lib::tuvo::Extension
