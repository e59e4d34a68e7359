#pragma once

#include "engine/audio/audio_source.h"

namespace lib::tuvo::Extension {

class AudioSourceExtension {
  public:
    // Walks the source's volume toward `volume` in steps of 0.02 every 100 ms of real time,
    // on the main thread, in the direction fixed at the start, until it is within `speed` of
    // the target and is set to it. The walk stops if the source goes away.
    static void SmoothVolume(engine::AudioSource& source, float volume, float speed);
};

}  // namespace lib::tuvo::Extension
