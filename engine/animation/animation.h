#pragma once

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

// Plays one AnimationClip on its object's transform, once, on game time: a button's press.
class Animation final : public Component {
    ENGINE_COMPONENT(Animation)
  public:
    std::shared_ptr<AnimationClip> clip;
    // Plays the clip whenever the object becomes active and enabled.
    bool playAutomatically = true;

    // Starts the clip from its beginning, posing the object at once; without a clip it does
    // nothing.
    void Play();
    // Stops where the clip is; the pose stays as it was last set.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }

    void Serialize(Fields& f) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Pose();

    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
