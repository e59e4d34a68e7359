/*
 * Turns clip JSON into checked key lists and samples them by time. Load resolves a resource path,
 * looks in the cache, and otherwise hands the asset's data to FromJson, which descends through
 * ReadTrack, ReadKeys and ReadVector. A reader that fails has logged its one line, and the failure
 * travels up as false, nullopt or null without further logging. Sample and the clip length both
 * depend on the time order that ReadKeys enforces.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The map holds shared pointers, so a loaded clip stays alive until ClearCache even when no
// component uses it.
std::map<std::string, std::shared_ptr<AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AnimationClip>> cache;
    return cache;
}

// Returning nullptr_t lets functions that give a shared pointer log and fail in one return
// statement; ReadKeys and ReadTrack drop the result and return their own failure value.
std::nullptr_t Fail(const std::string& source, const std::string& what) {
    Debug::LogError("AnimationClip " + source + ": " + what);
    return nullptr;
}

// Checks the whole array before writing, so `out` is untouched on failure.
bool ReadVector(const Json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& n : v)
        if (!n.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// Keys in time order from 0 s on, into `out`; false after one error line.
bool ReadKeys(const Json& value, const std::string& field, const std::string& source,
              std::vector<AnimationClip::Key>& out) {
    if (!value.is_array()) {
        Fail(source, field + " is not a list of keys");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& k = value[i];
        const std::string where = field + "[" + std::to_string(i) + "]";
        AnimationClip::Key parsed{};
        if (!k.is_object() || !k.contains("time") || !k["time"].is_number() ||
            !k.contains("value") || !ReadVector(k["value"], parsed.value)) {
            Fail(source, where + " is not {\"time\": seconds, \"value\": [x, y, z]}");
            return false;
        }
        parsed.time = k["time"].get<float>();
        // The first key is held against 0 s and later ones against their predecessor. Equal times
        // pass: 0, 0.1, 0.1 is accepted and makes the value jump at 0.1, while 0.1 followed by
        // 0.05 is rejected.
        const float earliest = out.empty() ? 0.0f : out.back().time;
        if (parsed.time < earliest) {
            Fail(source, where + " comes before the key ahead of it (or before 0 s)");
            return false;
        }
        out.push_back(parsed);
    }
    return true;
}

// {"path": "A/B", "<property>": [keys]} with exactly one property.
std::optional<AnimationClip::Track> ReadTrack(const Json& value, const std::string& field,
                                              const std::string& source) {
    using Property = AnimationClip::Property;
    static const std::pair<const char*, Property> kProperties[] = {
        {"localPosition", Property::LocalPosition},
        {"localEulerAngles", Property::LocalEulerAngles},
        {"localScale", Property::LocalScale}};
    AnimationClip::Track track;
    int properties = 0;
    if (!value.is_object()) {
        Fail(source, field + " is not a track {\"path\": ..., \"localEulerAngles\": [...]}");
        return std::nullopt;
    }
    for (const auto& [key, v] : value.items()) {
        if (key == "path") {
            if (!v.is_string()) {
                Fail(source, field + ".path is not a text");
                return std::nullopt;
            }
            track.path = v.get<std::string>();
            continue;
        }
        // The init capture is there because a lambda cannot capture a structured binding directly
        // before C++20. The comparison is by content, since `key` is a std::string.
        auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&key = key](const auto& p) { return key == p.first; });
        if (known == std::end(kProperties)) {
            Fail(source, field + ": unknown field \"" + key +
                             "\" (a track has \"path\" and one of \"localPosition\", "
                             "\"localEulerAngles\", \"localScale\")");
            return std::nullopt;
        }
        track.property = known->second;
        ++properties;
        if (!ReadKeys(v, field + "." + key, source, track.keys)) return std::nullopt;
    }
    // A track with only a path counts 0 and one with both position and scale counts 2; both are
    // refused. Two properties would have put their keys into the same list, with only the last
    // property remembered.
    if (properties != 1) {
        Fail(source, field + " keys " + std::to_string(properties) +
                         " properties; a track keys exactly one");
        return std::nullopt;
    }
    return track;
}

}  // namespace

// Builds the clip field by field and drops it whole at the first bad or unknown field, so a caller
// does not get a half-filled clip. Fields may come in any order because the length is worked out
// after the loop.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& data,
                                                       const std::string& source) {
    auto clip = std::make_shared<AnimationClip>();
    for (const auto& [key, value] : data.items()) {
        if (key == "localScale") {
            if (!ReadKeys(value, "\"localScale\"", source, clip->scaleKeys_)) return nullptr;
        } else if (key == "loop") {
            if (!value.is_boolean()) return Fail(source, "\"loop\" is not true or false");
            clip->loop_ = value.get<bool>();
        } else if (key == "speedParameter" || key == "next") {
            if (!value.is_string()) return Fail(source, "\"" + key + "\" is not a text");
            (key == "next" ? clip->next_ : clip->speedParameter_) = value.get<std::string>();
        } else if (key == "tracks") {
            if (!value.is_array()) return Fail(source, "\"tracks\" is not a list of tracks");
            for (std::size_t i = 0; i < value.size(); ++i) {
                auto track = ReadTrack(value[i], "\"tracks\"[" + std::to_string(i) + "]", source);
                if (!track) return nullptr;
                clip->tracks_.push_back(std::move(*track));
            }
        } else {
            return Fail(source, "unknown field \"" + key +
                                    "\" (a clip has \"localScale\", \"tracks\", \"loop\", "
                                    "\"speedParameter\" and \"next\")");
        }
    }
    // Keys are in time order, so the last one of each list is its latest. Scale keys ending at 0.2
    // and a track ending at 1 give a length of 1; a clip without keys keeps 0.
    if (!clip->scaleKeys_.empty()) clip->length_ = clip->scaleKeys_.back().time;
    for (const Track& t : clip->tracks_)
        if (!t.keys.empty()) clip->length_ = std::max(clip->length_, t.keys.back().time);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
    const auto file = Resources::Resolve(resourcePath, kExtensions);
    if (!file)
        return Fail("\"" + std::string(resourcePath) + "\"",
                    "not found in " + Resources::Root().string());
    // The key is the resolved file, not the requested path, so different paths that resolve to one
    // file share a clip, which keeps the resource path of its first load.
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
    // Reached only on success, so a file that failed is read again by the next Load.
    Cache().emplace(key, clip);
    return clip;
}

// Clips still held elsewhere live on; a later Load of the same file builds a separate object.
void AnimationClip::ClearCache() {
    Cache().clear();
}

std::optional<Vector3> AnimationClip::SampleScale(float time) const {
    // Having no value tells "scale is not keyed" apart from a real zero. Sample would give zero
    // for the empty list, and Animation would shrink the object to nothing.
    if (scaleKeys_.empty()) return std::nullopt;
    return Sample(scaleKeys_, time);
}

// Expects keys in time order and walks them to the first one later than `time`.
Vector3 AnimationClip::Sample(const std::vector<Key>& keys, float time) {
    if (keys.empty()) return Vector3::zero();
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Here a.time <= time < b.time, so the divisor is above zero even when keys share a time.
        // With 1 at 0 s and 0.9 at 0.1 s, time 0.05 gives a fraction of 0.5 and the value 0.95.
        if (time < b.time)
            return Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
    }
    return keys.back().value;
}

}  // namespace engine
