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

// A short keyframed animation of an object's local scale (a button's press), played by an
// Animation component. Between keys the scale moves in a straight line; before the first key
// and after the last it holds their values. A clip file is a data asset of type
// "AnimationClip":
//   {"type": "AnimationClip",
//    "localScale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.1, "value": [0.9, 0.9, 1]},
//                   {"time": 0.2, "value": [1, 1, 1]}]}
class AnimationClip final : public Asset {
  public:
    struct Key {
        float time;
        Vector3 value;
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

    const std::string& name() const { return name_; }
    const std::vector<Key>& scaleKeys() const { return scaleKeys_; }
    // Seconds until the last key.
    float length() const { return scaleKeys_.empty() ? 0.0f : scaleKeys_.back().time; }
    // The scale at `time` seconds; none when the clip has no scale keys.
    std::optional<Vector3> SampleScale(float time) const;

  private:
    std::string name_;
    std::vector<Key> scaleKeys_;
};

}  // namespace engine
