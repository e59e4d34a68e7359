/*
 * Keeps a material's shader name and its named floats and colours, and builds materials from JSON
 * data assets. Load resolves the path, looks in the cache, reads the asset and checks its type,
 * lets FromJson fill a new material, then names and caches it. A failure is logged and gives null,
 * with nothing added to the cache. SetColor also raises the counter in DrawList by which drawers
 * notice colour changes.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}

void Fail(const std::string& source, const std::string& what) {
    Debug::LogError("Material " + source + ": " + what);
}

std::optional<Color> ReadColor(const Json& v) {
    if (v.is_string()) return Color::ParseHex(v.get<std::string>());
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return std::nullopt;
    // Alpha starts at 1, so the three-channel [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
    std::array<float, 4> c{0, 0, 0, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return std::nullopt;
        c[i] = v[i].get<float>();
    }
    return Color(c[0], c[1], c[2], c[3]);
}

}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) {
    colors_.emplace(std::string(kMainColor), Color::white());
}

// Asset is default-constructed rather than copied, which leaves the resource path behind. Copying
// a copy adds the suffix again, as in "Cup (Instance) (Instance)".
Material::Material(const Material& other)
    : Asset(),
      name_(other.name_ + " (Instance)"),
      shader_(other.shader_),
      floats_(other.floats_),
      colors_(other.colors_) {}

void Material::SetFloat(std::string_view property, float value) {
    // The maps compare with std::less<>, so the lookup takes the string_view as it is and a string
    // is built only for a new property.
    if (auto it = floats_.find(property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) {
    if (auto it = colors_.find(property); it != colors_.end())
        it->second = value;
    else
        colors_.emplace(std::string(property), value);
    // Raised for any colour property, even when the value is the same as before; SetFloat gives no
    // such signal.
    DrawList::NoteColorChanged();
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::clear();
}

bool Material::HasProperty(std::string_view property) const {
    return floats_.contains(property) || colors_.contains(property);
}

std::shared_ptr<Material> Material::FromJson(const Json& data, const std::string& source) {
    // Starts from the constructor's defaults, so a file without "shader" or "_Color" gets
    // "Standard" and white. On an error the half-filled material is dropped.
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : data.items()) {
        if (key == "shader") {
            if (!value.is_string()) return Fail(source, "\"shader\" is not a text"), nullptr;
            material->shader_ = value.get<std::string>();
        } else if (key == "floats") {
            if (!value.is_object()) return Fail(source, "\"floats\" is not an object"), nullptr;
            for (const auto& [name, f] : value.items()) {
                if (!f.is_number())
                    return Fail(source, "\"floats\".\"" + name + "\" is not a number"), nullptr;
                material->SetFloat(name, f.get<float>());
            }
        } else if (key == "colors") {
            if (!value.is_object()) return Fail(source, "\"colors\" is not an object"), nullptr;
            for (const auto& [name, c] : value.items()) {
                auto color = ReadColor(c);
                if (!color)
                    return Fail(source, "\"colors\".\"" + name +
                                            "\" is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or "
                                            "[r, g, b] / [r, g, b, a])"),
                           nullptr;
                material->SetColor(name, *color);
            }
        } else {
            // Unknown keys are errors, so a misspelt field is noticed instead of silently ignored.
            // A "type" key left in the data would end up here too.
            return Fail(source, "unknown field \"" + key +
                                    "\" (a material has \"shader\", \"floats\" and \"colors\")"),
                   nullptr;
        }
    }
    return material;
}

std::shared_ptr<Material> Material::Load(std::string_view resourcePath) {
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
    const auto file = Resources::Resolve(resourcePath, kExtensions);
    if (!file) {
        Fail("\"" + std::string(resourcePath) + "\"", "not found in " + Resources::Root().string());
        return nullptr;
    }
    // Keyed by file, not by resource path, so that a change of resource root never hands out a
    // material of the old folder.
    const std::string key = file->string();
    // A hit returns before the file is read, so later edits to it show only after ClearCache.
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto asset = Resources::LoadData(resourcePath);
    if (!asset) {
        Fail(key, "not loaded");
        return nullptr;
    }
    if (asset->type != "Material") {
        Fail(key, "is a data asset of type \"" + asset->type + "\", not \"Material\"");
        return nullptr;
    }
    auto material = FromJson(asset->data, key);
    if (!material) return nullptr;
    material->name_ = asset->name;
    material->path(std::string(resourcePath));
    // Stored only once complete, so a file that failed is tried again at the next Load.
    Cache().emplace(key, material);
    return material;
}

// Drops the cache's references only: materials held elsewhere live on, but the next Load of the
// same file makes a separate object.
void Material::ClearCache() {
    Cache().clear();
}

}  // namespace engine
