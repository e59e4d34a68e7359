/*
 * Runs a clock through one clip and writes the scale sampled at that time to the object's
 * transform, until the clock reaches the clip's length.
 */
#include "engine/animation/animation.h"

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/serialize/fields.h"

namespace engine {

void Animation::Play() {
    if (!clip) return;
    playing_ = true;
    time_ = 0.0f;
    Pose();
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    if (!playing_) return;
    if (!clip) {
        Stop();
        return;
    }
    time_ += Time::deltaTime();
    Pose();
    // Posing comes first, so the frame that passes the end still applies the last key's scale
    // before the clock resets.
    if (time_ >= clip->length()) Stop();
}

void Animation::Pose() {
    if (const auto scale = clip->SampleScale(time_)) transform()->localScale(*scale);
}

void Animation::Serialize(Fields& f) {
    f("clip", clip);
    f("playAutomatically", playAutomatically);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Animation, "engine.Animation", "engine")
