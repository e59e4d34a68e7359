#include "engine/animation/animation_clip.h"

#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::map<std::string, std::shared_ptr<AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AnimationClip>> cache;
    return cache;
}

std::nullptr_t Fail(const std::string& source, const std::string& what) {
    Debug::LogError("AnimationClip " + source + ": " + what);
    return nullptr;
}

bool ReadVector(const Json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& n : v)
        if (!n.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& data,
                                                       const std::string& source) {
    auto clip = std::make_shared<AnimationClip>();
    for (const auto& [key, value] : data.items()) {
        if (key != "localScale")
            return Fail(source, "unknown field \"" + key + "\" (a clip has \"localScale\")");
        if (!value.is_array()) return Fail(source, "\"localScale\" is not a list of keys");
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& k = value[i];
            const std::string field = "\"localScale\"[" + std::to_string(i) + "]";
            Key parsed{};
            if (!k.is_object() || !k.contains("time") || !k["time"].is_number() ||
                !k.contains("value") || !ReadVector(k["value"], parsed.value))
                return Fail(source, field + " is not {\"time\": seconds, \"value\": [x, y, z]}");
            parsed.time = k["time"].get<float>();
            const float earliest = clip->scaleKeys_.empty() ? 0.0f : clip->scaleKeys_.back().time;
            if (parsed.time < earliest)
                return Fail(source, field + " comes before the key ahead of it (or before 0 s)");
            clip->scaleKeys_.push_back(parsed);
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
    const auto file = Resources::Resolve(resourcePath, kExtensions);
    if (!file)
        return Fail("\"" + std::string(resourcePath) + "\"",
                    "not found in " + Resources::Root().string());
    const std::string key = file->string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto asset = Resources::LoadData(resourcePath);
    if (!asset) return Fail(key, "not loaded");
    if (asset->type != "AnimationClip")
        return Fail(key, "is a data asset of type \"" + asset->type + "\", not \"AnimationClip\"");
    auto clip = FromJson(asset->data, key);
    if (!clip) return nullptr;
    clip->name_ = asset->name;
    clip->path(std::string(resourcePath));
    Cache().emplace(key, clip);
    return clip;
}

void AnimationClip::ClearCache() {
    Cache().clear();
}

std::optional<Vector3> AnimationClip::SampleScale(float time) const {
    if (scaleKeys_.empty()) return std::nullopt;
    if (time <= scaleKeys_.front().time) return scaleKeys_.front().value;
    for (std::size_t i = 1; i < scaleKeys_.size(); ++i) {
        const Key& a = scaleKeys_[i - 1];
        const Key& b = scaleKeys_[i];
        if (time < b.time)
            return Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
    }
    return scaleKeys_.back().value;
}

}  // namespace engine
