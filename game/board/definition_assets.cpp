/*
 * Turns data assets into content and shape definitions. Each FromData checks the asset's type,
 * fills a local definition and returns it only when every required field could be read. Otherwise
 * it logs the asset's name and returns nothing, so a caller can skip that asset and go on.
 */
#include <string>

#include "engine/core/log.h"
#include "game/board/scriptable_obj_shape.h"
#include "game/board/scriptable_objj_inside.h"
#include "lib/serialisation/record_json.h"

namespace {

bool IsOfType(const engine::DataAsset& asset, const char* type) {
    if (asset.type == type) return true;
    engine::Debug::LogError("definition \"" + asset.name + "\" is a \"" + asset.type +
                            "\", not a \"" + type + "\"; it is left out");
    return false;
}

// Loads the material named by `key`; an absent key leaves no material, a broken one fails.
bool ReadMaterial(const engine::DataAsset& asset, const char* key,
                  std::shared_ptr<engine::Material>& out) {
    // True means the definition may be kept, not that a material was found: for an absent or null
    // key `out` is left untouched, so users must test the pointer.
    auto it = asset.data.find(key);
    if (it == asset.data.end() || it->is_null()) return true;
    if (!it->is_string()) {
        engine::Debug::LogError("definition \"" + asset.name + "\": \"" + key +
                                "\" must be a material path");
        return false;
    }
    out = engine::Material::Load(it->get<std::string>());
    if (out) return true;
    engine::Debug::LogError("definition \"" + asset.name + "\": material \"" +
                            it->get<std::string>() + "\" does not load");
    return false;
}

}  // namespace

std::optional<ScriptableObjjInside> ScriptableObjjInside::FromData(const engine::DataAsset& asset) {
    if (!IsOfType(asset, kAssetType)) return std::nullopt;
    ScriptableObjjInside def;
    auto id = asset.data.find("id");
    // The end test has to come first, because the iterator is dereferenced in the second half.
    if (id == asset.data.end() || !Wyx::Json::record_detail::IntegerFromJson(*id, def.id)) {
        engine::Debug::LogError("definition \"" + asset.name +
                                "\" has no integer \"id\"; it is left out");
        return std::nullopt;
    }
    // Reading stops at the first broken material, so the log names one cause and then the
    // definition left out.
    if (!ReadMaterial(asset, "materialInside", def.materialInside) ||
        !ReadMaterial(asset, "materialBorder", def.materialBorder) ||
        !ReadMaterial(asset, "MaterialStick", def.MaterialStick)) {
        engine::Debug::LogError("definition \"" + asset.name + "\" is left out");
        return std::nullopt;
    }
    return def;
}

std::optional<ScriptableObjShape> ScriptableObjShape::FromData(const engine::DataAsset& asset) {
    if (!IsOfType(asset, kAssetType)) return std::nullopt;
    auto shape = asset.data.find("_shapeInfo");
    ScriptableObjShape def;
    // Unlike a material, the shape record is required: an absent key fails just as an unreadable
    // record does.
    if (shape == asset.data.end() || !Wyx::Json::RecordFromJson(*shape, def._shapeInfo)) {
        engine::Debug::LogError("shape definition \"" + asset.name +
                                "\" carries no \"_shapeInfo\" record; it is left out");
        return std::nullopt;
    }
    return def;
}
