/*
 * Each override appends one Call to a single list, so the list shows the order of requests across
 * all sources and kinds. Callers read that list directly, or use Of to pick out one kind.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// An audio backend that plays nothing and writes down every request, so tests (and headless
// checks) can see which sounds the game asked for.
class RecordingAudioBackend final : public AudioBackend {
  public:
    enum class Kind { Play, OneShot, Stop, Volume, Master };
    // The kind decides which fields carry meaning: Stop has only sourceId, Master only volume, and
    // the rest hold neutral values.
    struct Call {
        Kind kind;
        int sourceId = 0;
        // Shared ownership keeps the clip alive as long as its record.
        std::shared_ptr<AudioClip> clip;
        float volume = 0;
        bool loop = false;
    };

    void Play(int sourceId, const std::shared_ptr<AudioClip>& clip, float volume,
              bool loop) override {
        calls.push_back({Kind::Play, sourceId, clip, volume, loop});
    }
    void PlayOneShot(int sourceId, const std::shared_ptr<AudioClip>& clip, float volume) override {
        calls.push_back({Kind::OneShot, sourceId, clip, volume, false});
    }
    void Stop(int sourceId) override { calls.push_back({Kind::Stop, sourceId, nullptr, 0, false}); }
    void SetVolume(int sourceId, float volume) override {
        calls.push_back({Kind::Volume, sourceId, nullptr, volume, false});
    }
    void SetMasterVolume(float volume) override {
        calls.push_back({Kind::Master, 0, nullptr, volume, false});
    }

    // Returns copies in request order, so a result stays valid when later requests grow the list.
    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    std::vector<Call> calls;
};

}  // namespace engine
