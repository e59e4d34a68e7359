// The readers of the data assets the game ships as JSON: animation clips (then sampled across
// their length), materials, and the content and shape definitions. The first byte picks the
// reader; the rest is the asset's JSON. Materials named by a definition come from the shipped
// resource folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/resources/data_asset.h"
#include "engine/resources/resources.h"
#include "game/board/scriptable_obj_shape.h"
#include "game/board/scriptable_objj_inside.h"
#include "lib/serialisation/safe_json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // a refused asset gives its error line
    if (size == 0) return 0;
    auto parsed = Wyx::Json::SafeJson::Parse(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!parsed.value) return 0;
    // As the resource loader hands them over: the "type" apart from the other fields.
    engine::DataAsset asset{"fuzz", "", *parsed.value};
    if (asset.data.is_object()) {
        if (auto type = asset.data.find("type"); type != asset.data.end() && type->is_string())
            asset.type = type->get<std::string>();
        asset.data.erase("type");
    }
    switch (data[0] % 4) {
        case 0:
            if (auto clip = engine::AnimationClip::FromJson(asset.data, "fuzz.json")) {
                for (int i = 0; i <= 8; ++i) {
                    const float t = -0.5f + (clip->length() + 1.0f) * static_cast<float>(i) / 8;
                    clip->SampleScale(t);
                    for (const auto& track : clip->tracks())
                        engine::AnimationClip::Sample(track.keys, t);
                }
            }
            break;
        case 1:
            engine::Material::FromJson(asset.data, "fuzz.json");
            break;
        case 2:
            ScriptableObjjInside::FromData(asset);
            break;
        default:
            ScriptableObjShape::FromData(asset);
            break;
    }
    quiet.Clear();
    return 0;
}
