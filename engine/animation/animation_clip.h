#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/resources/asset.h"

namespace engine {

// A short keyframed animation. Between keys a value moves in a straight line; before the first
// key and after the last it holds their values. A clip file is a data asset of type
// "AnimationClip". A button's press keys its own object's scale:
//   {"type": "AnimationClip",
//    "localScale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.1, "value": [0.9, 0.9, 1]},
//                   {"time": 0.2, "value": [1, 1, 1]}]}
// A figure's clip, played by an Animator state of the same name, keys the parts below the
// animator by slash path ("" is the animator's own object), one property per track:
//   {"type": "AnimationClip", "loop": true, "speedParameter": "Speed",
//    "tracks": [{"path": "Hips/LegL", "localEulerAngles": [{"time": 0, "value": [30, 0, 0]},
//                                                         {"time": 0.5, "value": [-30, 0, 0]},
//                                                         {"time": 1, "value": [30, 0, 0]}]}]}
// "loop" repeats the clip; "speedParameter" names an animator float that multiplies its pace
// (a negative value plays it backwards); "next" names the state that follows when a clip that
// does not loop has played to its end.
class AnimationClip final : public Asset {
  public:
    struct Key {
        float time;
        Vector3 value;
    };
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    struct Track {
        std::string path;
        Property property = Property::LocalPosition;
        std::vector<Key> keys;
    };

    std::string_view AssetType() const override { return "AnimationClip"; }

    // Loaded clips are shared by file. Null after one error line naming the file (and the
    // field) when the file is missing, not a clip, or its keys are not in time order.
    static std::shared_ptr<AnimationClip> Load(std::string_view resourcePath);
    // The same from JSON (the data asset's fields); `source` names it in error lines.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::ordered_json& data,
                                                   const std::string& source);
    // Forgets loaded clips (tests that rewrite files).
    static void ClearCache();

    // The file name for loaded clips; clips made in code are named by their maker.
    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::vector<Key>& scaleKeys() const { return scaleKeys_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    bool loop() const { return loop_; }
    const std::string& speedParameter() const { return speedParameter_; }
    const std::string& next() const { return next_; }
    // Seconds until the last key of any track.
    float length() const { return length_; }
    // The scale at `time` seconds; none when the clip has no scale keys.
    std::optional<Vector3> SampleScale(float time) const;
    // The value of a list of keys at `time` seconds (the first key's before it, the last
    // key's after it); zero for an empty list.
    static Vector3 Sample(const std::vector<Key>& keys, float time);

  private:
    std::string name_;
    std::vector<Key> scaleKeys_;
    std::vector<Track> tracks_;
    bool loop_ = false;
    std::string speedParameter_;
    std::string next_;
    float length_ = 0.0f;
};

}  // namespace engine
